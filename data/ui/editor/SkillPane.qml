// The fourteen skills with their levels, and the second hobby.
import QtQuick
import Kit

Overlay {
    visible: false

    Panel {
        objectName: "bg"
        anchors.centerIn: parent
        width: 1100
        height: 1000

        Heading { objectName: "title"; x: 64; y: 36; width: parent.width - 128 }
        Grid {
            x: 64
            y: 140
            columns: 2
            columnSpacing: 212
            rowSpacing: 12

            Repeater {
                model: 14
                Link { required property int index; objectName: "bt" + index; width: 300; nameWidth: 148 }
            }
        }
        Divider { x: 64; y: 680; width: 972 }
        Row {
            objectName: "hbt"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 720

            Caption { objectName: "name"; width: 220 }
            Caption { objectName: "Text"; width: 220; color: Theme.ink }
            Key { objectName: "Button"; width: 148; label.color: Theme.lacquer }
        }
        Caption { objectName: "hint"; x: 64; y: 796; width: 972; centred: true }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            spacing: Theme.margin

            Key { objectName: "randombt"; width: 280 }
            Key { objectName: "backbt" }
        }
    }
}
