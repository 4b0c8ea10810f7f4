// A button that opens a picker, with the present value "text0" beside it.
import QtQuick
import Kit

Key {
    id: choice
    property real rowWidth: 640

    Caption { objectName: "text0"; x: choice.width + 20; width: choice.rowWidth - x; color: Theme.ink }
}
