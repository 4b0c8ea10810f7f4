// A button that sets a link, with the linked name "Button" beside it, which leads to that character.
import QtQuick
import Kit

Key {
    id: link
    property real nameWidth: 300

    Key {
        objectName: "Button"
        x: link.width + 12
        width: link.nameWidth
        interactable: text !== ""
        label.color: Theme.lacquer
    }
}
