// The generators, each with a line on what it does.
import QtQuick
import Kit

Pane {
    panelWidth: 1700
    panelHeight: 920

    Column {
        spacing: 16

        Repeater {
            model: ["setpjob", "setpre", "setlo", "setjob", "setfriends", "sethis", "addfr"]
            Choice { required property string modelData; objectName: modelData; width: 280; rowWidth: 1604 }
        }
        Row {
            x: 200
            Entry { objectName: "friend" }
            Entry { objectName: "amount" }
        }
    }
}
