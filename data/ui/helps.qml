// The tip box. The controller gives "Image" the height of its text and of the line under it, which says that a tap
// anywhere closes it or turns to the rest.
import QtQuick
import Kit

Overlay {
    Panel {
        objectName: "Image"
        anchors.centerIn: parent
        width: 960

        Label {
            objectName: "Text"
            x: 64; y: 20; width: parent.width - 128
            topPadding: 48; bottomPadding: 40
            lineHeight: 1.2
            centred: text.length < 40 && !text.includes("\n")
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
