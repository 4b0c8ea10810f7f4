// A row of the chronicle, whose pieces and names are laid out in "content".
import QtQuick
import Kit

Card {
    width: 1304

    Item { objectName: "content"; x: 28; y: 30; width: parent.width - 56 }
}
