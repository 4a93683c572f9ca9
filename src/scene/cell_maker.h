#pragma once

#include "scene/clip.h"

namespace tozaro {

/// A betting cell of a block: frame 1 is empty, 2 lit with its `stake`, 3 the result light. There
/// are over a thousand on one screen, so it draws nothing itself: a face that the block makes for
/// it while it shows does. Its label, `string_no`, is the game's to give.
class BetCell : public tozaro::Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString string_no MEMBER string_no_ NOTIFY string_noChanged)
    Q_PROPERTY(int stake MEMBER stake_ NOTIFY stakeChanged)
    /// Set when the cell is first to glow.
    Q_PROPERTY(bool hasGlow MEMBER has_glow_ NOTIFY hasGlowChanged)

public:
    explicit BetCell(QQuickItem* parent = nullptr);

signals:
    void string_noChanged();
    void stakeChanged();
    void hasGlowChanged();

private:
    QString string_no_;
    int stake_ = 0;
    bool has_glow_ = false;
};

/// A block of `columns` x `rows` cells, `stem` + 0, 1, ..., in rows from its top left, over its
/// other children, once its properties are set; over the cells, a `RepaintArea` named "all_cells"
/// as large as the block. Made from QML one by one, a thousand cells would keep a screen's entry
/// waiting for tens of milliseconds. Its properties are read once.
/// Use: CellMaker { stem: "point_"; columns: 10; rows: 10 }
class CellMaker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stem MEMBER stem_ NOTIFY layoutChanged)
    Q_PROPERTY(int columns MEMBER columns_ NOTIFY layoutChanged)
    Q_PROPERTY(int rows MEMBER rows_ NOTIFY layoutChanged)
    Q_PROPERTY(int cellWidth MEMBER cell_width_ NOTIFY layoutChanged)
    Q_PROPERTY(int cellHeight MEMBER cell_height_ NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)

public:
    explicit CellMaker(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    [[nodiscard]] const QVariantList& cells() const { return cells_; }

signals:
    void layoutChanged();
    void cellsChanged();

protected:
    void componentComplete() override;

private:
    QString stem_;
    int columns_ = 10;
    int rows_ = 1;
    int cell_width_ = 38;
    int cell_height_ = 40;
    QVariantList cells_;
};

} // namespace tozaro
