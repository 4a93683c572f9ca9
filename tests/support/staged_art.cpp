#include "support/staged_art.h"

#include <QQmlComponent>
#include <gtest/gtest.h>

namespace tozaro::test {

StagedArt::StagedArt(const char* art, QSize size) {
    window.resize(size);
    engine.addImportPath("qrc:/");
    QQmlComponent component(&engine);
    component.setData(art, QUrl());
    item.reset(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(item) << component.errorString().toStdString();
    item->setParentItem(stage.root().item());
    window.show();
}

} // namespace tozaro::test
