/*
 * Adds up the playing voices into a stereo buffer of floats. start opens a Voice, which reads its
 * Ogg Vorbis data from memory through callbacks, and mix lets the voices decode just enough to
 * fill the buffer. A voice counts down its passes; at zero it has ended, and mix drops it after
 * that round.
 */
#include "platform/audio/Mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {

class Mixer::Voice {
public:
    Voice(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options)
        : channel_(channel), sound_(std::move(sound)), volume_(options.volume), passesLeft_(options.repeats) {
        // The decoder gets `this` as its source, so a Voice must stay at one address. There is no
        // close callback, as the bytes belong to sound_.
        open_ = ov_open_callbacks(this, &file_, nullptr, 0, {read, seek, nullptr, tell}) == 0;
        // ov_time_seek takes seconds, so an offset of 1500 becomes 1.5. A failed open or seek
        // leaves no passes, and the voice is dropped at the next mix.
        if (!open_ || ov_time_seek(&file_, options.offset.count() / 1000) != 0) passesLeft_ = 0;
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        if (open_) ov_clear(&file_);
    }

    Channel channel() const { return channel_; }
    bool hasEnded() const { return passesLeft_ <= 0; }

    void addTo(std::span<float> out) {
        bool justRewound = false;
        while (out.size() >= channels && !hasEnded()) {
            float** samples = nullptr;
            const long count = ov_read_float(&file_, &samples, static_cast<int>(out.size() / channels), nullptr);
            if (count <= 0) {
                // A count of 0 is the end of the stream and costs one pass; a negative one is an
                // error and ends the voice. An end straight after a rewind means there is nothing
                // to play, so the loop stops instead of spinning through the passes.
                const bool sound = count == 0 && !justRewound && ov_pcm_seek(&file_, 0) == 0;
                passesLeft_ = sound ? passesLeft_ - 1 : 0;
                justRewound = true;
                continue;
            }
            justRewound = false;
            const int lastSide = ov_info(&file_, -1)->channels - 1;
            for (long i = 0; i < count * channels; ++i) {
                // Output is interleaved while the decoder keeps a row per channel: i = 5 takes
                // frame 2 of side 1. For a mono sound lastSide is 0, so both sides get the same
                // row.
                out[i] += samples[std::min<long>(i % channels, lastSide)][i / channels] * volume_;
            }
            out = out.subspan(count * channels);
        }
    }

private:
    static std::size_t read(void* to, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Voice*>(source);
        count = std::min(count, (self.sound_->vorbis.size() - self.position_) / size);
        std::copy_n(self.sound_->vorbis.data() + self.position_, count * size, static_cast<std::uint8_t*>(to));
        self.position_ += count * size;
        return count;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Voice*>(source);
        const auto size = static_cast<ogg_int64_t>(self.sound_->vorbis.size());
        if (whence != SEEK_SET) offset += whence == SEEK_END ? size : static_cast<ogg_int64_t>(self.position_);
        // Standing at the very end is allowed, going past it is not. So position_ stays within the
        // size, and the subtraction in read cannot wrap.
        if (offset < 0 || offset > size) return -1;
        self.position_ = offset;
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<Voice*>(source)->position_); }

    Channel channel_;
    std::shared_ptr<const Sound> sound_;
    float volume_;
    int passesLeft_;
    std::size_t position_ = 0;
    OggVorbis_File file_{};
    bool open_ = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::start(Channel channel, std::shared_ptr<const Sound> sound, const SoundOptions& options) {
    voices_.push_back(std::make_unique<Voice>(channel, std::move(sound), options));
}

void Mixer::stop(Channel channel) {
    std::erase_if(voices_, [&](const auto& voice) { return voice->channel() == channel; });
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.F);
    for (const auto& voice : voices_) voice->addTo(out);
    std::erase_if(voices_, [](const auto& voice) { return voice->hasEnded(); });
    // Clamped after the whole sum, not per voice: 0.8 and 0.7 make 1.5, which becomes 1.
    for (float& sample : out) sample = std::clamp(sample, -1.F, 1.F);
}

}  // namespace platform
