// The people whom a letter can be about.
import QtQuick
import Kit

SheetPage {
    id: page

    Heading { objectName: "title"; y: 34; size: 52; color: Theme.paperLight }
    Scroll { objectName: "bg"; x: Theme.margin; y: page.headHeight + 20; width: Theme.fullRow + 14; height: page.bodyHeight - 40 }
    FootButton { objectName: "backbt"; anchors.bottom: parent.bottom; width: 1080; sprite: "ui/foot_back" }
}
