#include "platform/system/system_platform.h"

#include <QRandomGenerator>
#include <QStandardPaths>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tozaro {

SystemPlatform::SystemPlatform(QWindow& window)
    : stores_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tozaro"),
      device_(window, scheduler_), random_(QRandomGenerator::system()->generate64()) {
#ifdef __GLIBC__
    // glibc gives each thread that allocates while the others are busy an arena of its own, and
    // keeps it, with whatever was freed in it, to the end. Qt's pool starts threads as the work
    // comes, so without a bound the arenas would add up with each busier moment of a long run.
    mallopt(M_ARENA_MAX, 4);
#endif
}

} // namespace tozaro
