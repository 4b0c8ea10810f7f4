// A turning point of the story: a question with names that can be pressed, and two answers.
import QtQuick
import Kit

Dialog {
    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112; sprite: "ui/seal" }
    // Laid out in the chronicle's measure and enlarged.
    Item {
        width: parent.width
        height: words.height * words.scale

        Item { id: words; objectName: "content"; width: parent.width / scale; scale: 1.3; transformOrigin: Item.TopLeft }
    }
    Answers {}
}
