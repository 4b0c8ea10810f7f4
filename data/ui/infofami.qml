// The family tree. The drawing "content" is as large as the family, starts centred, and is dragged about.
import QtQuick
import Kit

SheetPage {
    id: page
    property int firstColumn: 0 // the columns that hold a relative
    property int lastColumn: 0
    readonly property real shownFrom: view.contentX - (view.contentWidth - drawing.width) / 2 // in the drawing's units
    readonly property real shownWidth: view.width
    // The outer edges of the outermost cards, in the drawing's units, as the tiles are placed.
    readonly property real firstCard: drawing.width / 2 + (firstColumn - 0.5) * 163 + 11.5
    readonly property real lastCard: drawing.width / 2 + (lastColumn - 0.5) * 163 + 11.5 + 140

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
        onContentWidthChanged: settle()

        // Opens on the relatives, not on the empty half of a lopsided family: all of them when they fit, otherwise
        // the centre character among as many whole tiles as the view holds, none of them cut at an edge.
        function settle() {
            const pitch = 163, card = 140, inset = 11.5
            const cardLeft = column => (contentWidth - drawing.width) / 2 + drawing.width / 2 + (column - 0.5) * pitch + inset
            const whole = Math.max(1, Math.floor((width - card) / pitch) + 1)
            let first = page.firstColumn, count = page.lastColumn - page.firstColumn + 1
            if (count > whole) {
                first = Math.max(page.firstColumn, Math.min(-Math.floor((whole - 1) / 2), page.lastColumn - whole + 1))
                count = whole
            }
            const shown = (count - 1) * pitch + card
            contentX = Math.max(0, Math.min(contentWidth - width, cardLeft(first) - (width - shown) / 2))
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel => view.contentX = Math.max(0, Math.min(view.contentWidth - view.width,
                                                       view.contentX - wheel.angleDelta.x - wheel.angleDelta.y))
        }
        Item { id: drawing; objectName: "content"; anchors.centerIn: parent }
    }
    // Where the family goes on beyond an edge, the tiles there fade into the paper.
    component Fade: Rectangle {
        y: view.y; width: 100; height: view.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.paper }
            GradientStop { position: 1; color: Theme.faded(Theme.paper, 0) }
        }
    }
    Fade { visible: view.contentX > 1 }
    Fade { visible: view.contentX < view.contentWidth - view.width - 1; x: view.width; rotation: 180; transformOrigin: Item.Left }
    // And an arrow at the edge says so, halfway down the tree, where the fade alone reads as a card cut off.
    component EdgeMark: Plate {
        property alias sprite: arrow.sprite
        y: view.y + Math.max(0, (view.height - drawing.height) / 2) + Math.min(view.height, drawing.height) / 2 - height / 2
        width: 56; height: 56; radius: 28
        color: Theme.paperLight; rim: Theme.lacquer; rimWidth: 3
        Icon { id: arrow; anchors.centerIn: parent; width: 36; height: 36 }
    }
    EdgeMark { objectName: "moreleft"; visible: page.firstCard < page.shownFrom - 1; x: 4; sprite: "ui/left" }
    EdgeMark {
        objectName: "moreright"; visible: page.lastCard > page.shownFrom + page.shownWidth + 1
        x: view.width - width - 4; sprite: "ui/right"
    }
    Rectangle {
        visible: view.contentWidth > view.width
        x: view.visibleArea.xPosition * view.width; y: view.y + view.height - 16
        width: view.visibleArea.widthRatio * view.width; height: 6
        color: Theme.gold
    }
    FootButton { objectName: "backbt"; anchors.bottom: parent.bottom; width: 1080; sprite: "ui/foot_back" }
}
