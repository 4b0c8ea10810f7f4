// A gift: a parcel whose wrapping tells its grade, its name, and the art whose lovers prize it.
import QtQuick
import Kit

Button {
    property int grade: -1 // from 0, the finest; -1 for what is no item

    width: 1080 - 2 * Theme.margin
    height: 112
    sprite: grade < 0 ? "ui/prestige" : "ui/parcel" + grade
    iconSize: 72
    label.horizontalAlignment: Text.AlignLeft
    label.anchors.leftMargin: 116
    label.anchors.rightMargin: 220

    Label {
        objectName: "art"
        x: parent.width - width - 28; width: 180; height: parent.height
        size: 30; color: Theme.inkSoft; fit: true
        horizontalAlignment: Text.AlignRight
    }
}
