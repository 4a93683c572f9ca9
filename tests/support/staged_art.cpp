/*
 * Builds a QML text into an item and hangs it under the stage's root, replacing the one before.
 */
#include "support/staged_art.h"

#include <QQmlComponent>
#include <gtest/gtest.h>

namespace tozaro::test {

StagedArt::StagedArt(const char* art, QSize size) {
    window.resize(size);
    engine.addImportPath("qrc:/");
    make(art);
    window.show();
}

void StagedArt::make(const char* art, bool visible) {
    QQmlComponent component(&engine);
    component.setData(art, QUrl());
    item.reset(qobject_cast<QQuickItem*>(component.create()));
    // On a QML error this leaves `make` early, with `item` null.
    ASSERT_TRUE(item) << component.errorString().toStdString();
    item->setVisible(visible);
    item->setParentItem(stage.root().item());
}

} // namespace tozaro::test
