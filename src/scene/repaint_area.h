#pragma once

#include <QQuickItem>

namespace tozaro {

/// Draws nothing, but has all of its box drawn again whenever `frame` changes or it is told to. The
/// software renderer cuts every object to the outline of what has changed, so one box costs it far
/// less than the ragged outline of many small things that move. Use: RepaintArea { anchors.fill:
/// parent; frame: shower.frame }
class RepaintArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int frame MEMBER frame_ NOTIFY frameChanged)

public:
    explicit RepaintArea(QQuickItem* parent = nullptr);

    /// Has all of its box drawn again at the next frame.
    void repaint() { update(); }

signals:
    void frameChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    int frame_ = 1;
};

} // namespace tozaro
