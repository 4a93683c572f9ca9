#include "scene/picture_cache.h"

#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>

#include <sys/mman.h>

namespace tozaro {
namespace {

constexpr auto raster_format = QImage::Format_ARGB32_Premultiplied;

/// Pixels taken straight from the system, and given back whole when the last image that shares
/// them is dropped. From malloc, they would stay in the arena of the pool thread that painted them,
/// and with a dozen such threads a terminal that has shown a few hundred screens would keep tens of
/// megabytes that no picture uses.
struct Mapping {
    void* start;
    std::size_t length;

    static void unmap(void* info) {
        const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
        munmap(mapping->start, mapping->length);
    }
};

QImage mappedImage(QSize size) {
    const qsizetype line = qsizetype{size.width()} * 4;
    const auto length = static_cast<std::size_t>(line) * size.height();
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return {size, raster_format};
    return {static_cast<uchar*>(start),
            size.width(),
            size.height(),
            line,
            raster_format,
            &Mapping::unmap,
            new Mapping{start, length}};
}

} // namespace

void Raster::paint() {
    if (begun_.test_and_set())
        return;
    QImage image = mappedImage(size_);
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
