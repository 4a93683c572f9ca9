// Art that holds nothing the code asks for, and so exists only while it can be seen.
// Use: WhileShown { sourceComponent: Picture { ... } }.
import QtQuick

Loader {
    active: visible
}
