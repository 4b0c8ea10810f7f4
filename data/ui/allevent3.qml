// A row of the pending list whose pieces and names are laid out in "content".
import QtQuick

PendingRow {
    Item { objectName: "content"; x: 8; y: 4; width: parent.width - 8 }
}
