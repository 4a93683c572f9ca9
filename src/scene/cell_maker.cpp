/*
 * Builds a grid of cells in C++ once QML has set the block's properties, then lays one repaint
 * area over them and announces the list.
 */
#include "scene/cell_maker.h"

#include "scene/repaint_area.h"

namespace tozaro {

BetCell::BetCell(QQuickItem* parent) : Clip(parent) {
    setFrames(3);
    setTouchable(true);
}

void CellMaker::componentComplete() {
    QQuickItem::componentComplete();
    const int count = columns_ * rows_;
    for (int index = 0; index < count; ++index) {
        auto* cell = new BetCell(this);
        cell->setObjectName(stem_ + QString::number(index));
        const int row = index / columns_;
        // With 10 columns and cells of 38 x 40, index 23 is column 3 of row 2, at (114, 80).
        cell->setPosition(QPoint(index % columns_ * cell_width_, row * cell_height_));
        cell->setSize(QSizeF(cell_width_, cell_height_));
        cells_.push_back(QVariant::fromValue(cell));
    }
    // Made after the cells, because later siblings stack above earlier ones.
    auto* all_cells = new RepaintArea(this);
    all_cells->setObjectName("all_cells");
    all_cells->setSize(size());
    connect(this, &QQuickItem::widthChanged, all_cells,
            [this, all_cells] { all_cells->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, all_cells,
            [this, all_cells] { all_cells->setHeight(height()); });
    emit cellsChanged();
}

} // namespace tozaro
