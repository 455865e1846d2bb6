// Mixes the playing sounds into one stereo stream, decoding each as it goes so that starting one costs nothing.
// The sound device owns it and keeps its thread and the game's apart.
#pragma once

#include <span>

#include "platform/Audio.h"

namespace platform {

class Mixer {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    Mixer();
    ~Mixer();

    /// A sound that cannot be decoded is silent.
    void start(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options);
    void stop(Channel channel);
    bool isSilent() const { return voices_.empty(); }
    /// Fills the buffer with interleaved samples.
    void mix(std::span<float> out);

private:
    class Voice;

    std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace platform
