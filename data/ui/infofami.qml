// The family tree. The drawing "content" is as large as the family, starts centred, and is dragged about.
import QtQuick
import Kit

SheetPage {
    id: page

    Heading { objectName: "title"; y: 34; size: 52; color: Theme.paperLight }
    Rectangle { anchors.fill: view; color: Theme.faded(Theme.paper, 0.6) }
    Flickable {
        id: view
        y: page.headHeight; width: parent.width; height: page.bodyHeight
        clip: true
        contentWidth: Math.max(width, drawing.width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        onContentWidthChanged: contentX = (contentWidth - width) / 2

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel => view.contentX = Math.max(0, Math.min(view.contentWidth - view.width,
                                                       view.contentX - wheel.angleDelta.x - wheel.angleDelta.y))
        }
        Item { id: drawing; objectName: "content"; anchors.centerIn: parent }
    }
    Rectangle {
        visible: view.contentWidth > view.width
        x: view.visibleArea.xPosition * view.width; y: view.y + view.height - 16
        width: view.visibleArea.widthRatio * view.width; height: 6
        color: Theme.gold
    }
    FootButton { objectName: "backbt"; anchors.bottom: parent.bottom; width: 1080; sprite: "ui/foot_back" }
}
