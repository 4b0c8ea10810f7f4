// The names of a list's columns, parted by tabs like its rows and as far apart as its cells.
import QtQuick
import Kit

Rectangle {
    id: head
    property string text
    property var columns: []
    property int gap: 16
    readonly property var cells: text.split("\t")

    width: parent.width
    height: text ? 52 : 0
    color: Theme.paperDark

    Row {
        x: 12
        spacing: head.gap
        Repeater {
            model: head.cells.length
            Caption {
                required property int index
                width: (index < head.cells.length - 1 && head.columns[index]) || head.width - x - 24
                height: head.height
                text: head.cells[index] ?? ""
            }
        }
    }
}
