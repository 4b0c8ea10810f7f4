// A question mark that explains what it stands beside.
import QtQuick
import Kit

Tap {
    objectName: "helpbt"
    width: Theme.touch
    height: Theme.touch

    Icon { anchors.centerIn: parent; width: 52; height: 52; sprite: "ui/help"; opacity: parent.down ? 0.5 : 1 }
}
