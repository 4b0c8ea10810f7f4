// One line of words beside a control.
import QtQuick
import Kit

Label {
    height: 64
    size: Theme.small
    color: Theme.inkSoft
    fit: true
}
