// The loudspeaker. Opening it can take a while, so that is a step of its own, made once the window shows something.
#pragma once

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform {

class SoundDevice : public SoundOutput {
public:
    SoundDevice();
    ~SoundDevice() override;

    /// Without a device it says so once, and the game runs silent.
    void open(const Log& log);
    void start(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options) override;
    void stop(Channel channel) override;

private:
    struct Implementation;

    std::unique_ptr<Implementation> implementation_;
};

}  // namespace platform
