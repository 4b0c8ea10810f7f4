// A view that scrolls over the column "content", which is always as high as its rows.
import QtQuick

Flickable {
    id: view
    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias newestFirst: column.newestFirst // added rows go on top
    property bool followsBottom: false // stays at the bottom while it grows, unless scrolled well away from there
    property bool onset: false // the paging switch: more rows may be asked for at the end
    // While the pointer rests on the view its rows stay where they are, so that a press takes the row the player has
    // read: rows added on top push the view along, the game's own scrolling waits, and a row that keeps `heldHeight`
    // keeps its height. Once the pointer leaves, the view goes where it would have gone and "released" is fired.
    property bool holdsStill: false
    readonly property bool held: holdsStill && pointer.hovered
    property bool heldAtStart: false
    property bool heldAtEnd: false
    // The view stops at its end and cannot be pulled a unit past it, so within one unit of the end counts as there.
    readonly property bool atEnd: column.height > height && contentY >= column.height - height - 1
    property bool overflowed: false
    readonly property bool empty: column.visibleChildren.length === 0

    // 1 is the top, 0 the bottom.
    function scrollTo(position) {
        if (held) return
        column.forceLayout()
        mark.moveTo((1 - position) * mark.overflow)
    }

    function fit() {
        if (held) {
            const grown = column.height - contentHeight
            contentHeight = column.height
            if (newestFirst && grown > 0) contentY += grown
            return
        }
        const wasNearBottom = mark.overflow - contentY <= 0.1 * mark.overflow
        const overflowsFirst = !overflowed && column.height > height
        overflowed = overflowed || overflowsFirst
        contentHeight = column.height
        if (followsBottom && (overflowsFirst || wasNearBottom)) mark.moveTo(mark.overflow)
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    Component.onCompleted: fit()
    onHeldChanged: {
        const rows = column.children
        if (held) {
            heldAtStart = contentY - originY <= 1
            heldAtEnd = mark.overflow - (contentY - originY) <= 0.1 * mark.overflow
            for (let i = 0; i < rows.length; ++i)
                if (rows[i].heldHeight !== undefined) rows[i].heldHeight = rows[i].height
            return
        }
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].heldHeight !== undefined) rows[i].heldHeight = 0
        ui.fire(view, "released")
        column.forceLayout()
        fit()
        if (newestFirst && heldAtStart) mark.moveTo(0)
        if (followsBottom && heldAtEnd) mark.moveTo(mark.overflow)
    }

    HoverHandler { id: pointer; enabled: view.holdsStill }

    Column {
        id: column
        objectName: "content"
        property bool newestFirst: false
        width: view.width
        spacing: 10
        onHeightChanged: view.fit()
    }
    ScrollMark { id: mark; view: view }
}
