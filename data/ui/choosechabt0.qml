// The head of a category of people: its emblem, its name, how many it holds, and whether it is unfolded.
import QtQuick
import Kit

Button {
    id: header
    property int category: 0
    property int count: 0
    property bool open: false
    readonly property var emblems: ["starbtd0", "starbtd1", "starbtd2", "starbtd4", "people_house", "people_crown",
        "people_jade", "people_cap", "people_swords", "people_fan", "people_hat", "people_tent"]

    width: Theme.fullRow
    height: 102
    selected: open
    size: 38
    label.horizontalAlignment: Text.AlignLeft
    label.anchors.leftMargin: 120
    label.anchors.rightMargin: 220

    Plate {
        x: 22; y: 13; width: 76; height: 76; radius: 38
        color: Theme.paper

        Icon { anchors.centerIn: parent; width: 56; height: 56; sprite: "ui/" + header.emblems[header.category] }
    }
    Label {
        x: 820; width: 110; height: parent.height
        text: header.count
        color: header.open ? Theme.goldLight : header.count > 0 ? Theme.inkSoft : Theme.line
        horizontalAlignment: Text.AlignRight
    }
    Icon { x: 956; y: 27; width: 48; height: 48; sprite: header.open ? "ui/fold" : "ui/down" }
}
