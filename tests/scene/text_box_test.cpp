// A label holds no more of a text than its box can show, and looks just as it would holding all.

#include "support/long_texts.h"
#include "support/printers.h"
#include "support/staged_art.h"

#include <QImage>
#include <gmock/gmock.h>

namespace tozaro::test {
namespace {

// The kinds of label that show the server's texts.
constexpr auto art = R"(
import QtQuick
import Tozaro
Item {
    FitLabel { objectName: "message"; width: 352; height: 70; wrapMode: Text.Wrap }
    FitLabel {
        objectName: "notice"; y: 80; width: 460; height: 90; wrapMode: Text.Wrap; lineHeight: 1.2
        font.pixelSize: 20
    }
    FitLabel {
        objectName: "cell"; y: 180; width: 122; height: 50; leftPadding: 12; rightPadding: 5
        font.family: Theme.narrowFont; font.bold: true
    }
    FitLabel {
        objectName: "heading"; y: 240; width: 256; height: 46; font.family: Theme.displayFont
        font.pixelSize: Theme.titleSize
    }
    FitLabel {
        objectName: "two_lines"; y: 300; width: 200; height: 200; wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    Label { objectName: "fixed"; y: 510; width: 300; height: 40; elide: Text.ElideRight }
    Label { objectName: "free"; y: 560; font.pixelSize: 12 }
}
)";

const QStringList boxed{"message", "notice", "cell", "heading", "two_lines", "fixed"};
/// With "free", which takes the size of its text.
const QStringList labels = boxed + QStringList{"free"};

QString repeated(const QString& piece, qsizetype size) {
    QString text;
    while (text.size() < size)
        text += piece;
    return text;
}

class Labels : public testing::Test, protected StagedArt {
protected:
    Labels() : StagedArt(art, Stage::size) {}

    Object operator[](const QString& name) { return stage.root()[name]; }

    /// The label as it is drawn.
    QImage picture(const QString& name) {
        const QRect box = (*this)[name].boundsIn(stage.root()).toAlignedRect();
        return window.grabWindow().copy(box & QRect(QPoint(), Stage::size));
    }
};

TEST_F(Labels, ATextThatMayFitIsHeldAsItCame) {
    const QString texts[] = {
        "",
        "Invalid Username or Password",
        "<b>No</b> &amp; <i>markup</i>",
        "Two\nlines",
        QString::fromUtf8("Spieler Ærøskøbing 😀 \u0915\u094D\u0937"),
    };
    for (const QString& text : texts) {
        for (const QString& name : labels) {
            SCOPED_TRACE(name.toStdString() + ": " + text.toStdString());
            (*this)[name].setText(text);
            EXPECT_EQ((*this)[name].text(), text);
        }
    }
}

TEST_F(Labels, TheLongestTextThatALabelShowsWholeIsHeldWhole) {
    const QString words = repeated("Refused ", 4000);
    for (const QString& name : boxed) {
        SCOPED_TRACE(name.toStdString());
        const Object label = (*this)[name];
        const auto truncated = [&label, &words](qsizetype size) {
            label.set("text", words.left(size));
            return label.get("truncated").toBool();
        };
        qsizetype whole = 0;
        qsizetype cut = words.size();
        while (cut - whole > 1) {
            const qsizetype middle = (whole + cut) / 2;
            (truncated(middle) ? cut : whole) = middle;
        }
        label.setText(words.left(whole));
        EXPECT_EQ(label.text(), words.left(whole));
    }
}

/// The box of a label; one that takes the size of its text has the stage.
QSizeF boxOf(const Object& label) {
    return label.get("objectName") == "free" ? QSizeF(Stage::size) : label.item()->size();
}

TEST_F(Labels, ALongTextIsHeldCutWithAnEllipsisWhereItLeavesTheBox) {
    const struct {
        QString text;
        /// No letter of it is narrower, in pixels at 8 pixels.
        double narrowest;
    } cases[] = {
        {megabyteOfWords(), 1.8},
        {repeated("W", 1 << 20), 5},
        {repeated("line\n", 1 << 20), 0.8},
        {repeated(QString::fromUtf8("😀"), 1 << 20), 0.8},
        // Letters that take no room are taken to be a tenth of their size wide.
        {repeated(QString(QChar(0x200B)), 1 << 20), 0.8},
        // And marks that all sit on one letter.
        {"e" + repeated(QString(QChar(0x0301)), 1 << 20), 0.8},
    };
    for (const auto& [text, narrowest] : cases) {
        for (const QString& name : labels) {
            SCOPED_TRACE(name.toStdString() + ": " + text.left(10).toStdString());
            const Object label = (*this)[name];
            label.setText(text);
            const QString held = label.text();
            ASSERT_TRUE(held.endsWith(QChar(0x2026)));
            EXPECT_TRUE(text.startsWith(held.chopped(1)));
            EXPECT_FALSE(held.chopped(1).back().isHighSurrogate());
            EXPECT_LE(held.size(), mostShown(boxOf(label), narrowest));
        }
    }
}

TEST_F(Labels, ACutTextLooksAsAllOfItWould) {
    // Long enough to leave each box, short enough to be laid out whole in this test.
    const QString texts[] = {repeated("Refused ", 3000), repeated("W", 3000),
                             repeated("line\n", 600)};
    for (const QString& text : texts) {
        for (const QString& name : labels) {
            SCOPED_TRACE(name.toStdString() + ": " + text.left(10).toStdString());
            const Object label = (*this)[name];
            label.set("text", text);
            const QImage whole = picture(name);
            label.setText(text);
            ASSERT_NE(label.text(), text);
            EXPECT_EQ(picture(name), whole);
        }
    }
}

// A cell of a list, whose text the art binds, beside one that is given its text.
constexpr auto bound_art = R"(
import QtQuick
import Tozaro
import Tozaro.Scene
Item {
    id: row
    property string entry
    property int columnWidth: 122
    component Cell: FitLabel {
        height: 50; leftPadding: 12; font.family: Theme.narrowFont; font.bold: true
    }
    // Its width is bound after its text, as a list row's may be.
    Cell { objectName: "bound"; FittedText.text: row.entry; width: row.columnWidth }
    Cell { objectName: "given"; y: 60; width: row.columnWidth }
}
)";

TEST(BoundLabels, HoldTheirTextCutAsAGivenTextIsAndCutItAgainWhenTheirBoxChanges) {
    StagedArt cells(bound_art, Stage::size);
    const Object root = cells.stage.root();
    const QString text = megabyteOfWords();
    cells.item->setProperty("entry", text);
    for (const int width : {122, 300, 60}) {
        SCOPED_TRACE(width);
        cells.item->setProperty("columnWidth", width);
        root["given"].setText(text);
        EXPECT_NE(root["bound"].text(), text);
        EXPECT_EQ(root["bound"].text(), root["given"].text());
    }
    cells.item->setProperty("entry", "Short");
    EXPECT_EQ(root["bound"].text(), "Short");
}

} // namespace
} // namespace tozaro::test
