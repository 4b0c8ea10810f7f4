// The look of every screen: warm paper, ink, lacquer red and a little gold. Sizes are in the scene's units.
pragma Singleton
import QtQuick

QtObject {
    readonly property color paper: "#f1e6cd"
    readonly property color paperLight: "#fbf5e4"
    readonly property color paperDark: "#e4d3ae"
    readonly property color line: "#c9b283"
    readonly property color ink: "#2e2620"
    readonly property color inkSoft: "#6f6050"
    readonly property color lacquer: "#9c2a21"
    readonly property color lacquerDark: "#5f1814"
    readonly property color gold: "#c39a48"
    readonly property color goldLight: "#f0d9a0"
    readonly property color jade: "#3f7566"
    readonly property color night: "#14100e"
    readonly property color scrim: "#a81d130f"

    readonly property int small: 28
    readonly property int chronicle: 31 // fits the chronicle's lines of 40
    readonly property int body: 36
    readonly property int large: 44
    readonly property int title: 56

    readonly property int touch: 96 // the least height of something to press
    readonly property int gap: 16
    readonly property int margin: 24

    readonly property int topBar: 390
    readonly property int bottomBar: 150
    readonly property int fullRow: 1032 // the width of a row that spans the screen
    readonly property int feedRow: 580 // the width of a row of the feed,
    readonly property int pendingRow: 428 // of the pending list,
    readonly property int pageRow: 490 // and of a column of a character's chronicle

    function faded(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }
}
