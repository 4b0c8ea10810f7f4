// A list of any length of one-line `rows`; only those in view exist. A click sets `picked` and sends "picked".
// Tabs in a row divide it into cells as wide as `columns` says, `gap` apart; the last cell takes the rest. With `fit`
// a text too wide for its cell shrinks before it is cut.
import QtQuick

ListView {
    id: list
    property var rows: []
    property var columns: []
    property int gap: 16
    property bool fit: false
    property int picked: -1
    property int rowHeight: 48
    property int size: Theme.small

    // 1 is the top, 0 the bottom.
    function scrollTo(position) {
        forceLayout()
        mark.moveTo((1 - position) * mark.overflow)
    }

    clip: true
    model: rows.length
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    onPickedChanged: if (picked >= 0) positionViewAtIndex(picked, ListView.Contain)

    delegate: MouseArea {
        id: row
        required property int index
        readonly property var cells: (list.rows[index] ?? "").split("\t")

        objectName: "row" + index
        width: list.width
        height: list.rowHeight
        onClicked: {
            forceActiveFocus()
            list.picked = index
            ui.fire(list, "picked")
        }

        Rectangle {
            anchors.fill: parent
            color: row.index === list.picked ? Theme.lacquer : row.index % 2 ? Theme.paper : Theme.paperLight
        }
        Row {
            x: 12
            spacing: list.gap
            Repeater {
                model: list.columns.length + 1
                Label {
                    required property int index
                    width: list.columns[index] ?? row.width - x - 24
                    height: row.height
                    text: row.cells[index] ?? ""
                    size: list.size
                    color: row.index === list.picked ? Theme.paperLight : Theme.ink
                    fit: list.fit
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }

    ScrollMark { id: mark; view: list }
}
