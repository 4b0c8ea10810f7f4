// The choice of a language. It is shown before one is chosen, so its own words are in both; opened from the settings
// it says in the chosen one that a tap closes it.
import QtQuick
import Kit

Overlay {
    Backdrop {}
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -170 }
        width: 760
        spacing: 32

        Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; sprite: "ui/seal" }
        Label { width: parent.width; text: "春秋纪"; size: 132; centred: true; font.letterSpacing: 12 }
        Heading { text: "Annals"; size: 72; height: 100 }
        Label { width: parent.width; height: 150; text: "请选择语言 · Choose a language"; color: Theme.inkSoft; centred: true }
        Button { objectName: "bt0"; x: 120; width: 520; height: 120; size: Theme.large; primary: true }
        Button { objectName: "bt1"; x: 120; width: 520; height: 120; size: Theme.large; primary: true }
        Label { objectName: "hint"; width: parent.width; height: 80; size: 30; color: Theme.inkSoft; centred: true }
    }
}
