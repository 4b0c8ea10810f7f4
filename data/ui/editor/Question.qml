// A question, with a list of details when there are any, and the buttons to agree or to leave things as they are.
// Every question of the editor is asked before work would be lost or changed, so the button that is marked as the one
// to take is the one that keeps the work.
import QtQuick
import Kit

Dialog {
    visible: false
    panelWidth: 1200

    Label { objectName: "Text"; width: parent.width; size: Theme.chronicle; centred: true }
    List { objectName: "details"; visible: rows.length > 0; width: parent.width; height: Math.min(14, rows.length) * rowHeight }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32
        Key { objectName: "nobt"; primary: true }
        Key { objectName: "yesbt" }
    }
}
