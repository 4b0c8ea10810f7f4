// A centred title between two cloud scrolls.
import QtQuick

Label {
    id: heading
    readonly property real side: (width - contentWidth) / 2

    width: parent.width
    height: 80
    size: Theme.large
    color: Theme.lacquer
    centred: true
    fit: true

    Repeater {
        model: 2
        Icon {
            sprite: "ui/flourish"
            width: heading.side > 140 ? 120 : 90
            height: width / 3
            mirror: index === 1
            x: index === 1 ? heading.width - heading.side + 16 : heading.side - width - 16
            y: (heading.height - height) / 2
            visible: heading.text !== "" && heading.side > 110
        }
    }
}
