// The two buttons under a question.
import QtQuick
import Kit

Row {
    spacing: 32

    Button { objectName: "nobt"; width: 380 }
    Button { objectName: "yesbt"; width: 380; primary: true }
}
