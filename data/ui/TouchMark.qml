// A ring and a few plum petals that scatter from where the pointer is down.
import QtQuick
import Kit

Item {
    id: mark
    property real age: 1

    visible: age < 1

    Icon {
        anchors.centerIn: parent
        width: 130
        height: 130
        sprite: "ui/petals"
        scale: 0.45 + 0.55 * mark.age
        rotation: 40 * mark.age
        opacity: 1 - mark.age
    }
    NumberAnimation { objectName: "scatter"; target: mark; property: "age"; from: 0; to: 1; duration: 380 }
}
