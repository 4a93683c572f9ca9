/*
 * Paints SVG files on a pool of threads and shares the images. `find` returns a raster at once and
 * queues its painting; the raster's promise hands the image to whoever waits. A queued task holds
 * its raster weakly and reports through the courier, so it depends on neither the raster nor the
 * cache staying alive.
 */
#include "scene/picture_cache.h"

#include "platform/pixels.h"

#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>

namespace tozaro {

void Raster::paint(const Gate& gate) {
    // Only the first caller gets past this, as the promise can be set just once.
    if (begun_.test_and_set())
        return;
    if (gate)
        gate(*this);
    QImage image = imageOfItsOwn(size_);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QQmlFile::urlToLocalFileOrQrc(source_)).render(&painter);
    painter.end();
    // The image is set before the flag, so once `isPainted` is true, `image` does not block.
    promise_.set_value(std::move(image));
    painted_.test_and_set();
}

const QImage& Raster::image() {
    paint();
    return image_.get();
}

const QImage* Raster::imageBy(Deadline deadline) {
    if (image_.wait_until(deadline) != std::future_status::ready)
        return nullptr;
    return &image_.get();
}

class PictureCache::Courier {
public:
    explicit Courier(PictureCache& cache) : cache_(&cache) {}

    void forget() {
        const std::scoped_lock lock(mutex_);
        cache_ = nullptr;
    }
    void setGate(Raster::Gate gate) {
        const std::scoped_lock lock(mutex_);
        gate_ = std::move(gate);
    }

    /// On a painting thread.
    void paint(Raster& raster) {
        Raster::Gate gate;
        {
            const std::scoped_lock lock(mutex_);
            gate = gate_;
        }
        // Runs without the lock, so that slow painting holds up neither `forget` nor other
        // painters.
        raster.paint(gate);
        // Held while posting, so that the cache cannot go between the test and the call.
        const std::scoped_lock lock(mutex_);
        if (cache_)
            QMetaObject::invokeMethod(cache_, &PictureCache::painted, Qt::QueuedConnection);
    }

private:
    std::mutex mutex_;
    PictureCache* cache_;
    Raster::Gate gate_;
};

PictureCache::PictureCache() : courier_(std::make_shared<Courier>(*this)) {}

PictureCache::~PictureCache() {
    courier_->forget();
    // Those being painted are waited for.
    painters_.clear();
}

std::shared_ptr<Raster> PictureCache::find(const QString& source, QSize size, Need need) {
    Entry& entry = entries_[{source, size}];
    entry.last_use = ++uses_;
    if (entry.raster)
        return entry.raster;

    // The local copy makes the use count 2, which keeps `dropOldestSpares` from taking the new
    // raster for a spare.
    auto raster = entry.raster = std::make_shared<Raster>(source, size);
    painters_.start(
        [wanted = std::weak_ptr(raster), courier = courier_] {
            if (const auto alive = wanted.lock())
                courier->paint(*alive);
        },
        need == Need::next_frame ? 0 : -1);
    dropOldestSpares();
    return raster;
}

bool PictureCache::isPainting() const {
    return std::ranges::any_of(entries_,
                               [](const Entry& entry) { return !entry.raster->isPainted(); });
}

void PictureCache::finishPainting() {
    if (!isPainting())
        return;
    for (const Entry& entry : entries_)
        entry.raster->image();
    emit painted();
}

void PictureCache::setGate(Raster::Gate gate) {
    courier_->setGate(std::move(gate));
}

void PictureCache::dropOldestSpares() {
    std::vector<Entry*> spares;
    for (Entry& entry : entries_) {
        // A count of 1 means that only the cache holds it.
        if (entry.raster.use_count() == 1)
            spares.push_back(&entry);
    }
    std::ranges::sort(spares, std::greater(), &Entry::last_use);
    qint64 area = 0;
    for (Entry* spare : spares) {
        // Newest first: with room for 15000 pixels and spares of 10000 each, the first stays, and
        // the second brings the sum to 20000 and goes, as do all after it.
        area += spare->raster->area();
        if (area > spare_area_)
            spare->raster.reset();
    }
    entries_.removeIf([](const auto& entry) { return !entry->raster; });
}

} // namespace tozaro
