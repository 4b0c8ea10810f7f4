// A message that has to be acknowledged.
import QtQuick
import Kit

Dialog {
    Label { objectName: "Text"; width: parent.width; size: 40; lineHeight: 1.2; centred: true }
    Button { objectName: "bt"; anchors.horizontalCenter: parent.horizontalCenter; width: 380; primary: true }
}
