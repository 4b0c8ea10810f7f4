// A letter about to be written.
import QtQuick
import Kit

Dialog {
    component Question: Label { objectName: "Text"; width: parent.width; color: Theme.inkSoft; centred: true }

    Heading { objectName: "title" }
    Column {
        objectName: "bg0"
        width: parent.width
        spacing: 20

        Question {}
        Button { objectName: "bt0"; x: 96; width: 600; label.color: Theme.lacquer }
    }
    Column {
        objectName: "bg1"
        width: parent.width
        spacing: 20

        Question {}
        Row {
            x: 96
            StarButton { objectName: "bt0"; width: 300 }
            StarButton { objectName: "bt1"; width: 300 }
        }
    }
    Divider {}
    Row {
        spacing: 32

        Button { objectName: "backbt"; width: 380 }
        Button { objectName: "enterbt"; width: 380; primary: true }
    }
}
