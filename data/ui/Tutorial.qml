// A page of the tutorial: a gold frame around the part of the main screen that it explains, and its text beside it.
import QtQuick
import Kit

Overlay {
    id: page
    property rect lit
    property real textTop

    color: "transparent"

    Rectangle { width: parent.width; height: page.lit.y; color: Theme.scrim }
    Rectangle { y: page.lit.y + page.lit.height; width: parent.width; height: parent.height - y; color: Theme.scrim }
    Rectangle {
        y: page.lit.y; width: parent.width; height: page.lit.height
        color: "transparent"
        border { width: 6; color: Theme.goldLight }
    }
    Panel {
        x: 50; y: page.textTop; width: 980; height: words.height + 190

        Label { id: words; objectName: "text0"; x: 64; y: 64; width: parent.width - 128; lineHeight: 1.2 }
        Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 } sprite: "ui/onward" }
    }
}
