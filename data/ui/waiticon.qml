// Two koi circle while the server is asked. Nothing can be pressed meanwhile.
import QtQuick
import Kit

Overlay {
    Plate {
        anchors.centerIn: parent
        width: 240; height: 240; radius: 120
        color: Theme.jade; rim: Theme.gold; rimWidth: 6

        Item {
            anchors.fill: parent

            Icon { x: 30; y: 30; width: 110; height: 110; sprite: "ui/koi" }
            Icon { x: 100; y: 100; width: 110; height: 110; sprite: "ui/koi"; rotation: 180 }
            NumberAnimation on rotation { from: 0; to: 360; duration: 1800; loops: Animation.Infinite }
        }
    }
}
