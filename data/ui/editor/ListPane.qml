// A picker: rows to click or, with `typing`, names with a number to type beside each.
import QtQuick
import Kit

Pane {
    id: pane
    property bool typing: false
    property var columns: [120, 480, 140]

    panelWidth: 1000
    buttons: Key { objectName: "savebt"; primary: pane.typing }

    Head { id: head; objectName: "head"; columns: pane.typing ? [650] : pane.columns }
    Item {
        objectName: "rect"
        anchors { fill: parent; topMargin: head.height }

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
