// A slip of paper for a row or a block; it can be clicked. A tint colours its spine and washes it faintly.
import QtQuick

Tap {
    id: card
    property color tint: "transparent"

    cursorShape: Qt.ArrowCursor

    Rectangle {
        anchors.fill: parent
        color: Qt.tint(Theme.paperLight, Theme.faded(card.tint, card.tint.a * card.tint.b * card.tint.b * 0.14))
        border { width: 2; color: "#dccba4" }

        Rectangle {
            width: 5
            height: parent.height
            color: card.tint
        }
    }
}
