// A thin rule with a diamond in its middle.
import QtQuick

Item {
    width: parent.width
    height: 24

    Rectangle { y: 11; width: parent.width; height: 2; color: Theme.line }
    Icon { anchors.centerIn: parent; width: 48; height: 24; sprite: "ui/diamond" }
}
