// A box ruled on the felt. It reaches one pixel beyond `box`, so that neighbours share their line.
import QtQuick

Rectangle {
    required property rect box

    x: box.x - 1
    y: box.y - 1
    width: box.width + 2
    height: box.height + 2
    color: "#22000000"
    border.width: 2
}
