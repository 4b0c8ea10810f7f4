// The diagnostic line.
import QtQuick
import Kit

Label { width: parent.width; size: Theme.small; color: Theme.goldLight }
