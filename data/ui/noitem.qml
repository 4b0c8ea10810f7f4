// The items tab of a player who owns nothing.
import QtQuick
import Kit

Item {
    width: Theme.fullRow
    height: 640

    Icon { x: (parent.width - width) / 2; y: 220; width: 180; height: 180; sprite: "ui/parcel2"; opacity: 0.45 }
    Label { objectName: "Text"; y: 430; width: parent.width; size: 40; lineHeight: 1.3; color: Theme.inkSoft; centred: true }
}
