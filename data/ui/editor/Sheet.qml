// The sheet of one character; the buttons of the face stand in the column of the portraits, to its right.
import QtQuick
import Kit

Item {
    Column {
        id: top
        spacing: 12

        Row {
            spacing: 16
            Entry {
                objectName: "text0"
                Key { objectName: "Button"; x: 350; width: 134 }
            }
            Item { width: 134; height: 64 }
            Caption { objectName: "text30"; width: 200; centred: true }
            Caption { objectName: "text5"; width: 318; centred: true }
            Caption { objectName: "text20"; width: 334; centred: true }
        }
        Grid {
            columns: 4
            columnSpacing: 16
            rowSpacing: 12

            Entry { objectName: "text1" }
            Entry { objectName: "text23" }
            Entry { objectName: "text2" }
            Entry { objectName: "text24" }
            Key { objectName: "bt0"; width: 334 }
            Entry { objectName: "text3" }
            Entry { objectName: "text4" }
            Entry { objectName: "text13" }
            Entry { objectName: "text22" }
            Entry { objectName: "text6" }
            Entry { objectName: "text8" }
            Key { objectName: "bt9"; width: 334 }
            Key { objectName: "bt1"; width: 334 }
            Key { objectName: "bt02"; width: 334 }
        }
        Divider { width: 1384 }
        Row {
            Column {
                width: 620
                spacing: 12

                Choice { objectName: "bt17"; rowWidth: 604 }
                Choice { objectName: "bt10"; rowWidth: 604 }
                Choice { objectName: "bt11"; rowWidth: 604 }
                Choice { objectName: "bt12"; rowWidth: 604 }
                Row {
                    spacing: 8
                    Key { objectName: "bt7"; width: 294 }
                    Key { objectName: "bt8"; width: 294 }
                }
            }
            Column {
                spacing: 12

                Link {
                    objectName: "bt13"
                    Caption { objectName: "name"; x: 516; width: 120; horizontalAlignment: Text.AlignRight }
                    Field { objectName: "InputField"; x: 644; width: 120; height: 64; size: Theme.small }
                }
                Link { objectName: "bt14" }
                Link { objectName: "bt15" }
                Link { objectName: "bt16" }
                Link {
                    objectName: "bt18"
                    Caption { objectName: "name"; x: 516; width: 120; horizontalAlignment: Text.AlignRight }
                    Field { objectName: "InputField"; x: 644; width: 120; height: 64; size: Theme.small }
                }
            }
        }
        Divider { width: 1384 }
    }
    Row {
        y: top.height + 8
        height: parent.height - y
        spacing: 16

        Shelf {
            name: "text12"; heading: "children"; width: 454
            Key { objectName: "bt3"; width: 130 }
            Key { objectName: "bt4"; width: 180 }
        }
        Shelf { name: "text14"; heading: "apprentices"; Key { objectName: "bt6"; width: 110 } }
        Shelf { name: "text15"; heading: "tags"; Key { objectName: "bt5"; width: 110 } }
        Shelf { name: "text16"; heading: "servants"; Key { objectName: "bt19"; width: 110 } }
    }
    Column {
        x: 1456
        y: 952
        spacing: 12

        Key { objectName: "bt01"; width: 464 }
        Key { objectName: "bt00"; width: 464 }
        Key { objectName: "bt03"; width: 464 }
    }
}
