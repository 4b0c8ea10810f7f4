// One of the lists of the sheet: a heading "name", the buttons that add to it, and its entries in "content".
import QtQuick
import Kit

Item {
    default property alias adders: buttons.data
    property alias name: list.objectName
    property alias heading: heading.objectName

    width: 294
    height: parent.height

    Caption { id: heading; width: buttons.x - 8; size: Theme.chronicle; color: Theme.lacquer }
    Row { id: buttons; anchors.right: parent.right; spacing: 4 }
    Rectangle {
        anchors { fill: parent; topMargin: 72 }
        color: Theme.paper
        border { width: 2; color: Theme.paperDark }

        Scroll { id: list; anchors { fill: parent; margins: 8 } spacing: 2 }
    }
}
