// A list of names, each with a field. A keystroke sets `picked` and `typed`, and sends "typed".
import QtQuick
import Kit

List {
    id: list
    property var values: []
    property string typed

    rowHeight: 64
    reuseItems: false

    delegate: Rectangle {
        id: row
        required property int index

        objectName: "row" + index
        width: list.width
        height: list.rowHeight
        color: index % 2 ? Theme.paper : Theme.paperLight

        Caption { objectName: "Text"; x: 12; width: 620; color: Theme.ink; text: list.rows[row.index] ?? "" }
        Field {
            objectName: "InputField"
            x: 650; y: 4; width: 200; height: 56
            size: Theme.small
            Component.onCompleted: text = list.values[row.index]
            onTextChanged: {
                if (text === list.values[row.index]) return
                list.values[row.index] = text
                list.picked = row.index
                list.typed = text
                ui.fire(list, "typed")
            }
        }
    }
}
