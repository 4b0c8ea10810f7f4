// What a sheet, its family tree and its chronicle share: a head of lacquer, paper below it, and a dark bar at the foot.
// The head of what is `bygone`, the dead and the past life, is the colour of ink.
import QtQuick
import Kit

Overlay {
    id: page
    property real headHeight: 170
    property bool bygone: false
    readonly property real bodyHeight: height - headHeight - Theme.bottomBar

    Backdrop {}
    Rectangle {
        width: parent.width
        height: page.headHeight
        color: page.bygone ? "#1f252e" : "#711b16"

        Icon { anchors.bottom: parent.bottom; width: 1080; height: 284; sprite: page.bygone ? "ui/topbar_ink" : "ui/topbar" }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBar
        color: page.bygone ? "#1f252e" : "#3a1512"

        Rectangle { width: parent.width; height: 4; color: Theme.gold }
    }
}
