#pragma once

#include <QQuickItem>

#include <memory>

namespace tozaro {

class Display;
class Raster;

/// An SVG drawn once at the size it has in the window's device pixels; pictures of one source and
/// size share it. It is painted in the background, even while it is hidden. A frame that shows it
/// waits a little for it; if it is not painted by then, the picture keeps what it showed before,
/// stretched, or shows nothing at first, and is drawn again once it is painted. Move or scale it,
/// never resize.
/// Use: Picture { width: 40; height: 40; source: Theme.art("coin") }
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ WRITE setSource NOTIFY sourceChanged)
    /// How many device pixels it is painted with each way.
    Q_PROPERTY(QSize pixelSize READ pixelSize NOTIFY pixelSizeChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    void setSource(const QString& source);
    [[nodiscard]] QSize pixelSize() const { return pixel_size_; }
    /// Whether what it is to show is painted.
    [[nodiscard]] bool isPainted() const;

signals:
    void sourceChanged();
    void pixelSizeChanged();
    /// What it is to show, which was still being painted, is painted.
    void painted();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override { findRaster(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void findRasterSoon();
    void findRaster();
    void awaitRaster();

    QString source_;
    QSize pixel_size_;
    Display* display_ = nullptr;
    std::shared_ptr<Raster> raster_;
    /// What its node shows.
    std::shared_ptr<Raster> shown_;
    QMetaObject::Connection awaiting_;
    bool waits_to_be_shown_ = false;
};

} // namespace tozaro
