// An outing, with what the place is like.
import QtQuick
import Kit

ScheduleRow {
    Label {
        objectName: "text1"
        x: 88; y: 66; width: 560; height: 72
        size: Theme.small; color: Theme.inkSoft; fit: true
        wrapMode: Text.WordWrap
    }
}
