// The main tab: on the left what has happened, newest first; on the right what is to come.
import QtQuick
import Kit

Item {
    id: panel
    anchors { fill: parent; topMargin: Theme.topBar; bottomMargin: Theme.bottomBar }

    component Caption: Item {
        y: 8
        height: 64
        Heading { objectName: "Text"; height: parent.height; size: Theme.body }
    }

    Caption { objectName: "text0"; x: feed.x; width: Theme.feedRow }
    Caption { objectName: "text1"; x: pending.x; width: Theme.pendingRow }
    Scroll {
        id: feed
        objectName: "lrect"
        x: Theme.margin; y: 76; width: Theme.feedRow + 10; height: panel.height - y - 14
        newestFirst: true
        holdsStill: true
    }
    // The feed starts empty at every start and change of language: this says why, until the first row comes.
    Label {
        objectName: "text2"
        x: feed.x + 16; y: feed.y + 24; width: Theme.feedRow - 32
        visible: feed.empty
        size: Theme.chronicle; color: Theme.inkSoft
    }
    Rectangle { x: feed.x + feed.width + 3; y: 20; width: 2; height: panel.height - 40; color: Theme.line }
    Scroll {
        id: pending
        objectName: "rrect"
        x: 1080 - Theme.margin - Theme.pendingRow; y: 76; width: Theme.pendingRow + 10; height: feed.height
        followsBottom: true
        holdsStill: true
    }
}
