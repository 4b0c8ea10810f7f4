// A relative in the family tree. The lines of two generations meet at the tile's upper and lower edge.
import QtQuick
import Kit

Item {
    id: tile
    property bool central: false

    width: 163
    height: 258

    component Line: Rectangle { color: "#a8834a" }
    // The children's bar. Its ends overhang the middles of their columns by half its thickness.
    component Bar: Item {
        y: tile.height - height / 2
        Line { anchors { fill: parent; margins: 5 } }
    }

    Line { objectName: "line"; x: 79.5; width: 4; height: 22 }
    Line { objectName: "line1"; x: 79.5; y: 232; width: 4; height: 28 }
    Bar { objectName: "line1r"; x: 81.5 - height / 2 }
    Bar { objectName: "line1l"; x: 81.5 + height / 2 - width }
    Line { objectName: "line2"; x: 140; y: 86; width: 46; height: 8; color: Theme.lacquer }
    Portrait { objectName: "Image"; x: 11.5; y: 22; width: 140 }
    Tap {
        id: button
        objectName: "namebt"
        x: 11.5; y: 22; width: 140; height: 210

        Rectangle {
            y: 136; width: parent.width; height: 74
            color: button.down ? Theme.gold : tile.central ? Theme.lacquer : Theme.paperLight
            border { width: 4; color: Theme.gold }
        }
        Label {
            objectName: "Text"
            x: 7; y: 140; width: parent.width - 14; height: 66
            size: 30; color: tile.central ? Theme.paperLight : Theme.lacquer; centred: true; fit: true
            wrapMode: Text.WordWrap
            lineHeight: 0.9
        }
    }
}
