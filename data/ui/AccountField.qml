// A field of the account's dialogs under its name.
import QtQuick
import Kit

Column {
    property alias text: name.text
    property alias password: field.password

    width: parent.width
    spacing: 8

    Label { id: name; size: 32; color: Theme.inkSoft }
    Field { id: field; objectName: "InputField"; width: parent.width }
}
