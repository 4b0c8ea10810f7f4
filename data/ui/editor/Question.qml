// A question, with a list of details when there are any, and the buttons to agree or to leave things as they are.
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
        Key { objectName: "nobt" }
        Key { objectName: "yesbt"; primary: true }
    }
}
