// The tip box. The controller gives "Image" the height of its text; a tap anywhere closes it.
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
    }
}
