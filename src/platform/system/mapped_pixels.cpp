/*
 * Makes an image whose pixels lie in a memory mapping of their own, which Qt unmaps through the
 * cleanup function when the last image sharing them goes.
 */
#include "platform/pixels.h"

#include <memory>

#include <sys/mman.h>

namespace tozaro {
namespace {

constexpr auto raster_format = QImage::Format_ARGB32_Premultiplied;

struct Mapping {
    void* start;
    std::size_t length;

    static void unmap(void* info) {
        const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
        munmap(mapping->start, mapping->length);
    }
};

} // namespace

QImage imageOfItsOwn(QSize size) {
    // Four bytes to a pixel, so a width of 100 gives lines of 400 bytes.
    const qsizetype line = qsizetype{size.width()} * 4;
    const auto length = static_cast<std::size_t>(line) * size.height();
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // An empty size ends here too, since mmap refuses a length of zero.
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

} // namespace tozaro
