// One piece of a line of the chronicle.
import QtQuick
import Kit

Label {
    height: 40
    size: Theme.chronicle
    wrapMode: Text.NoWrap
}
