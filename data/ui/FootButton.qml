// A picture over a word, in the dark bar at the foot of a sheet.
import QtQuick
import Kit

Tap {
    id: button
    property alias text: caption.text
    property alias sprite: icon.sprite

    width: 216
    height: Theme.bottomBar

    Rectangle { anchors { fill: parent; topMargin: 4 } color: Theme.lacquer; visible: button.down }
    Icon { id: icon; x: (parent.width - width) / 2; y: 20; width: 72; height: 72 }
    Label {
        id: caption
        objectName: "Text"
        x: 8; y: 94; width: parent.width - 16; height: 46
        size: 32; color: Theme.goldLight; centred: true; fit: true
    }
}
