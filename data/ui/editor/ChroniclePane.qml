// One character's records, a year to a page.
import QtQuick
import Kit

Pane {
    Row {
        Caption { objectName: "text0"; width: 480; size: Theme.body; color: Theme.ink }
        Caption { objectName: "text1"; width: 404 }
        Key { objectName: "btl"; width: 100; sprite: "ui/left" }
        Caption { objectName: "page"; width: 220; centred: true }
        Key { objectName: "btr"; width: 100; sprite: "ui/right" }
    }
    Scroll { objectName: "rect"; anchors { fill: parent; topMargin: 80; bottomMargin: 80 } }
    Field {
        objectName: "addhistory"
        anchors.bottom: parent.bottom
        width: parent.width - 212
        height: 64
        size: Theme.small

        Key { objectName: "Button"; x: parent.width + 12 }
    }
}
