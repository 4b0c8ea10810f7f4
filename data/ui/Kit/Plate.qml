// A rectangle with round corners: `color`, `rim`, `rimWidth` and `radius`. Use it in place of a Rectangle with a radius,
// which is put together from pieces and shows their seams when the window's scale is not a round number.
import Platform

RoundBox { density: ui.pixelsPerUnit }
