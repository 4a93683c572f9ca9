#include "platform/system/system_platform.h"

#include <QRandomGenerator>
#include <QStandardPaths>

namespace tozaro {

SystemPlatform::SystemPlatform(QWindow& window)
    : stores_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tozaro"),
      device_(window, scheduler_), random_(QRandomGenerator::system()->generate64()) {}

} // namespace tozaro
