// The parts and colours of a face. It leaves the portraits in view.
import QtQuick
import Kit

Overlay {
    id: pane
    component Block: Card {
        default property alias rows: column.data
        width: 628
        height: column.height + 32

        Column {
            id: column
            x: 24
            y: 12
            spacing: 12

            Caption { objectName: "name"; width: 580; height: 52; size: Theme.body; color: Theme.lacquer }
        }
    }
    component Steps: Row {
        Caption { objectName: "name"; width: 200 }
        Key { objectName: "lbt"; width: 110; sprite: "ui/left" }
        Caption { objectName: "Text"; width: 160; centred: true; color: Theme.ink }
        Key { objectName: "rbt"; width: 110; sprite: "ui/right" }
    }
    component Slide: Row {
        property alias to: slider.to

        Caption { objectName: "name"; width: 200 }
        Slider { id: slider; objectName: "Slider"; y: 10; width: 310; height: 44; to: 200 }
        Caption { width: 70; horizontalAlignment: Text.AlignRight; text: Math.trunc(slider.value) }
    }
    component Hue: Slide { objectName: "face01"; to: 359 }
    component Shade: Column {
        spacing: 12
        Slide { objectName: "face02" }
        Slide { objectName: "face03" }
    }

    visible: false

    Panel {
        objectName: "content"
        x: 24
        y: 128
        width: 2024
        height: pane.height - 192

        Heading { objectName: "title"; x: 64; y: 36; width: parent.width - 128 }
        Row {
            x: 48
            y: 132
            spacing: 22

            Column {
                spacing: 16
                Block { objectName: "bg2"; Steps { objectName: "face0" } Shade {} }
                Block { objectName: "bg3"; Steps { objectName: "face0" } Hue {} Shade {} }
                Block { objectName: "bg4"; Steps { objectName: "face0" } }
            }
            Column {
                spacing: 16
                Block { objectName: "bg5"; Steps { objectName: "face0" } }
                Block {
                    objectName: "bg6"
                    Steps { objectName: "face0" }
                    Steps { objectName: "face1" }
                    Steps { objectName: "face2" }
                    Steps { objectName: "face3" }
                    Hue {}
                    Shade {}
                }
            }
            Column {
                spacing: 16
                Block { objectName: "bg7"; Steps { objectName: "face0" } Hue {} Shade {} }
                Block { objectName: "bg8"; Steps { objectName: "face0" } Hue {} }
                Block { objectName: "bg9"; Steps { objectName: "face0" } Hue {} }
            }
        }
        Key {
            objectName: "enterbt"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            primary: true
        }
    }
}
