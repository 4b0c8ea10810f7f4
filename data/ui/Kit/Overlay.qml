// The root of a pop-up: it covers its layer, dims what lies below and lets no click or wheel through.
import QtQuick

Tap {
    property alias color: veil.color

    anchors.fill: parent
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.scrim
    }
}
