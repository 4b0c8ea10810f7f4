// A name in a line of the chronicle.
import QtQuick
import Kit

Tap {
    id: name
    height: 40

    Label {
        objectName: "Text"
        height: name.height
        size: Theme.chronicle
        wrapMode: Text.NoWrap
        color: name.down ? Theme.gold : Theme.lacquer
    }
}
