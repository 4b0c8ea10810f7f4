// One character's chronicle: their name, the year of their latest record and a page for each year up to it.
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
    Field {
        objectName: "addhistory"
        anchors.bottom: parent.bottom
        width: parent.width - 212
        height: 64
        size: Theme.small

        Key { objectName: "Button"; x: parent.width + 12 }
    }
}
