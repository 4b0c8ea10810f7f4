// A button of the editor, which is worked with a mouse and so has smaller ones than the game.
import QtQuick
import Kit

Button {
    width: 200
    height: 64
    size: Theme.small
}
