// The editor's window, back to front: commands, roster, sheet and portraits, then the panels that open over them.
import QtQuick
import Kit

Rectangle {
    color: Theme.paper

    Rectangle {
        width: parent.width
        height: 104
        color: Theme.lacquerDark

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: Theme.gold }
        Icon { x: 24; y: 18; sprite: "ui/seal" }
        Caption { objectName: "title"; x: 104; y: 18; width: 440; size: Theme.large; color: Theme.goldLight }
        Row {
            x: 568
            y: 18
            spacing: 8
            Repeater {
                model: 6
                Key { required property int index; objectName: "addp" + index; width: index < 2 ? 150 : 204 }
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 18
            spacing: 8

            Key { objectName: "generatorsbt"; width: 190 }
            Key { objectName: "lovebt"; width: 190 }
            Key { objectName: "runbt"; width: 170 }
            Key { objectName: "savebt"; primary: true }
        }
    }
    Panel {
        objectName: "lrect"
        x: 24
        y: 128
        width: 520
        height: parent.height - 192

        // The name's column is as wide as a name of the world's own at full size; a longer typed one shrinks.
        Head { objectName: "head"; x: 20; y: 64; width: 480; columns: roster.columns; gap: roster.gap }
        List {
            id: roster
            objectName: "content"
            anchors { fill: parent; margins: 20; topMargin: 116; bottomMargin: 64 }
            columns: [60, 238, 56]
            gap: 12
            fit: true
        }
    }
    Panel {
        objectName: "rrect"
        x: 568
        y: 128
        width: 1480
        height: parent.height - 192

        Sheet { objectName: "content"; anchors { fill: parent; margins: 48 } }
    }
    FacePane { objectName: "creatface" } // under the portraits, which it does not dim
    Portrait { objectName: "faceCamera0"; x: 2072; y: 128; width: 464 }
    Portrait { objectName: "faceCamera1"; x: 2072; y: 616; width: 464 }

    SkillPane { objectName: "editskill" }
    ChroniclePane { objectName: "edithistory" }
    ClockPane { objectName: "runhistory" }
    GeneratorPane { objectName: "generators" }
    ListPane { objectName: "list" }
    ListPane { objectName: "list1"; panelWidth: 1400; columns: [640, 360] }
    Report { objectName: "report" }
    Question { objectName: "question" }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: Theme.paperDark

        Caption { objectName: "status"; x: 24; width: parent.width - 48; height: 48; color: Theme.ink }
    }
}
