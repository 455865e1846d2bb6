/*
 * Plays the mixer's output through an SDL audio device. SDL pulls samples by calling fill on its
 * own thread, while start and stop change the same mixer from the caller's side, so all three take
 * the guard. If open gets no device, start discards its sounds.
 */
#include "platform/sdl/SoundDevice.h"

#include <mutex>

#include "platform/audio/Mixer.h"
#include "platform/sdl/QuietErrors.h"
#include "platform/sdl/Subsystem.h"

namespace platform {
struct SoundDevice::Implementation {
    std::mutex guard;
    Mixer mixer;
    std::optional<Subsystem> audio;
    SDL_AudioDeviceID device = 0;
    bool missing = false;

    // Closing the device ends the callbacks, so it must come before the members go: fill uses the
    // mixer and the guard, and the device needs its subsystem.
    ~Implementation() {
        if (device != 0) SDL_CloseAudioDevice(device);
    }

    static void fill(void* data, Uint8* buffer, int bytes) {
        auto& self = *static_cast<Implementation*>(data);
        const std::scoped_lock lock(self.guard);
        // SDL counts bytes and the mixer floats: 16384 bytes are 4096 samples.
        self.mixer.mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    bool open() {
        const QuietErrors quiet;
        const SDL_AudioSpec wanted{.freq = Mixer::sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = Mixer::channels,
                                   .samples = 2048,
                                   .callback = fill,
                                   .userdata = this};
        // No changes to the format are allowed, so SDL converts where the hardware differs and
        // fill can rely on floats.
        if (audio.emplace(SDL_INIT_AUDIO).isRunning()) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // SDL opens devices paused; fill is not called until this.
        if (device != 0) SDL_PauseAudioDevice(device, 0);
        missing = device == 0;
        return !missing;
    }
};

SoundDevice::SoundDevice() : implementation_(std::make_unique<Implementation>()) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::open(const Log& log) {
    if (!implementation_->open()) log.problem("there is no sound device; the game runs silent");
}

void SoundDevice::start(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options) {
    const std::scoped_lock lock(implementation_->guard);
    if (!implementation_->missing) implementation_->mixer.start(channel, std::move(sound), options);
}

void SoundDevice::stop(Channel channel) {
    const std::scoped_lock lock(implementation_->guard);
    implementation_->mixer.stop(channel);
}

}  // namespace platform
