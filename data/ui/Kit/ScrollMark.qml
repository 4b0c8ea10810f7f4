// What Scroll and List share: the wheel, and a mark at the right edge that shows the position and can be dragged.
import QtQuick

MouseArea {
    id: marker
    required property Flickable view
    readonly property real overflow: Math.max(0, view.contentHeight - view.height)

    function moveTo(y) {
        view.cancelFlick()
        view.contentY = view.originY + Math.max(0, Math.min(overflow, y))
    }

    // Under the rows but over the view, whose own answer to the wheel is sluggish.
    parent: view.contentItem
    y: view.contentY
    z: -1
    width: view.width
    height: view.height
    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        wheel.accepted = overflow > 0
        moveTo(view.contentY - view.originY - wheel.angleDelta.y * 1.5)
    }

    MouseArea {
        parent: marker.view
        x: parent.width - width
        width: 14
        height: parent.height
        visible: marker.overflow > 0
        preventStealing: true
        onPositionChanged: mouse => marker.moveTo(marker.overflow * (mouse.y - mark.height / 2) / (height - mark.height))

        Rectangle {
            id: mark
            x: 8
            y: (parent.height - height) * (marker.view.contentY - marker.view.originY) / Math.max(1, marker.overflow)
            width: 6
            height: Math.max(48, parent.height * marker.view.visibleArea.heightRatio)
            color: Theme.faded(Theme.gold, 0.8)
        }
    }
}
