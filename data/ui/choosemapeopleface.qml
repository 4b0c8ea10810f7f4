// A person in a list: portrait, name and title over loyalty and, where there can be any, love. All of it can be pressed.
import QtQuick
import Kit

Rectangle {
    id: tile
    property bool dead: false

    width: 252
    height: 380
    color: button.down ? Theme.paperDark : dead ? "#e3dfd5" : Theme.paperLight
    border { width: 2; color: dead ? "#bdb7a8" : "#dccba4" }

    Portrait { objectName: "Image"; x: 26; y: 16 }
    Label {
        objectName: "text1"
        x: 8; y: 268; width: 236; height: 60
        size: 26; color: Theme.inkSoft; centred: true; fit: true
        wrapMode: Text.WordWrap
    }
    Icon { id: loyalty; x: heart.visible ? 20 : 76; y: 332; width: 36; height: 36; sprite: "ui/loyalty" }
    Label { objectName: "text5"; x: loyalty.x + 42; y: 328; height: 44; size: 30 }
    Icon { id: heart; objectName: "heart"; x: 142; y: 332; width: 36; height: 36; sprite: "ui/starbtd0" }
    Label { objectName: "text4"; x: 184; y: 328; height: 44; size: 30 }
    Tap {
        id: button
        objectName: "namebt"
        anchors.fill: parent

        Label {
            objectName: "Text"
            x: 8; y: 222; width: 236; height: 46
            size: 34; color: tile.dead ? Theme.inkSoft : Theme.lacquer; centred: true; fit: true
        }
    }
}
