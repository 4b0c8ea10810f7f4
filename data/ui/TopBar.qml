// The player at a glance on lacquer, and under it the clock's buttons.
import QtQuick
import Kit

Item {
    width: parent.width
    height: Theme.topBar

    component Purse: Plate {
        y: 152
        height: Theme.touch
        radius: 48
        color: "#4d1310"
        rim: "#a5683a"
    }
    // The plus stays at the purse's right end, wherever the amount that it belongs to ends.
    component Plus: Tap {
        objectName: "addbt"
        x: parent.parent.width - parent.x - width
        y: -parent.y
        width: Theme.touch
        height: Theme.touch

        Icon { anchors.centerIn: parent; width: 68; height: 68; sprite: "ui/plus"; opacity: parent.down ? 0.6 : 1 }
    }

    Icon { width: 1080; height: 284; sprite: "ui/topbar" }

    Tap {
        objectName: "face"
        x: 32; y: 32; width: 216; height: 216

        Portrait { objectName: "Image"; width: parent.width }
        Label {
            objectName: "Text"
            x: 244; y: -10; width: 470; height: 70
            size: 52; color: Theme.paperLight; fit: true
        }
    }
    Item {
        objectName: "age"
        Label {
            objectName: "Text"
            x: 278; y: 92; width: 760; height: 48
            size: 32; color: Theme.goldLight; fit: true
        }
    }
    Item {
        objectName: "life"
        Label {
            objectName: "Text"
            x: 760; y: 30; width: 284; height: 60
            size: 34; color: Theme.goldLight; fit: true
            horizontalAlignment: Text.AlignRight
        }
    }
    Purse {
        objectName: "money"
        x: 272; width: 430

        Tap {
            objectName: "bt"
            width: parent.width - Theme.touch
            height: parent.height

            Icon { x: 18; y: 16; sprite: "ui/ingot" }
            Label { objectName: "Text"; x: 96; y: 6; width: 200; height: 32; size: 26; color: Theme.gold; fit: true }
        }
        Label {
            id: amount
            objectName: "Text"
            x: 96; y: 38; height: 50
            size: 42; color: Theme.paperLight

            // The amount's echo rises in gold after a gain and sinks in grey after a loss.
            Label { id: echo; objectName: "Text"; height: 50; size: 42; opacity: 0 }
            Plus {}
            component Drift: ParallelAnimation {
                id: drift
                property color shade
                property real distance
                PropertyAction { target: echo; property: "color"; value: drift.shade }
                NumberAnimation { target: echo; property: "y"; from: 0; to: drift.distance; duration: 480 }
                NumberAnimation { target: echo; property: "opacity"; from: 0.9; to: 0; duration: 480 }
            }
            Drift { objectName: "money"; shade: Theme.goldLight; distance: -44 }
            Drift { objectName: "money1"; shade: "#b9b2a6"; distance: 44 }
        }
    }
    Purse {
        objectName: "fish"
        x: 718; width: 330

        Icon { x: 18; y: 16; sprite: "ui/koi" }
        Label { objectName: "text0"; x: 96; y: 6; width: 130; height: 32; size: 26; color: Theme.gold; fit: true }
        Label {
            objectName: "Text"
            x: 96; y: 38; width: 140; height: 50
            size: 42; color: Theme.paperLight; fit: true

            Plus {}
        }
    }

    Button {
        id: date
        objectName: "timebt"
        x: Theme.margin; y: 290; width: help.visible || people.visible ? 656 : 876
        label.anchors.leftMargin: 92

        Icon { objectName: "Image"; x: 20; y: 16; sprite: "ui/playbt1" }
    }
    Button { objectName: "timebt1"; x: date.x + date.width + 12; y: 290; width: 144; sprite: "ui/run"; iconSize: 64 }
    Button { id: help; objectName: "helpbt"; x: 848; y: 290; width: 208; sprite: "ui/help"; iconSize: 64 }
    Button {
        id: people
        objectName: "peoplebt"
        x: 848; y: 290; width: 208
        visible: false
        size: Theme.small
        label.wrapMode: Text.WordWrap
    }
}
