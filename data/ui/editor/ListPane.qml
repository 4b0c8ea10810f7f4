// A picker: rows to click or, with `typing`, names with a number to type beside each. A long list of rows to click has
// a field above it that keeps only the rows with what is typed there.
import QtQuick
import Kit

Pane {
    id: pane
    property bool typing: false
    property bool finding: false
    property var columns: [120, 480, 140]

    panelWidth: 1000
    buttons: Key { objectName: "savebt"; primary: pane.typing }

    Field {
        id: find
        objectName: "find"
        visible: pane.finding && !pane.typing
        width: parent.width
        height: visible ? 64 : 0
        size: Theme.small
    }
    Head {
        id: head
        objectName: "head"
        y: find.visible ? find.height + 12 : 0
        columns: pane.typing ? [650] : pane.columns
    }
    Item {
        objectName: "rect"
        anchors { fill: parent; topMargin: head.y + head.height }

        List {
            objectName: "content"
            anchors.fill: parent
            visible: !pane.typing
            columns: head.text ? pane.columns : []
            rowHeight: 56
        }
        Feelings { objectName: "feelings"; anchors.fill: parent; visible: pane.typing }
    }
}
