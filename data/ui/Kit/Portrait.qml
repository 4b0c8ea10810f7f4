// A framed portrait. Until its picture is drawn it shows a silhouette.
import QtQuick
import Platform

Rectangle {
    id: portrait
    property color tint: "white" // only the alpha counts
    readonly property bool drawn: !picture.empty

    width: 200
    height: width
    color: "#d6c7a2"

    Plate { // a full moon behind the head
        x: parent.width * 0.08; y: x; width: parent.width * 0.84; height: width
        radius: width / 2
        color: "#ece3ca"
    }
    Icon { anchors.fill: picture; sprite: portrait.drawn ? "" : "ui/silhouette" }
    Picture {
        id: picture
        anchors { fill: parent; margins: 4 }
        opacity: portrait.tint.a
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border { width: 4; color: Theme.gold }
    }
}
