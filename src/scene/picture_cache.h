#pragma once

#include <QHash>
#include <QImage>

#include <atomic>
#include <future>
#include <memory>

namespace tozaro {

/// An SVG file at one size in pixels. Whichever thread comes to it first paints it.
class Raster {
public:
    Raster(QString source, QSize size) : source_(std::move(source)), size_(size) {}

    /// Does nothing if the painting has begun already.
    void paint();
    /// Waits, if another thread is still painting it.
    const QImage& image();
    [[nodiscard]] qint64 area() const { return qint64{size_.width()} * size_.height(); }

private:
    QString source_;
    QSize size_;
    std::atomic_flag begun_;
    std::promise<QImage> promise_;
    std::shared_future<QImage> image_ = promise_.get_future();
};

/// Has each raster painted once, off the event thread, and keeps some for a later screen.
class PictureCache {
public:
    enum class Need { later, next_frame };

    std::shared_ptr<Raster> find(const QString& source, QSize size, Need need);
    /// How many pixels may be kept that no picture uses.
    void setSpareArea(qint64 area) { spare_area_ = area; }

private:
    struct Entry {
        std::shared_ptr<Raster> raster;
        quint64 last_use = 0;
    };

    void dropOldestSpares();

    QHash<std::pair<QString, QSize>, Entry> entries_;
    quint64 uses_ = 0;
    qint64 spare_area_ = 0;
};

} // namespace tozaro
