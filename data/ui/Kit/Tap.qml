// An area that takes clicks and has no look of its own. With `canpress`, holding it repeats the click.
import QtQuick

MouseArea {
    id: tap
    property bool interactable: true
    property bool canpress: false
    readonly property bool down: pressed && containsMouse && interactable && !canpress

    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
    onPressedChanged: {
        if (pressed) forceActiveFocus() // ends the editing of a field
        if (canpress) ui.hold(tap, pressed)
    }
    onClicked: if (interactable) ui.fire(tap, "click")
}
