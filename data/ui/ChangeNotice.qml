// The floating line that tells of a change of love, loyalty or skill.
import QtQuick
import Kit

Item {
    id: notice
    property alias text: words.text
    property color ink: Theme.ink // its alpha is ignored: the animation brings the line in and out
    property real age: 1

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - Theme.bottomBar - 110 - 40 * age
    width: words.contentWidth + 72
    height: 68
    opacity: Math.min(1, age * 12, (1 - age) * 4)

    Plate {
        anchors.fill: parent
        radius: 33
        color: Theme.paperLight
        rimWidth: 3
        rim: words.color
    }
    Label {
        id: words
        anchors.centerIn: parent
        width: 940
        height: parent.height
        size: Theme.chronicle
        color: Theme.faded(notice.ink, 1)
        centred: true
        fit: true
    }
    NumberAnimation { objectName: "lotexta"; target: notice; property: "age"; from: 0; to: 1; duration: 1500 }
}
