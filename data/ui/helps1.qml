// Shown while the game is saved. It comes every month, so it is small, dims nothing and lets every click through to
// the screen below: a click made in that second must not be lost.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    Panel {
        objectName: "Image"
        anchors.centerIn: parent
        width: 620
        height: 150

        Label { objectName: "Text"; anchors { fill: parent; margins: 40 } centred: true; fit: true }
    }
}
