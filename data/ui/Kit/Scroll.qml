// A view that scrolls over the column "content", which is always as high as its rows.
import QtQuick

Flickable {
    id: view
    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias newestFirst: column.newestFirst // added rows go on top
    property bool followsBottom: false // stays at the bottom while it grows, unless scrolled well away from there
    property bool onset: false // the paging switch: more rows may be asked for at the end
    // The view stops at its end and cannot be pulled a unit past it, so within one unit of the end counts as there.
    readonly property bool atEnd: column.height > height && contentY >= column.height - height - 1
    property bool overflowed: false
    readonly property bool empty: column.visibleChildren.length === 0

    // 1 is the top, 0 the bottom.
    function scrollTo(position) {
        column.forceLayout()
        mark.moveTo((1 - position) * mark.overflow)
    }

    function fit() {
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
