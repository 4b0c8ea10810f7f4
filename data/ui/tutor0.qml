// The tutorial's page on the top bar.
import QtQuick
import Kit

Tutorial { lit: Qt.rect(0, 0, 1080, Theme.topBar + 10); textTop: Theme.topBar + 60 }
