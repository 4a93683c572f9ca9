#pragma once

#include <QImage>

namespace tozaro {

/// An image of premultiplied ARGB whose pixels come straight from the system and go back to it
/// whole when the last copy is dropped. Pixels from malloc stay in the arena of the thread that
/// asked for them, so pictures painted on a pool of threads would leave tens of megabytes behind
/// in a long run.
QImage imageOfItsOwn(QSize size);

} // namespace tozaro
