// A row of the chronicle whose pieces and names are laid out in "content".
import QtQuick
import Kit

Card {
    Item { objectName: "content"; x: 8; y: 4; width: parent.width - 8 }
}
