// What lies between the two bars while a tab other than the first is open: one column that scrolls.
import QtQuick
import Kit

Scroll {
    anchors {
        fill: parent
        topMargin: Theme.topBar + 16; bottomMargin: Theme.bottomBar + 14
        leftMargin: Theme.margin; rightMargin: Theme.margin - 14 // the scroll mark stands in the margin
    }
}
