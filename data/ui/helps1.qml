// Shown while the game is saved. It comes every month, so it is small, dims nothing and lets every click through to
// the screen below: a click made in that second must not be lost. It stands just below the top bar, out of the way of
// the tips and questions that the first day of a month often brings to the middle of the screen.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    Panel {
        objectName: "Image"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + 12
        width: 620
        height: 150

        Label { objectName: "Text"; anchors { fill: parent; margins: 40 } centred: true; fit: true }
    }
}
