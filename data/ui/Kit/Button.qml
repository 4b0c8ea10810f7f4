// A button with a caption "Text", an icon, or both. It is paper; `primary` and `selected` make it lacquer. One of a row
// of answers (`answer`) stays paper when selected and carries a tick instead, so that the present answer reads as the
// one chosen, not the one the game urges.
import QtQuick

Tap {
    id: button
    property alias text: caption.text
    property alias size: caption.size
    property alias label: caption
    property alias sprite: icon.sprite
    property real iconSize: Math.min(56, height - 24)
    property bool primary: false
    property bool selected: false
    property bool answer: false
    property color tint: "transparent" // a wash over the paper
    readonly property bool red: interactable && (primary || (selected && !answer))
    readonly property bool ticked: interactable && answer && selected

    width: 280
    height: Theme.touch

    Plate {
        anchors.fill: parent
        color: Qt.darker(button.red ? Theme.lacquer
               : button.interactable ? Qt.tint(Theme.paperLight, Theme.faded(button.tint, button.tint.a * 0.3))
               : "#ddd3bd", button.down ? 1.15 : 1)
        rimWidth: button.ticked ? 5 : 3
        rim: button.red ? Theme.lacquerDark : button.ticked ? Theme.lacquer : button.interactable ? Theme.gold : "#c4b99f"

        Plate {
            anchors { fill: parent; margins: 7 }
            visible: button.red
            radius: 7
            rim: "#c9803f"
        }
    }
    Icon {
        id: tick
        visible: button.ticked
        x: 10; y: (parent.height - height) / 2
        width: 34; height: 34
        sprite: "ui/chosen"
    }
    Icon {
        id: icon
        x: caption.text ? 20 : (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: button.iconSize
        height: button.iconSize
        opacity: button.interactable ? 1 : 0.4
    }
    Label {
        id: caption
        objectName: "Text"
        anchors { fill: parent; margins: 8; rightMargin: 16; leftMargin: icon.sprite ? 28 + icon.width : button.ticked ? 46 : 16 }
        color: button.red ? Theme.paperLight : button.interactable ? Theme.ink : "#988c76"
        centred: true
        fit: true
    }
}
