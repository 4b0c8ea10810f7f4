// The editor's clock, and the records of the slot that it ran last. Neither button is marked as the one to take: a run
// empties the chronicle, and a save after it makes that for good.
import QtQuick
import Kit

Pane {
    buttons: [
        Key { objectName: "runbt"; width: 360 },
        Key { objectName: "savebt" }
    ]

    Label { objectName: "hint"; width: parent.width; height: 80; size: Theme.small; color: Theme.inkSoft; centred: true }
    Caption { objectName: "text1"; y: 84; width: parent.width; size: Theme.body; color: Theme.ink; centred: true }
    Scroll { objectName: "rect"; anchors { fill: parent; topMargin: 160 } }
}
