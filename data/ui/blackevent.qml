// The night on which the beginning and the end of a life are told, a text for each tap.
import QtQuick
import Kit

Overlay {
    id: night
    color: Theme.night
    interactable: false

    Icon { width: 1080; height: 640; sprite: "ui/moon" }
    Label {
        id: words
        objectName: "Text"
        anchors { fill: parent; margins: 100; topMargin: 460; bottomMargin: 300 }
        size: Theme.large
        lineHeight: 1.45
        color: Theme.paper
        centred: true

        NumberAnimation { objectName: "blackeventfadeout"; target: words; property: "opacity"; to: 0; duration: 400 }
        NumberAnimation { objectName: "blackeventfadein"; target: words; property: "opacity"; from: 0; to: 1; duration: 450 }
    }
    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 }
        sprite: "ui/onward"
        visible: night.interactable
    }
    NumberAnimation { objectName: "blackeventbgfadeout"; target: night; property: "opacity"; to: 0; duration: 500 }
}
