#include "scene/picture_cache.h"

#include "platform/pixels.h"

#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>

namespace tozaro {

void Raster::paint() {
    if (begun_.test_and_set())
        return;
    QImage image = imageOfItsOwn(size_);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QQmlFile::urlToLocalFileOrQrc(source_)).render(&painter);
    painter.end();
    promise_.set_value(std::move(image));
}

const QImage& Raster::image() {
    paint();
    return image_.get();
}

std::shared_ptr<Raster> PictureCache::find(const QString& source, QSize size, Need need) {
    Entry& entry = entries_[{source, size}];
    entry.last_use = ++uses_;
    if (entry.raster)
        return entry.raster;

    auto raster = entry.raster = std::make_shared<Raster>(source, size);
    // On any other pool, QPainter would hand each few lines of a gradient over to this one.
    QThreadPool::globalInstance()->start(
        [wanted = std::weak_ptr(raster)] {
            if (const auto alive = wanted.lock())
                alive->paint();
        },
        need == Need::next_frame ? 0 : -1);
    dropOldestSpares();
    return raster;
}

void PictureCache::dropOldestSpares() {
    std::vector<Entry*> spares;
    for (Entry& entry : entries_) {
        if (entry.raster.use_count() == 1)
            spares.push_back(&entry);
    }
    std::ranges::sort(spares, std::greater(), &Entry::last_use);
    qint64 area = 0;
    for (Entry* spare : spares) {
        area += spare->raster->area();
        if (area > spare_area_)
            spare->raster.reset();
    }
    entries_.removeIf([](const auto& entry) { return !entry->raster; });
}

} // namespace tozaro
