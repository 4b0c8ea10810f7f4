// A question with two answers.
import QtQuick
import Kit

Dialog {
    Label { objectName: "Text"; width: parent.width; size: 40; lineHeight: 1.2; centred: true }
    Answers {}
}
