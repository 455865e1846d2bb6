#include "tools/checks/SoundCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace checks {
namespace {

using platform::Mixer;

constexpr int perSecond = Mixer::sampleRate * Mixer::channels;
/// Quieter than this, a sound is lost under the room's ambience.
constexpr float faint = 0.03F;
/// A step this large between neighbouring samples, where the sound should be still, is heard as a click.
constexpr float jump = 0.03F;

std::vector<float> played(const std::shared_ptr<const platform::Module>& module, const platform::Sound& sound,
                          int repeats) {
    Mixer mixer;
    mixer.start(platform::Channel{1}, {module, &sound}, {.repeats = repeats});
    std::vector<float> all;
    for (std::vector<float> buffer(4410); !mixer.isSilent(); all.insert(all.end(), buffer.begin(), buffer.end()))
        mixer.mix(buffer);
    return all;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest step from one sample of a channel to its next, over the given samples.
float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = Mixer::channels; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - Mixer::channels]));
    return largest;
}

/// Whether a step stands out from the steps around it: a click, which the ear hears even under noise.
bool standsOut(float step, float around) {
    return step > jump && step > 2 * around;
}

}  // namespace

std::set<std::string> checkSounds(const std::shared_ptr<const platform::Module>& module, std::string_view looping) {
    std::set<std::string> faults;
    for (const auto& [key, sound] : module->sounds) {
        const std::string& name = key;  // a lambda may not take a structured binding in every compiler
        const bool loops = name == looping;
        const std::vector<float> samples = played(module, sound, loops ? 2 : 1);
        const auto fault = [&](std::string_view what) { faults.insert(fmt::format("sound {} {}", name, what)); };
        if (samples.size() < perSecond / 50) {
            fault("cannot be decoded, or is over at once");
            continue;
        }
        const float peak = peakOf(samples);
        if (peak < faint) fault(fmt::format("can hardly be heard (peak {:.3f})", peak));
        if (peak >= 1) fault("clips");
        // The mixer pads its last buffer with silence, so the sound's own end is found by its length.
        const auto length =
            std::min(samples.size() / (loops ? 2 : 1),
                     static_cast<std::size_t>(sound.seconds * perSecond) / Mixer::channels * Mixer::channels);
        const std::span<const float> all(samples);
        // Two milliseconds either side of where the sound starts, ends, or comes round again.
        constexpr std::size_t edge = perSecond / 500;
        if (loops) {
            const float step = largestStep(all.subspan(length - Mixer::channels, 2 * Mixer::channels));
            const float around =
                std::max(largestStep(all.subspan(length - edge, edge)), largestStep(all.subspan(length, edge)));
            if (standsOut(step, around)) fault("clicks where it comes round again");
        } else {
            if (standsOut(std::max(std::abs(samples[0]), std::abs(samples[1])), largestStep(all.first(edge))))
                fault("starts with a click");
            if (peakOf(all.subspan(length - 4 * Mixer::channels, 4 * Mixer::channels)) > jump)
                fault("is cut off, and ends with a click");
        }
    }
    return faults;
}

}  // namespace checks
