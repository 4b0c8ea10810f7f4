// The schedule tab: outings above, lessons below.
import QtQuick
import Kit

TabPanel {
    component Caption: Item {
        width: Theme.fullRow
        height: Theme.touch

        Heading { objectName: "Text"; height: parent.height }
        HelpMark { anchors.right: parent.right }
    }
    // Each row places itself by its `position`, so that it can slide to another.
    component Rows: Item {
        property int rows: 0
        property real rowHeight

        width: Theme.fullRow
        height: rows * (rowHeight + 10)
    }

    Caption { objectName: "bt0" }
    Rows { objectName: "bg0"; rowHeight: 148 }
    Caption { objectName: "bt1" }
    Rows { objectName: "bg1"; rowHeight: 172 }
}
