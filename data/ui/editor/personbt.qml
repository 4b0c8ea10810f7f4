// An entry of one of the sheet's lists.
import QtQuick
import Kit

Key {
    width: parent ? parent.width : 0
    height: 56
}
