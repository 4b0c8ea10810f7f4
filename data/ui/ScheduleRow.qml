// An outing or a lesson: its rank, its name, a switch, and the two arrows that change its rank.
import QtQuick
import Kit

Card {
    id: row
    property int position: -1
    property bool off: false
    property bool placed: false
    readonly property real middle: (height - Theme.touch) / 2

    y: Math.max(0, position) * (height + 10)
    width: Theme.fullRow
    height: parent.rowHeight ?? 0
    tint: off ? "transparent" : Theme.gold
    onPositionChanged: Qt.callLater(() => { if (row) row.placed = true })

    Behavior on y { enabled: row.placed; NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

    Label {
        x: 10; width: 70; height: parent.height
        text: row.position + 1
        size: Theme.large; color: row.off ? Theme.line : Theme.gold; centred: true
    }
    Label {
        objectName: "text0"
        x: 88; y: 10; width: 560; height: 56
        size: 40; color: row.off ? "#988c76" : Theme.ink; fit: true
    }
    Button { objectName: "bt"; x: 664; y: row.middle; width: 140; size: 32 }
    Button { objectName: "upbt"; x: 816; y: row.middle; width: Theme.touch; sprite: "ui/up" }
    Button { objectName: "downbt"; x: 920; y: row.middle; width: Theme.touch; sprite: "ui/down" }
}
