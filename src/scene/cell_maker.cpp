#include "scene/cell_maker.h"

#include <utility>

namespace tozaro {

BetCell::BetCell(QQuickItem* parent) : Clip(parent) {
    setProperty("frames", 3);
    setProperty("touchable", true);
}

void CellMaker::componentComplete() {
    QQuickItem::componentComplete();
    const int count = columns_ * rows_;
    // A block of more than ten has two digits in each label.
    const bool two_digits = count > 10;
    QQuickItem* before = this;
    for (int index = 0; index < count; ++index) {
        // Beside the maker, so that they stand where it stands among the block's items.
        auto* cell = new BetCell(parentItem());
        cell->stackAfter(std::exchange(before, cell));
        cell->setObjectName(stem_ + QString::number(index));
        const int row = index / columns_;
        cell->setPosition(QPoint(index % columns_ * cell_width_, row * cell_height_));
        cell->setSize(QSizeF(cell_width_, cell_height_));
        cell->setProperty("string_no", label_prefix_ + (two_digits && index < 10 ? "0" : "") +
                                           QString::number(index));
        cells_.push_back(QVariant::fromValue(cell));
    }
    emit cellsChanged();
}

} // namespace tozaro
