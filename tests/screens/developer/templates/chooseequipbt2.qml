// What the stress test makes a thousand of.
import QtQuick
import Kit

Item {
    Button { objectName: "b0" }
}
