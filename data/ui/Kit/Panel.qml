// A sheet of paper in a gold frame with lattice corners. Keep what it holds 48 units from its edges.
import QtQuick

Rectangle {
    id: panel
    color: Theme.paperLight
    border { width: 4; color: Theme.lacquerDark }

    Rectangle {
        anchors { fill: parent; margins: 12 }
        color: "transparent"
        border { width: 2; color: Theme.gold }
    }
    Repeater {
        model: 4
        Icon {
            sprite: "ui/corner"
            width: 48
            height: 48
            mirror: index % 2 === 1
            mirrorVertically: index > 1
            x: mirror ? panel.width - width - 12 : 12
            y: mirrorVertically ? panel.height - height - 12 : 12
        }
    }
}
