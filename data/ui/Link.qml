// A line of text that leads somewhere. While it leads nowhere it is plain.
import QtQuick
import Kit

Tap {
    id: link
    property alias text: caption.text

    width: parent.width
    height: Theme.touch

    Label {
        id: caption
        objectName: "Text"
        anchors.fill: parent
        size: 30; centred: true; fit: true
        color: link.down ? Theme.gold : link.interactable ? Theme.lacquer : Theme.inkSoft
        font.underline: link.interactable
    }
}
