// A row of the pending list without names.
import QtQuick
import Kit

PendingRow {
    Label {
        objectName: "text1"
        x: 16; y: 15; width: parent.width - 32
        size: Theme.chronicle
        lineHeightMode: Text.FixedHeight
        lineHeight: 40
    }
}
