// A row of what is to come: its text above, and below it the answers or the reason why there are none.
import QtQuick
import Kit

Card {
    id: row
    property real textHeight: 0
    property real heldHeight: 0 // kept while the pointer rests on the list, so that the rows below stay put
    property bool gone: false // taken away while the pointer rests on the list: a blank in its place until it leaves

    width: Theme.pendingRow
    height: Math.max(heldHeight, textHeight + answers.height + 14)
    opacity: gone ? 0 : 1
    enabled: !gone

    component Answer: Button {
        answer: true
        width: parent.each; height: parent.height
        size: Theme.small
        label.wrapMode: Text.WordWrap
    }

    Row {
        id: answers
        readonly property int count: accept.visible + first.visible + second.visible + decline.visible
        readonly property real each: (width - spacing * (count - 1)) / Math.max(1, count)
        x: 16; y: row.textHeight; width: row.width - 28; height: status.visible ? 44 : 80
        spacing: 8

        Answer { id: accept; objectName: "bt0" }
        Answer { id: first; objectName: "bt3" }
        Answer { id: second; objectName: "bt4" }
        Answer { id: decline; objectName: "bt1" }
        Item {
            id: status
            objectName: "bt2"
            width: answers.width; height: answers.height
            Label { objectName: "Text"; anchors.fill: parent; size: Theme.small; color: Theme.inkSoft; centred: true; fit: true }
        }
    }
}
