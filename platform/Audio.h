// Plays the sounds of a module's library on channels, and knows which of them still sound.
// The application owns it; without a SoundOutput the game runs silent.
#pragma once

#include <memory>

#include "platform/Clip.h"

namespace platform {

enum class Channel : std::uint64_t { silent };

struct SoundOptions {
    Time offset{};  ///< where the first pass starts
    int repeats = 1;
    float volume = 1;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void start(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options) = 0;
    virtual void stop(Channel channel) = 0;
};

class Audio {
public:
    Audio(const Stage& stage, SoundOutput* output) : stage_(stage), output_(output) {}

    /// Plays a sound of the clip's module on a new channel. Throws if the library has none of that name.
    Channel play(const Clip& owner, const std::string& name, const SoundOptions& options = {});
    void stop(Channel channel);
    void stopAll();
    int channelsPlaying(std::string_view name) const;

private:
    struct Playing {
        Channel channel;
        std::string name;
        Time end;
    };

    void stopIf(const std::function<bool(const Playing&)>& test);

    const Stage& stage_;
    SoundOutput* output_;
    std::vector<Playing> playing_;
    std::uint64_t channelsUsed_ = 0;
};

}  // namespace platform
