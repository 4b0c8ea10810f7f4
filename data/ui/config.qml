// The settings tab: cards of lines, each with its name on the left and its buttons on the right.
import QtQuick
import Kit

TabPanel {
    spacing: Theme.gap

    component Block: Card {
        default property alias lines: column.data

        width: Theme.fullRow
        height: column.height + 16
        tint: Theme.gold

        Column { id: column; x: 28; y: 8; width: parent.width - 48 }
    }
    component Line: Item {
        default property alias controls: controls.data
        property alias text: name.text

        width: parent.width
        height: 112

        Label { id: name; width: parent.width - controls.width - 8; height: parent.height; fit: true }
        Row { id: controls; anchors.right: parent.right; y: 8; spacing: 10 }
    }
    component Option: Button {
        size: 30
        label.wrapMode: Text.WordWrap
    }
    component OnOff: Line {
        Option { objectName: "bt0"; width: 160 }
        Option { objectName: "bt1"; width: 160 }
    }
    component Value: Label {
        objectName: "Text"
        width: 670; height: Theme.touch
        size: 30; color: Theme.inkSoft; fit: true
        horizontalAlignment: Text.AlignRight
    }

    Row {
        objectName: "bg4"
        spacing: 18

        Button { objectName: "savebt"; width: 332; primary: true }
        Button { objectName: "restartbt"; width: 332 }
        Button { objectName: "quitbt"; width: 332 }
    }
    Block {
        objectName: "bg3"
        Line {
            objectName: "text0"
            Option { objectName: "bt3"; width: 160 }
            Option { objectName: "bt2"; width: 160 }
            Option { objectName: "bt1"; width: 160 }
            Option { objectName: "bt0"; width: 160 }
        }
        Label { objectName: "text1"; width: parent.width; bottomPadding: 8; size: 30; color: Theme.inkSoft }
    }
    Block {
        objectName: "bg7"
        Line {
            objectName: "text0"
            HelpMark {}
            Option { objectName: "bt0"; width: 160 }
            Option { objectName: "bt1"; width: 160 }
        }
    }
    Block {
        objectName: "bg8"
        Line {
            objectName: "text0"
            HelpMark {}
            Option { objectName: "bt0"; width: 160 }
            Option { objectName: "bt1"; width: 160 }
            Option { objectName: "bt2"; width: 160 }
        }
        Label { objectName: "text1"; width: parent.width; bottomPadding: 8; size: 30; color: Theme.inkSoft }
    }
    Block {
        objectName: "bg2"
        OnOff { objectName: "text0" }
        OnOff { objectName: "text1" }
    }
    Block {
        objectName: "bg1"
        Line {
            Label { objectName: "text1"; width: 644; height: Theme.touch; fit: true }
            Option { objectName: "bt0"; width: 330 }
        }
        Line { objectName: "text0"; Value {} }
    }
    Block {
        objectName: "bg0"
        Line { objectName: "text0"; Value {} }
        Label { objectName: "text1"; width: parent.width; size: 28; color: Theme.inkSoft }
        Line {
            Option { objectName: "bt0"; width: 330 }
            Option { objectName: "bt1"; width: 330 }
            Option { objectName: "bt2"; width: 330 }
        }
    }
    Block {
        objectName: "bg5"
        Column {
            objectName: "text0"
            property alias text: credits.text
            width: parent.width

            Heading { id: credits; size: Theme.body }
            Link { objectName: "bt0"; height: interactable ? Theme.touch : 56 }
            Link { objectName: "bt1"; height: interactable ? Theme.touch : 56 }
            Link { objectName: "bt2"; height: interactable ? Theme.touch : 56 }
        }
    }
    Block {
        objectName: "bg6"
        Line {
            Label { objectName: "text0"; width: 644; height: Theme.touch; fit: true }
            Option { objectName: "bt"; width: 330 }
        }
    }
}
