// A `value` between `from` and `to`. It sends "changed" while the player moves it.
import QtQuick

MouseArea {
    id: slider
    property real from: 0
    property real to: 1
    property real value: 0
    readonly property real share: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    function follow(mouse) {
        value = from + (to - from) * Math.max(0, Math.min(1, (mouse.x - knob.width / 2) / (width - knob.width)))
        ui.fire(slider, "changed")
    }

    width: 560
    height: Theme.touch
    preventStealing: true
    onPressed: mouse => follow(mouse)
    onPositionChanged: mouse => follow(mouse)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        radius: 6
        color: Theme.paperDark

        Rectangle { width: knob.x + knob.width / 2; height: 12; radius: 6; color: Theme.lacquer }
    }
    Icon {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: slider.share * (slider.width - width)
        width: Math.min(60, slider.height)
        height: width
        sprite: "ui/knob"
    }
}
