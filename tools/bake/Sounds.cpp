/*
 * Turns a score into a compressed sound of a set loudness. makeSound() checks the definition and
 * asks the cache for the result, handing it render() to call for the work. render() passes the
 * data through one temporary folder: csound writes raw floats, these are folded into a loop and
 * levelled in memory, and oggenc packs them as 16-bit samples.
 */
#include "tools/bake/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/Mixer.h"
#include "platform/os/Process.h"

namespace bake {
namespace {

using platform::Mixer;

constexpr int samplesPerSecond = Mixer::sampleRate * Mixer::channels;

void run(const std::vector<std::string>& command, const Path& score) {
    const platform::ProgramResult result = platform::runProgram(command);
    // csound can drop a note and still end well, which would leave a sound with a gap, so its
    // message counts as a failure too.
    const bool skippedNotes = result.output.find("note deleted") != std::string::npos;
    if (!result.succeeded || skippedNotes)
        throw SourceError(score.string() + ":1", command[0] + " says:\n" + result.output);
}

platform::Sound render(const Path& orchestra, const Path& score, float loop, float peak) {
    const platform::TemporaryFolder folder;
    const Path raw = folder.path() / "samples";
    run({"csound", "--nodisplays", "--messagelevel=0", "--format=raw:float", "--output=" + raw.string(), orchestra,
         score},
        score);
    const platform::Bytes bytes = platform::readBytes(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));

    // What rings on after a loop's end is added to its beginning, where it will be heard on every pass but the first.
    if (const auto length = static_cast<std::size_t>(loop * Mixer::sampleRate) * Mixer::channels; length > 0) {
        // With a length of 4 and 10 samples, samples 4 and 8 are added to sample 0, and 5 and 9 to
        // sample 1. The length is a whole number of frames, so the channels stay apart.
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        // Cuts off the tail just added, or pads a score shorter than its loop with silence.
        samples.resize(length);
    }
    // Measured after the folding, since the added tail can make the beginning louder than before.
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (!(loudest > 0)) throw SourceError(score.string() + ":1", "the score is silent");

    std::vector<std::int16_t> levelled(samples.size());
    // The loudest sample lands on the peak: with a peak of 0.4 it becomes 13107, or -13107.
    std::ranges::transform(samples, levelled.begin(),
                           [&](float sample) { return std::lround(sample / loudest * peak * 32767); });
    platform::replaceFile(raw, std::string_view(reinterpret_cast<const char*>(levelled.data()), levelled.size() * 2));
    const Path packed = folder.path() / "sound.ogg";
    // The fixed serial number replaces the random one that oggenc would choose, which would make
    // the same score give different bytes.
    run({"oggenc", "--quiet", "--raw", "--quality=0", "--serial=1", "--output=" + packed.string(), raw}, score);
    return {static_cast<double>(samples.size()) / samplesPerSecond, platform::readBytes(packed)};
}

}  // namespace

platform::Sound makeSound(const Value& definition, const Sources& sources, const Cache& cache) {
    definition.allowOnly({"score", "loop", "peak"});
    const Path& orchestra = sources.file("instruments.orc", definition);
    const Path& score = sources.file(definition["score"].text() + ".sco", definition);
    const float loop = definition.number("loop", 0);
    const float peak = definition["peak"].number();
    if (peak <= 0 || peak > 0.45F)
        definition.fail("a peak lies between 0 and 0.45, so that two sounds at once cannot clip");
    // The key holds the text of both files and not their names, so an edit to either leads to a
    // new sound.
    return cache.sound(fmt::format("{} {} {} {}", platform::readText(orchestra), platform::readText(score), loop, peak),
                       [&] { return render(orchestra, score, loop, peak); });
}

}  // namespace bake
