// The tutorial's page on the two columns and the tabs.
import QtQuick
import Kit

Tutorial { lit: Qt.rect(0, Theme.topBar, 1080, height - Theme.topBar); textTop: Theme.topBar + 130 }
