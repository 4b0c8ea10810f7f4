// A caption "name" and its field "InputField".
import QtQuick
import Kit

Item {
    id: entry
    property real nameWidth: 150

    width: 334
    height: 64

    Caption { objectName: "name"; width: entry.nameWidth - 12; horizontalAlignment: Text.AlignRight }
    Field { objectName: "InputField"; x: entry.nameWidth; width: entry.width - x; height: 64; size: Theme.small }
}
