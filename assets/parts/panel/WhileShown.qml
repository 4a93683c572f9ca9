// Art that holds nothing the code asks for, and so exists only while it can be seen.
// Use: WhileShown { Picture { ... } }. It is no Loader, since Qt 6.4's refuses bound components.
import QtQuick

Repeater {
    model: visible ? 1 : 0
}
