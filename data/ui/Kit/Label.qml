// Plain text. It wraps at its width; with `fit` it stays within its width and height and shrinks instead.
import QtQuick

Text {
    property int size: Theme.body
    property bool fit: false
    property bool centred: false
    property color tint: "white" // only the alpha counts: the names of the dead are faded

    color: Theme.ink
    opacity: tint.a
    textFormat: Text.PlainText
    wrapMode: fit ? Text.NoWrap : Text.Wrap
    elide: fit ? Text.ElideRight : Text.ElideNone // what is too long even at the least size
    font.pixelSize: size
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: 16
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
