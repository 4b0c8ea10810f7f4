// The game's window, back to front: the main screen, the pop-ups, the loader's cover and the overlay.
import QtQuick
import Kit

Item {
    Item {
        objectName: "Canvas"
        anchors.fill: parent

        Backdrop { objectName: "Image" }
        MainPanel { objectName: "main" }
        TopBar { objectName: "top"; z: 1 }
        BottomBar { objectName: "bottom"; z: 1 }
    }
    Item {
        objectName: "this1"
        anchors.fill: parent

        ChangeNotice { objectName: "lotexta"; z: 1 }
    }
    Overlay {
        id: loader
        property real done: 0
        objectName: "Canvas4"
        visible: false
        color: "transparent"

        Label {
            objectName: "Text"
            anchors { left: parent.left; right: parent.right; bottom: track.top; margins: Theme.margin }
            centred: true
        }
        Rectangle {
            id: track
            anchors.centerIn: parent
            width: parent.width * 0.7
            height: 40
            radius: 8
            color: "transparent"
            border { color: Theme.gold; width: 3 }

            Rectangle {
                objectName: "savebar"
                x: 7; y: 7
                width: (track.width - 14) * loader.done
                height: track.height - 14
                radius: 4
                color: Theme.lacquer
            }
        }
    }
    Item {
        objectName: "Canvas2"
        anchors.fill: parent

        Label {
            objectName: "errtext"
            z: 1
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            anchors.bottomMargin: Theme.bottomBar
            size: Theme.small
            color: Theme.lacquer
        }
        Overlay {
            id: mask
            objectName: "mask"
            z: 1
            visible: false
            color: Theme.night

            NumberAnimation {
                objectName: "mask"
                target: mask; property: "opacity"; from: 1; to: 0; duration: 1000; easing.type: Easing.InQuad
            }
        }
    }
    Item {
        objectName: "Canvas7"

        Label { objectName: "Text"; x: Theme.margin; width: Theme.fullRow; size: Theme.small; color: Theme.goldLight }
    }
    TouchMark { objectName: "touchp" }
}
