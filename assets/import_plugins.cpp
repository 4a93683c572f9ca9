// Nothing calls into the two QML modules by name, so the linker has to be told to keep them.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TozaroPlugin)
Q_IMPORT_QML_PLUGIN(Tozaro_ScenePlugin)
