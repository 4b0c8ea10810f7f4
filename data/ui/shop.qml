// What the server's currency buys.
import QtQuick
import Kit

Overlay {
    component Ware: Button {
        property alias picture: picture.sprite

        width: parent.width
        height: 180

        Icon { id: picture; x: 26; y: 30; width: 120; height: 120 }
        Label { objectName: "text0"; x: 170; y: 16; width: 470; height: 148; size: 34; fit: true; wrapMode: Text.WordWrap }
        Plate {
            x: parent.width - width - 20; y: 50; width: 190; height: 80; radius: 40
            color: Theme.lacquer

            Icon { x: 16; y: 16; width: 48; height: 48; sprite: "ui/koi" }
            Label { objectName: "text1"; x: 68; width: 106; height: 80; size: 32; color: Theme.paperLight; centred: true; fit: true }
        }
    }

    Panel {
        anchors.centerIn: parent
        width: 980
        height: column.height + 128

        Column {
            id: column
            x: 56; y: 64; width: parent.width - 112
            spacing: 36

            Column {
                objectName: "line"
                width: parent.width

                Heading { objectName: "title"; size: 52 }
                Label { objectName: "text0"; width: parent.width; height: 60; color: Theme.inkSoft; centred: true }
            }
            Scroll {
                objectName: "rect"
                width: parent.width; height: contentHeight
                spacing: Theme.gap

                Ware { objectName: "bt0"; picture: "ui/incense" }
                Ware { objectName: "bt1"; picture: "ui/elixir" }
                Ware { objectName: "bt2"; picture: "ui/parcel0" }
            }
            Button { objectName: "enterbt"; x: (parent.width - width) / 2; width: 380 }
        }
    }
}
