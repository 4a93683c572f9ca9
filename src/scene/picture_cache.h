#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace tozaro {

/// An SVG file at one size in pixels. Whichever thread comes to it first paints it.
class Raster {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    /// Called on the painting thread as a raster begins to be painted.
    using Gate = std::function<void(const Raster&)>;

    Raster(QString source, QSize size) : source_(std::move(source)), size_(size) {}

    /// Does nothing if the painting has begun already.
    void paint(const Gate& gate = {});
    /// Waits, if another thread is still painting it.
    const QImage& image();
    /// The image, if it is painted by `deadline`; otherwise null.
    const QImage* imageBy(Deadline deadline);
    [[nodiscard]] bool isPainted() const { return painted_.test(); }
    [[nodiscard]] const QString& source() const { return source_; }
    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] qint64 area() const { return qint64{size_.width()} * size_.height(); }

private:
    QString source_;
    QSize size_;
    std::atomic_flag begun_;
    std::atomic_flag painted_;
    std::promise<QImage> promise_;
    std::shared_future<QImage> image_ = promise_.get_future();
};

/// Has each raster painted once, off the event thread, and keeps some for a later screen. A frame
/// waits for the rasters that it shows no longer than `longestWait` in all; one that is painted
/// later is announced by `painted`, on the event thread.
class PictureCache : public QObject {
    Q_OBJECT

public:
    enum class Need { later, next_frame };

    /// Half a frame.
    static constexpr std::chrono::milliseconds usual_wait{16};

    PictureCache();
    ~PictureCache() override;

    std::shared_ptr<Raster> find(const QString& source, QSize size, Need need);
    /// How many pixels may be kept that no picture uses.
    void setSpareArea(qint64 area) { spare_area_ = area; }

    /// A frame begins: from now on it waits for rasters until `frameDeadline`.
    void beginFrame() { frame_deadline_ = std::chrono::steady_clock::now() + longest_wait_; }
    /// A test on a clock of its own, which keeps no frame rate, may have each frame wait longer.
    void setLongestWait(std::chrono::milliseconds wait) { longest_wait_ = wait; }
    [[nodiscard]] Raster::Deadline frameDeadline() const { return frame_deadline_; }

    /// Whether a raster that is kept is still being painted.
    [[nodiscard]] bool isPainting() const;
    /// Waits until every raster that is kept is painted, then tells of it.
    void finishPainting();
    /// For a test that makes painting slow.
    void setGate(Raster::Gate gate);

signals:
    void painted();

private:
    struct Entry {
        std::shared_ptr<Raster> raster;
        quint64 last_use = 0;
    };
    /// What the painting threads share with the cache, which can go before they are done.
    class Courier;

    void dropOldestSpares();

    QHash<std::pair<QString, QSize>, Entry> entries_;
    quint64 uses_ = 0;
    qint64 spare_area_ = 0;
    std::chrono::milliseconds longest_wait_ = usual_wait;
    Raster::Deadline frame_deadline_;
    std::shared_ptr<Courier> courier_;
    /// Of its own: a frame that draws the stage stretched hands lines to Qt's shared threads, and
    /// waits for them.
    QThreadPool painters_;
};

} // namespace tozaro
