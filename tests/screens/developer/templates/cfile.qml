// Holds the stress test's copies. Its button hides it.
import QtQuick
import Kit

Overlay {
    Item { objectName: "Text1" }
    Button { objectName: "bt"; anchors.centerIn: parent; sprite: "ui/close" }
}
