// A panel over the whole window, hidden at first: a "title", what it holds, and buttons that end in "backbt".
import QtQuick
import Kit

Overlay {
    default property alias parts: body.data
    property alias buttons: extra.data
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height

    visible: false

    Panel {
        id: panel
        anchors.centerIn: parent
        width: 1400
        height: 1240

        Heading { objectName: "title"; x: 64; y: 36; width: parent.width - 128 }
        Item { id: body; anchors { fill: parent; margins: 48; topMargin: 132; bottomMargin: 132 } }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            spacing: Theme.margin

            Row { id: extra; spacing: Theme.margin }
            Key { objectName: "backbt" }
        }
    }
}
