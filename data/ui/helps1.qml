// Shown while the game is saved. It comes every month, so it is small and dims nothing.
import QtQuick
import Kit

Overlay {
    color: "transparent"

    Panel {
        objectName: "Image"
        anchors.centerIn: parent
        width: 620
        height: 150

        Label { objectName: "Text"; anchors { fill: parent; margins: 40 } centred: true; fit: true }
    }
}
