// A lesson, with its time and its tutor.
import QtQuick
import Kit

ScheduleRow {
    Label { objectName: "text1"; x: 88; y: 68; width: 560; height: 42; size: Theme.small; color: Theme.inkSoft; fit: true }
    Label {
        id: tutor
        objectName: "text2"
        x: 88; y: 112; height: 48
        size: Theme.small; color: Theme.inkSoft

        Tap {
            objectName: "namebt"
            x: tutor.width + 12; y: -36; width: 548 - tutor.width; height: Theme.touch

            Label { objectName: "Text"; y: 36; width: parent.width; height: 48; size: 32; color: parent.down ? Theme.gold : Theme.lacquer; fit: true }
        }
    }
}
