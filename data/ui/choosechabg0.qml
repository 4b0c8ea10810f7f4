// The tiles of an unfolded category.
import QtQuick
import Kit

Grid {
    width: Theme.fullRow
    columns: 4
    spacing: 8
}
