#pragma once

#include "platform/platform.h"
#include "platform/system/curl_http.h"
#include "platform/system/keyring_secrets.h"
#include "platform/system/linux_device.h"
#include "platform/system/mixer_speaker.h"
#include "platform/system/settings_stores.h"
#include "platform/system/system_clock.h"

namespace tozaro {

/// The real platform. Make it after the application and the window, and before whatever uses it:
/// as it goes, it runs the event loop briefly for the last requests and keyring changes.
class SystemPlatform {
public:
    explicit SystemPlatform(QWindow& window);

    Platform& platform() { return platform_; }

private:
    SystemClock clock_;
    Scheduler scheduler_{clock_};
    CurlHttp http_{scheduler_};
    MixerSpeaker speaker_;
    SettingsStores stores_;
    KeyringSecrets secrets_{scheduler_};
    LinuxDevice device_;
    Random random_;
    Platform platform_{scheduler_, http_, speaker_, stores_, secrets_, device_, random_};
};

} // namespace tozaro
