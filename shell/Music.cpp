/*
 * Plays one background loop on a remembered channel and restarts it whenever asked.
 */
#include "shell/Music.h"

#include <limits>

namespace shell {

void Music::soundcontinueFun() {
    // Without this, a second call would lay another loop over the first.
    context_.audio.stop(b1_);
    if (muteVar_ || !context_.shows(screen::game)) return;
    b1_ = context_.audio.play(context_.main, "bgSound", {.repeats = std::numeric_limits<std::int32_t>::max()});
}

void Music::setMuted(bool muted) {
    muteVar_ = muted;
    if (muted) context_.audio.stopAll();
    soundcontinueFun();
}

}  // namespace shell
