// The foot of a row of the past life that can be followed. The whole row is the switch.
import QtQuick
import Kit

Rectangle {
    id: mark
    property alias text: caption.text
    property bool selected: false

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2; leftMargin: 5 }
    height: 56
    color: selected ? "#bfe0ea" : "#e7ebdf"

    Icon { x: caption.x - 46; y: 9; width: 38; height: 38; sprite: mark.selected ? "ui/starbtd2" : "ui/starbt2" }
    Label {
        id: caption
        x: parent.width - width - 16; height: parent.height
        size: Theme.small; color: mark.selected ? Theme.ink : Theme.inkSoft
    }
}
