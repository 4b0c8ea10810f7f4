// Something that the player owns: a gift, whose wrapping tells its grade, or one of the tokens of power.
import QtQuick
import Kit

Card {
    id: row
    property alias text: name.text
    property int grade: 0 // from 0, the finest
    property bool token: false

    width: Theme.fullRow
    height: 108
    tint: token ? Theme.lacquer : Theme.gold

    Icon { x: 26; y: 18; width: 72; height: 72; sprite: row.token ? "ui/tally" : "ui/parcel" + row.grade }
    Label {
        id: name
        objectName: "Text"
        x: 120; width: 690; height: parent.height
        color: row.token ? Theme.lacquer : Theme.ink; fit: true
    }
    Label {
        objectName: "art"
        x: parent.width - width - 28; width: 180; height: parent.height
        size: 30; color: Theme.inkSoft; fit: true
        horizontalAlignment: Text.AlignRight
    }
}
