#pragma once

#include "support/terminal.h"

#include <QSizeF>

// A server may send a text of any length into any label. These tell whether a label holds no more
// of it than its box can show, as the labels of this terminal shrink to 8 pixels at the least.
namespace tozaro::test {

/// A megabyte of words: more than any box shows.
QString megabyteOfWords();
/// The most letters that a box shows at 8 pixels, were none narrower than `narrowest` pixels and
/// each line 9 high, and one line more.
qsizetype mostShown(QSizeF box, double narrowest);
/// `label` holds the start of `sent` and an ellipsis, and no more than its box shows of ordinary
/// words: at 8 pixels, no letter of the house fonts is narrower than 1.8 pixels.
void expectHeldCut(const Object& label, const QString& sent);
/// Every text of the stage, shown or not, holds no more than its box could show at 8 pixels, were
/// each letter a tenth of that wide.
void expectEveryTextWithinItsBox(Terminal& t);

} // namespace tozaro::test
