// A pop-up whose panel "Image" stands in the middle and is as high as the column of things that it holds.
import QtQuick

Overlay {
    default property alias parts: column.data
    property alias panelWidth: panel.width

    Panel {
        id: panel
        objectName: "Image"
        anchors.centerIn: parent
        width: 920
        height: column.height + 144

        Column {
            id: column
            x: 64
            y: 72
            width: parent.width - 128
            spacing: 48
        }
    }
}
