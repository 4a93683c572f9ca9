/*
 * Ties a playback and its timed end to one handle: dropping it stops the sound and cancels
 * `ended`.
 */
#include "platform/sound.h"

namespace tozaro {

Handle Sounds::playChannel(const Sound& sound, int loops, Task ended) {
    const int playback = speaker_.play(sound, loops);
    // Shared because a `std::function` must be copyable and a `Handle` is not.
    const auto end = std::make_shared<Handle>();
    if (ended)
        *end = scheduler_.after(speaker_.length(sound) * loops, std::move(ended));
    return Handle([this, playback, end] { speaker_.stop(playback); });
}

} // namespace tozaro
