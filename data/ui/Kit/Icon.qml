// A vector picture from data/ui/icons, named "ui/NAME", drawn as sharp as the window is large.
import QtQuick

Image {
    property string sprite

    width: 64
    height: 64
    source: sprite && width > 0 && height > 0 ? Qt.resolvedUrl("../icons/" + sprite.replace("ui/", "") + ".svg") : ""
    sourceSize: Qt.size(Math.ceil(width * ui.pixelsPerUnit), Math.ceil(height * ui.pixelsPerUnit))
}
