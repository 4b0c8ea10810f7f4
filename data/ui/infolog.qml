// A month of a character's chronicle: the past life on the left, this life on the right.
import QtQuick
import Kit

SheetPage {
    id: page

    component Caption: Item {
        y: page.headHeight + 8
        width: Theme.pageRow
        Heading { objectName: "Text"; height: 64; size: Theme.body }
    }
    component Records: Scroll { y: page.headHeight + 76; width: Theme.pageRow + 16; height: page.bodyHeight - 76 - 124 }

    Heading { objectName: "title"; y: 34; size: 52; color: Theme.paperLight }
    Caption { objectName: "text0"; x: past.x }
    Caption { objectName: "text1"; x: present.x }
    Records { id: past; objectName: "lrect"; x: 28 }
    Rectangle { x: 539; y: page.headHeight + 20; width: 2; height: past.height + 56; color: Theme.line }
    Records { id: present; objectName: "rrect"; x: 562 }

    Row {
        x: 28; y: past.y + past.height + 14
        spacing: 12

        Button { objectName: "prebt"; width: 200; sprite: "ui/left" }
        Plate {
            width: 600; height: Theme.touch
            color: Theme.paperLight; rim: "#dccba4"

            Label { objectName: "pagetext"; anchors { fill: parent; margins: 12 } size: 40; centred: true; fit: true }
        }
        Button { objectName: "nextbt"; width: 200; sprite: "ui/right" }
    }
    FootButton { objectName: "backbt"; anchors.bottom: parent.bottom; width: 256; sprite: "ui/foot_back" }
    Button { objectName: "hidbt"; x: 340; y: parent.height - 121; width: 400 }
    Button { objectName: "helpbt"; x: 904; y: parent.height - 121; width: 148; sprite: "ui/help" }
}
