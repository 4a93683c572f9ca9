/*
 * Makes a text far too long for a label and checks, by letters counted against box sizes, that
 * labels hold only a cut of it.
 */
#include "support/long_texts.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tozaro::test {

QString megabyteOfWords() {
    const QString words = "Refused for now, please try again later ";
    QString text;
    text.reserve(1 << 20);
    // Whole phrases of 40 letters are added, so the text ends a little past the mark, at 1,048,600
    // letters.
    while (text.size() < (1 << 20))
        text += words;
    return text;
}

qsizetype mostShown(QSizeF box, double narrowest) {
    // A box 200 wide and 18 high, at 2 pixels a letter, gives 100 letters on 3 lines, plus one:
    // 301.
    return static_cast<qsizetype>(box.width() / narrowest * (box.height() / 9 + 1)) + 1;
}

void expectHeldCut(const Object& label, const QString& sent) {
    const QString held = label.text();
    const std::string name = label.item()->objectName().toStdString();
    ASSERT_TRUE(held.endsWith(QChar(0x2026))) << name << " holds " << held.size() << " letters";
    EXPECT_TRUE(sent.startsWith(held.chopped(1))) << name;
    EXPECT_LE(held.size(), mostShown(label.item()->size(), 1.8)) << name;
}

void expectEveryTextWithinItsBox(Terminal& t) {
    std::vector<QQuickItem*> next{t.window().contentItem()};
    while (!next.empty()) {
        QQuickItem* item = next.back();
        next.pop_back();
        // Hidden items are counted too, as nothing here asks for visibility.
        if (item->inherits("QQuickText")) {
            EXPECT_LE(item->property("text").toString().size(), mostShown(item->size(), 0.8))
                << item->objectName().toStdString();
        }
        const QList<QQuickItem*> children = item->childItems();
        next.insert(next.end(), children.begin(), children.end());
    }
}

} // namespace tozaro::test
