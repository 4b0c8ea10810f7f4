// The editor's clock, and the records of the slot that it ran last.
import QtQuick
import Kit

Pane {
    buttons: [
        Key { objectName: "runbt"; width: 360; primary: true },
        Key { objectName: "savebt" }
    ]

    Label { objectName: "hint"; width: parent.width; height: 80; size: Theme.small; color: Theme.inkSoft; centred: true }
    Caption { objectName: "text1"; y: 84; width: parent.width; size: Theme.body; color: Theme.ink; centred: true }
    Scroll { objectName: "rect"; anchors { fill: parent; topMargin: 160 } }
}
