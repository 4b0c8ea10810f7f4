// A rectangle with round corners. Use it in place of a Rectangle with a radius, which is put together from pieces and
// shows their seams when the window's scale is not a round number.
import QtQuick
import QtQuick.Shapes

Shape {
    id: plate
    property alias color: outline.fillColor
    property alias rim: outline.strokeColor
    property alias rimWidth: outline.strokeWidth
    property real radius: 12

    function path(inset, width, height, r) {
        const arc = `A${r} ${r} 0 0 1`, right = width - inset, bottom = height - inset
        return `M${inset + r} ${inset}H${right - r}${arc} ${right} ${inset + r}V${bottom - r}${arc} ${right - r} ${bottom}`
             + `H${inset + r}${arc} ${inset} ${bottom - r}V${inset + r}${arc} ${inset + r} ${inset}Z`
    }

    ShapePath {
        id: outline
        fillColor: "transparent"
        strokeColor: "transparent"
        strokeWidth: 2

        PathSvg { path: plate.path(outline.strokeWidth / 2 + 1, plate.width, plate.height, plate.radius - 2) }
    }
}
