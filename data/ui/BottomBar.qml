// The five tabs. `bt` is the number of the one that is open.
import QtQuick
import Kit

Rectangle {
    property alias bt: tabs.bt

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBar
    color: "#3a1512"

    Row {
        id: tabs
        objectName: "bts"
        property int bt: 0

        Repeater {
            model: ["annals", "schedule", "people", "items", "settings"]
            Tap {
                readonly property bool current: tabs.bt === index

                objectName: "bt" + index
                width: 216
                height: Theme.bottomBar

                Rectangle { anchors.fill: parent; color: Theme.lacquer; visible: parent.current }
                Icon { x: 72; y: 20; width: 72; height: 72; sprite: "ui/tab_" + modelData; opacity: parent.current ? 1 : 0.6 }
                Label {
                    objectName: "Text"
                    x: 8; y: 94; width: 200; height: 46
                    size: 32; centred: true; fit: true
                    color: parent.current ? Theme.paperLight : "#b59a6c"
                }
            }
        }
    }
    Rectangle { width: parent.width; height: 4; color: Theme.gold }
    Icon {
        x: 216 * tabs.bt + 84; y: -10; width: 48; height: 24
        sprite: "ui/diamond"
        Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
    }
}
