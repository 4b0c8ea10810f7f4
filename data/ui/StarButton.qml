// One of a row of choices, a picture over a word. The chosen one lies on gold.
import QtQuick
import Kit

Tap {
    id: star
    property alias text: caption.text
    property alias sprite: icon.sprite
    property bool selected: false

    height: 132

    Plate {
        anchors { fill: parent; margins: 4 }
        visible: star.selected || star.down
        color: "#f6e5b8"
        rim: Theme.gold
    }
    Icon { id: icon; x: (parent.width - width) / 2; y: 14 }
    Label {
        id: caption
        objectName: "Text"
        x: 12; y: 80; width: parent.width - 24; height: 40
        size: 30; color: star.selected ? Theme.lacquer : Theme.inkSoft; centred: true; fit: true
    }
}
