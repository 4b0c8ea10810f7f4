// One line of typed text. It sends "changed" at every keystroke and "edited" when it is left.
import QtQuick

Plate {
    id: field
    property alias text: input.text
    property alias size: hint.size
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property bool password: false
    property bool interactable: true

    width: 320
    height: Theme.touch
    radius: 8
    color: interactable ? "#fffdf6" : "#ddd3bd"
    rimWidth: input.activeFocus ? 4 : 2
    rim: input.activeFocus ? Theme.lacquer : Theme.line

    Label {
        id: hint
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        visible: input.displayText === ""
        color: "#a89b82"
        fit: true
    }
    TextInput {
        id: input
        objectName: "input"
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        clip: true
        color: Theme.ink
        font.pixelSize: hint.size
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        readOnly: !field.interactable
        activeFocusOnTab: true
        selectByMouse: true
        selectionColor: Theme.goldLight
        selectedTextColor: Theme.ink
        onTextEdited: ui.fire(field, "changed")
        onEditingFinished: ui.fire(field, "edited")
        // A text longer than the field shows from its first letter whenever it is not being typed in: scrolled to
        // the cursor at its end, "Montgomery" would read "ontgomery".
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
        onTextChanged: if (!activeFocus) cursorPosition = 0

        HoverHandler { cursorShape: Qt.IBeamCursor }
    }
}
