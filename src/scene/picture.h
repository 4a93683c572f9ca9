#pragma once

#include <QQuickItem>

#include <memory>

namespace tozaro {

class Display;
class Raster;

/// An SVG drawn once at the size it has in the window; pictures of one source and size share it.
/// It is painted in the background, even while it is hidden, and a frame that shows it waits for
/// it. Move or scale it, never resize.
/// Use: Picture { width: 40; height: 40; source: Theme.art("coin") }
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ WRITE setSource NOTIFY sourceChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void setSource(const QString& source);

signals:
    void sourceChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override { findRaster(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void findRasterSoon();
    void findRaster();

    QString source_;
    Display* display_ = nullptr;
    std::shared_ptr<Raster> raster_;
    bool waits_to_be_shown_ = false;
};

} // namespace tozaro
