// A character's skills. A tap anywhere closes it.
import QtQuick
import Kit

Overlay {
    Panel {
        objectName: "bg"
        anchors.centerIn: parent
        width: 920
        height: rows.y + rows.height + 112

        Heading { objectName: "title"; y: 56 }
        Tap {
            objectName: "helpbt"
            x: parent.width - 144; y: 48; width: Theme.touch; height: Theme.touch

            Icon { anchors.centerIn: parent; width: 56; height: 56; sprite: "ui/help" }
        }
        // What the columns show: the level reached, and how far it is to the next.
        Label { objectName: "levels"; x: 76; y: 140; width: 290; height: 48; size: Theme.small; color: Theme.inkSoft; fit: true }
        Label { objectName: "progress"; x: 376; y: 140; width: 340; height: 48; size: Theme.small; color: Theme.inkSoft; centred: true; fit: true }
        Column {
            id: rows
            x: 56; y: 196

            Repeater {
                model: 14
                Rectangle {
                    id: row
                    property alias text: name.text
                    property real strength: 1 // a low level is written faintly

                    objectName: "text" + index
                    width: 808
                    height: 88
                    color: index % 2 ? "transparent" : "#f5ecd5"

                    Label { id: name; x: 20; width: 290; height: parent.height; fit: true; opacity: row.strength }
                    Plate {
                        id: track
                        objectName: "img0"
                        x: 320; y: 28; width: 340; height: 32
                        radius: 8; color: Theme.paperDark; rim: Theme.gold; opacity: row.strength
                    }
                    Rectangle {
                        objectName: "img1"
                        property real fill: 0
                        x: track.x + 7; y: track.y + 7; width: (track.width - 14) * fill; height: track.height - 14
                        color: Theme.jade
                    }
                    Label {
                        objectName: "img2"
                        x: 680; y: 20; width: 112; height: 48
                        size: Theme.small; color: Theme.paperLight; centred: true; fit: true

                        Plate { anchors.fill: parent; z: -1; radius: 8; color: Theme.lacquer }
                    }
                }
            }
        }
        Label {
            objectName: "hint"
            anchors { bottom: parent.bottom; bottomMargin: 28 }
            width: parent.width
            size: 30
            color: Theme.inkSoft
            centred: true
        }
    }
}
