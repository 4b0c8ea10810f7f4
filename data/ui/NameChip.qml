// A name or a trait on a sheet, as wide as its word. One that takes no clicks is only the word.
import QtQuick
import Kit

Tap {
    id: chip
    property alias text: caption.text
    property bool trait: false
    property real widest: 800

    width: Math.min(widest, Math.ceil(measure.advanceWidth) + 54)
    height: Theme.touch

    TextMetrics { id: measure; text: caption.text; font: caption.font }
    Plate {
        anchors { fill: parent; margins: 6; topMargin: 12; bottomMargin: 12 }
        visible: chip.interactable
        radius: chip.trait ? 34 : 12
        color: chip.down ? Theme.goldLight : chip.trait ? "#e3ebdc" : "#f5ead0"
        rim: chip.trait ? "#9db8a5" : Theme.line
    }
    Label {
        id: caption
        objectName: "Text"
        x: 24; width: parent.width - 48; height: parent.height
        size: 34; centred: true; fit: true
        color: !chip.interactable ? "#a0937b" : chip.trait ? "#2c5b4e" : Theme.lacquer
    }
}
