// The victory screen.
import QtQuick
import Kit

Dialog {
    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200; sprite: "ui/seal" }
    Item {
        objectName: "line"
        width: parent.width
        height: 110

        Heading { objectName: "title"; size: 64 }
        Divider { anchors.bottom: parent.bottom }
    }
    Label { objectName: "Text"; width: parent.width; lineHeight: 1.3; centred: true }
    Column {
        width: parent.width
        spacing: 24

        Button { objectName: "bt1"; width: parent.width; primary: true }
        Button { objectName: "bt0"; width: parent.width }
    }
}
