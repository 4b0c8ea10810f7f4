// Making an account.
import QtQuick
import Kit

Dialog {
    Heading { objectName: "text0" }
    Column {
        width: parent.width
        spacing: 20

        AccountField { objectName: "text1" }
        AccountField { objectName: "text2"; password: true }
        AccountField { objectName: "text3"; password: true }
        Link { objectName: "bt0"; visible: interactable }
    }
    Answers {}
}
