// The character sheet: who it is at the head, the ways on at the foot, and all else scrolling between them.
import QtQuick
import Kit

SheetPage {
    id: sheet
    property bool past: false
    property bool markable: false // it has the row of stars
    property bool approachable: false // it has the player's actions
    readonly property int inner: 1080 - 2 * Theme.margin

    headHeight: 420

    component Slip: Plate {
        width: 1080 - 2 * Theme.margin
        color: Theme.paperLight
        rim: "#dccba4"
    }
    component Figure: Tap {
        id: figure
        property alias sprite: icon.sprite
        width: (parent.width + parent.spacing) / Math.max(1, parent.visibleChildren.length) - parent.spacing
        height: 124

        Slip { anchors.fill: parent; color: figure.down ? Theme.goldLight : Theme.paperLight }
        Item {
            x: (parent.width - 226) / 2
            Icon { id: icon; x: 0; y: 26; width: 72; height: 72 }
            Label { objectName: "Text"; x: 84; y: 14; width: 140; height: 38; size: Theme.small; color: Theme.inkSoft; fit: true }
            Label { objectName: "text0"; x: 84; y: 50; width: 140; height: 60; size: 48; fit: true }
        }
    }
    component Help: Tap {
        x: parent.width - width
        width: Theme.touch
        height: parent.height

        Icon { anchors.centerIn: parent; width: 56; height: 56; sprite: "ui/help"; opacity: parent.down ? 0.5 : 0.85 }
    }
    component Caption: Label { x: 24; width: 156; height: Theme.touch; size: 32; color: Theme.inkSoft; fit: true }
    component Kin: Item {
        property alias text: caption.text
        visible: false
        width: 510
        height: Theme.touch

        Caption { id: caption }
        NameChip { objectName: "namebt"; x: 180; widest: 336 }
    }
    component Block: Slip {
        property alias text: caption.text
        visible: false
        height: Math.max(Theme.touch, entries.height) + 16

        Caption { id: caption; y: 8 }
        Caption { objectName: "Text"; x: 207; y: 8; width: 400; color: "#a0937b" }
        Item {
            objectName: "tags"
            Flow { id: entries; objectName: "content"; x: 180; y: 8; width: 840 }
        }
    }

    Portrait { objectName: "face"; x: 32; y: 36; width: 324 }
    Item {
        objectName: "line"
        x: 388; y: 28

        Label {
            objectName: "title"
            width: 660 - (status.visible ? status.width + 16 : 0); height: 80
            size: 60; color: Theme.paperLight; fit: true
        }
        Label {
            id: status
            objectName: "text0"
            visible: false
            x: 660 - width; y: 14; height: 54
            leftPadding: 18; rightPadding: 18
            size: 30; color: Theme.paperLight

            Plate { anchors.fill: parent; z: -1; radius: 8; color: Theme.lacquer; rim: Theme.gold }
        }
    }
    Label {
        id: rank
        objectName: "text2"
        x: 388; y: 116; height: 116
        size: 30; color: Theme.gold

        Label {
            objectName: "Text"
            x: rank.width + 20; width: 660 - x; height: parent.height
            size: 38; color: Theme.goldLight; fit: true; wrapMode: Text.WordWrap
        }
    }
    Rectangle { x: 388; y: 244; width: 660; height: 2; color: Theme.faded(Theme.gold, 0.45) }
    Row {
        x: 388; y: 258; spacing: 40
        Label { objectName: "text1"; height: 50; size: 32; color: Theme.paperLight }
        Label { objectName: "text4"; height: 50; size: 32; color: Theme.paperLight }
    }
    Label { objectName: "text3"; x: 388; y: 312; width: 660; height: 50; size: 32; color: Theme.paperLight; fit: true }

    Scroll {
        objectName: "bg"
        x: Theme.margin; y: sheet.headHeight; width: sheet.inner + 18; height: sheet.bodyHeight
        spacing: 14

        Item { width: 1; height: 6 }
        Row {
            width: sheet.inner
            spacing: 12

            Figure { objectName: "lo"; sprite: "ui/loyalty" }
            Figure { objectName: "heart"; sprite: "ui/starbtd0" }
            Figure { objectName: "text7"; sprite: "ui/prestige" }
            Figure { objectName: "text8"; sprite: "ui/influence" }
        }
        Slip {
            visible: sheet.markable
            height: 148

            Row {
                id: stars
                readonly property real each: (sheet.inner - Theme.touch - 8) / Math.max(1, visibleChildren.length)
                x: 8; y: 8

                StarButton { objectName: "starbt0"; width: stars.each }
                StarButton { objectName: "starbt1"; width: stars.each }
                StarButton { objectName: "starbt2"; width: stars.each }
                StarButton { objectName: "starbt3"; width: stars.each }
                StarButton { objectName: "starbt4"; width: stars.each }
            }
            Help { objectName: "helpbt" }
        }
        Item {
            visible: sheet.approachable
            width: sheet.inner
            height: actions.height

            Grid {
                id: actions
                readonly property int count: Math.max(1, visibleChildren.length)
                readonly property real each: (sheet.inner - Theme.touch + spacing) / columns - spacing
                columns: count === 4 ? 2 : Math.min(3, count)
                spacing: 12

                Button { objectName: "actbt0"; width: actions.each; primary: true }
                Button { objectName: "actbt1"; width: actions.each; primary: true }
                Button { objectName: "actbt2"; width: actions.each; primary: true }
                Button { objectName: "actbt3"; width: actions.each }
                Button { objectName: "actbt4"; width: actions.each }
                Button { objectName: "actbt5"; width: actions.each }
            }
            Help { objectName: "helpbt1"; height: Theme.touch }
        }
        Block { objectName: "group0" }
        Slip {
            height: kin.height + 16

            Flow {
                id: kin
                y: 8; width: parent.width

                Kin { objectName: "text12" }
                Kin { objectName: "text10" }
                Kin { objectName: "text11" }
                Kin { objectName: "text5" }
                Kin { objectName: "text13" }
                Kin {
                    objectName: "text14"
                    width: kin.width

                    Caption { objectName: "Text"; x: 534; width: 474; color: Theme.ink }
                }
            }
        }
        Block { objectName: "group1" }
        Block { objectName: "group2" }
        Block { objectName: "group3" }
        Block { objectName: "group4" }
        Item { width: 1; height: 6 }
    }

    Row {
        id: ways
        readonly property real each: 1080 / Math.max(1, visibleChildren.length)
        anchors.bottom: parent.bottom

        FootButton { objectName: "backbt"; width: ways.each; sprite: "ui/foot_back" }
        FootButton { objectName: "historybt"; width: ways.each; sprite: "ui/tab_annals" }
        FootButton { objectName: "famibt"; width: ways.each; sprite: "ui/foot_family" }
        FootButton { objectName: "skillbt"; width: ways.each; sprite: "ui/foot_skills" }
        FootButton { objectName: "pastbt"; width: ways.each; sprite: "ui/foot_lives" }
    }
}
