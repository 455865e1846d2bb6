// The shell's background loop and its mute switch. The loop plays only on the game screen. Main owns it.
#pragma once

#include "shell/Context.h"

namespace shell {

class Music {
public:
    explicit Music(Context& context) : context_(context) {}

    /// Starts the loop from its beginning, if the game screen shows and the shell is not muted.
    void soundcontinueFun();
    /// Muting silences everything, a level's own sounds too.
    void setMuted(bool muted);
    bool isMuted() const { return muteVar_; }

private:
    Context& context_;
    platform::Channel b1_ = platform::Channel::silent;
    bool muteVar_ = false;
};

}  // namespace shell
