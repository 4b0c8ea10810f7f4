// A message, with a list of details when there are any.
import QtQuick
import Kit

Dialog {
    visible: false
    panelWidth: 1200

    Label { objectName: "Text"; width: parent.width; size: Theme.chronicle; centred: true }
    List { objectName: "details"; visible: rows.length > 0; width: parent.width; height: Math.min(14, rows.length) * rowHeight }
    Key { objectName: "backbt"; anchors.horizontalCenter: parent.horizontalCenter; primary: true }
}
