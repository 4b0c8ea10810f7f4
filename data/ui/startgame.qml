// The form on which the player makes her character before each life.
import QtQuick
import Kit

Overlay {
    // A caption with the control that it names to its right.
    component Captioned: Label {
        width: 488
        height: Theme.touch
        rightPadding: width - 176
        size: 32
        fit: true
    }
    component NameField: Captioned {
        Field { objectName: "InputField"; x: 188; width: 300 }
    }
    component Line: Row {
        x: 40
        spacing: 24
    }
    // One feature of the face: its caption, its number between two arrows and, for some, the button of its colour.
    component Feature: Captioned {
        id: feature
        property bool coloured: false

        Button { objectName: "lbt"; x: 188; width: 100; sprite: "ui/left" }
        Label { objectName: "Text"; x: 288; width: 100; height: parent.height; centred: true; size: 40 }
        Button { objectName: "rbt"; x: 388; width: 100; sprite: "ui/right" }
        Button { objectName: "cbt"; x: 700; width: 300; visible: feature.coloured; sprite: "ui/palette"; size: 32 }
    }
    component Stepped: Tap {
        property alias text: number.text
        width: 96
        height: Theme.touch
        Label { id: number; objectName: "Text"; anchors.fill: parent; centred: true; size: 40 }
    }
    component Likeness: Item {
        width: 320
        height: 376

        Portrait { objectName: "Image"; width: 320 }
        Label { objectName: "Text"; y: 324; width: 320; height: 52; size: 32; color: Theme.inkSoft; centred: true; fit: true }
    }
    component Dial: Label {
        width: 872
        height: Theme.touch
        rightPadding: 660
        fit: true

        Slider { objectName: "Slider"; x: 230; width: 642 }
    }

    Backdrop {}
    Rectangle { anchors.fill: parent; color: Theme.faded(Theme.paper, 0.5) }
    Item {
        objectName: "content"
        anchors.verticalCenter: parent.verticalCenter
        width: 1080
        height: 1920

        Item {
            objectName: "bgtext"
            y: 28; width: parent.width
            Heading { objectName: "text0"; size: Theme.title }
        }
        Likeness { objectName: "bgf0"; x: 190; y: 126 }
        Likeness { objectName: "bgf1"; x: 570; y: 126 }

        Column {
            y: 516
            spacing: 8

            Line {
                objectName: "bgname"
                NameField { objectName: "text0" }
                NameField { objectName: "text1" }
            }
            // The same names as the other language spells them, worked out as they are typed, and open to be typed.
            Line {
                objectName: "bgname1"
                NameField { objectName: "text0" }
                NameField { objectName: "text1" }
            }
            // The full name as the chronicle will write it, family name first, whatever the names typed.
            Label {
                objectName: "bgfullname"
                x: 40; width: 1000; height: 40
                size: 30; color: Theme.inkSoft; fit: true
            }
            Line {
                objectName: "bgname0"
                NameField { objectName: "text0" }
                NameField { objectName: "text1" }
            }
            Line {
                objectName: "bgbirth"
                // The month and the day are numbers between arrows, as the features are, not boxes to type in: a tap
                // on the number steps on as the right arrow does.
                Captioned {
                    objectName: "text0"
                    Button { objectName: "mlbt"; x: 188; width: 72; sprite: "ui/left" }
                    Stepped { objectName: "mbt"; x: 260 }
                    Button { objectName: "mrbt"; x: 356; width: 72; sprite: "ui/right" }
                    Label { objectName: "text0"; x: 428; width: 56; height: parent.height; centred: true; fit: true }
                    Button { objectName: "dlbt"; x: 484; width: 72; sprite: "ui/left"; canpress: true }
                    Stepped { objectName: "dbt"; x: 556; canpress: true }
                    Button { objectName: "drbt"; x: 652; width: 72; sprite: "ui/right"; canpress: true }
                    Label { objectName: "text1"; x: 724; width: 300; leftPadding: 16; height: parent.height; fit: true }
                }
            }
            Line {
                objectName: "bgtitle"
                Captioned {
                    objectName: "text0"
                    Button { objectName: "bt0"; x: 188; width: 360; sprite: "ui/dice" }
                }
            }
            Divider { x: 40; width: 1000 }
            Line {
                objectName: "bgbody"
                Feature { objectName: "face0"; coloured: true }
            }
            Line {
                objectName: "bgeye"
                Feature { objectName: "face0"; coloured: true }
            }
            Line {
                objectName: "bgface"
                Feature { objectName: "face0" }
                Feature { objectName: "face1" }
            }
            Item {
                objectName: "bghair"
                x: 40; width: 1000; height: 320

                Feature { objectName: "face0"; coloured: true }
                Feature { objectName: "face1"; y: 112 }
                Feature { objectName: "face2"; y: 224 }
                Feature { objectName: "face3"; x: 512; y: 224 }
            }
        }
        Button { objectName: "enterbt"; x: 280; y: 1770; width: 520; height: 120; size: Theme.large; primary: true }

        // It leaves the portraits in plain view, and a tap beside it closes it.
        Overlay {
            objectName: "colors"
            visible: false
            color: "transparent"

            Rectangle { y: 506; width: parent.width; height: 2000; color: Theme.scrim }
            Panel {
                objectName: "bg"
                x: 40; y: 560; width: 1000; height: dials.height + 184

                Column {
                    id: dials
                    x: 64; y: 64
                    spacing: Theme.gap

                    Dial { objectName: "face0" }
                    Dial { objectName: "face1" }
                    Dial { objectName: "face2" }
                }
                Label {
                    objectName: "hint"
                    anchors { bottom: parent.bottom; bottomMargin: 28 }
                    width: parent.width
                    size: 30
                    color: Theme.inkSoft
                    centred: true
                }
            }
        }
    }
}
