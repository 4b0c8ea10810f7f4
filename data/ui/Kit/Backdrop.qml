// Paper with far hills and a palace in thin ink: what lies behind every screen.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: Theme.paper

    Icon { anchors.bottom: parent.bottom; width: 1080; height: 900; sprite: "ui/landscape" }
}
