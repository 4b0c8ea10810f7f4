// What the player can give.
import QtQuick
import Kit

SheetPage {
    id: page

    Heading { objectName: "title"; y: 34; size: 52; color: Theme.paperLight }
    Scroll { objectName: "bg"; x: Theme.margin; y: page.headHeight + 20; width: 1050; height: page.bodyHeight - 40 }
    Label { objectName: "noitem"; y: 560; width: parent.width; size: 40; lineHeight: 1.3; color: Theme.inkSoft; centred: true }
    Label {
        objectName: "hint"
        anchors { bottom: back.top; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 1000; size: 32; color: Theme.inkSoft; centred: true
    }
    FootButton { id: back; objectName: "backbt"; anchors.bottom: parent.bottom; width: 1080; sprite: "ui/foot_back" }
}
