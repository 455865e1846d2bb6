/*
 * Checks module files, picture decoding, drawing and sound mixing. The format tests damage a small
 * module built by hand, first as a whole file and then in the sections inside it, where it must be
 * refused or else be playable. The drawing test compares a compositor that redraws only changes
 * with ones that start afresh. The mixing tests render sounds of the shell module to samples and
 * measure their length, peaks and joins.
 */
#include "Playing.h"
#include "platform/ModuleFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Codecs.h"
#include "tools/checks/SoundCheck.h"

namespace platform {
namespace {

// Holds a masked picture, digits, a looping clip with a label and a layer, and a sound, so that
// damage can strike each of these. It stays small because the first test reads the file twice for
// each of its bytes.
Module smallModule() {
    Module module{.pictures = {{.area = {0, 0, 4, 4}, .solid = {0, 0, 4, 4}, .mask = {0xF}}}};
    encodePicture(Bitmap(8, 8, 0x80402010), 80, module.pictures[0]);
    module.symbols = {{.picture = 0, .digits = std::vector(10, 0), .digitWidth = 4},
                      {.frames = 3,
                       .labels = {{"end", 3}},
                       .layers = {{"a", 0, 1, 2, {{}, {.position = {5, 5}}}}},
                       .playback = Playback::loop}};
    module.sounds["snd"] = {1, {1, 2, 3}};
    return module;
}

TEST(ModuleFormat, RefusesEveryTruncationAndEveryChangedByte) {
    const Bytes file = writeModule(smallModule());
    // Reading and writing again must give the same bytes, which shows that reading loses nothing.
    EXPECT_EQ(writeModule(readModule(file)), file);
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes changed = file;
        // Flips a single bit, the least damage a byte can take. The cut below keeps the bytes
        // before this one, so the first round reads an empty file.
        changed[at] ^= 0x10;
        EXPECT_THROW(readModule(changed), BadModule) << at;
        EXPECT_THROW(readModule(std::span(file).first(at)), BadModule) << at;
    }
}

// Behind the checksum, the damage reaches the tables and the decoders.
TEST(ModuleFormat, WhateverItAcceptsCanBePlayedAndDrawn) {
    const ModuleSections sound = sectionsOf(smallModule());
    const Log log;
    Random random(1);
    Compositor compositor(1, log);
    int refused = 0;
    for (int round = 0; round < 10'000; ++round) {
        // Rounds 0, 4, 8 and so on damage the blobs, the other three in four the tables.
        const bool inTables = round % 4 != 0;
        const Bytes tables = inTables ? damaged(sound.tables, random) : sound.tables;
        const Bytes blobs = inTables ? sound.blobs : damaged(sound.blobs, random);
        try {
            Stage stage;
            stage.root().attach(
                std::make_unique<Clip>(stage, std::make_shared<const Module>(moduleFrom(tables, blobs))));
            // One frame, one touch and one drawing put an accepted module to use. An exception
            // other than BadModule fails the test, wherever it is thrown.
            stage.advanceTo(frameTime);
            stage.press({6, 6});
            compositor.update(stage);
        } catch (const BadModule&) {
            ++refused;
        }
    }
    // Keeps the test meaningful: if almost all were refused, hardly any damaged module would be
    // played, and if almost none were, the damage would hardly be noticed.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(1000), testing::Lt(9000)));
}

TEST(Codecs, ADamagedPngIsAnError) {
    Bytes file = encodePng(Bitmap(16, 16, 0xFF336699));
    EXPECT_EQ(decodePng(file).pixels.back(), 0xFF336699);
    // The closing chunk of a PNG is 12 bytes long, so a cut of 30 also takes away part of what
    // stands before it.
    file.resize(file.size() - 30);
    EXPECT_THROW(decodePng(file), std::runtime_error);
}

using Drawing = Playing;

TEST_F(Drawing, RedrawingOnlyWhatChangedOrInBandsGivesTheSamePictureAsDrawingAllAtOnce) {
    const Log log;
    // Lives through the whole script, so each update builds on the picture of the step before. The
    // others are made anew at each step and have to draw everything.
    Compositor patching(2, log);
    play("level 2");
    for (const char* lines : {"tap click7", "tap itm3", "press side3; move 300 200",
                              "release; taps closebtn leftbtn click15 a7", "press a16; release; frames 5",
                              "settle; taps closebtn click4; press aol2; release; frames 2", "settle; tap Menu_bt"}) {
        play(lines);
        EXPECT_FALSE(patching.update(session.stage()).empty()) << lines;
        Compositor fresh(2, log, 3);
        fresh.update(session.stage());
        EXPECT_TRUE(patching.canvas().pixels == fresh.canvas().pixels) << lines;
        // Drawn in bands by several threads, or in one by one.
        Compositor alone(2, log, 0);
        alone.update(session.stage());
        EXPECT_TRUE(alone.canvas().pixels == fresh.canvas().pixels) << lines;
    }
    play("frames 30");
    // Nothing has moved since the last update, so there must be nothing to redraw.
    EXPECT_TRUE(patching.update(session.stage()).empty());
}

class Mixing : public Playing {
protected:
    // Plays one sound until the mixer falls silent. Whole buffers are collected, so the result can
    // be longer than the sound by part of a buffer.
    std::vector<float> mix(const std::string& name, const SoundOptions& options) {
        const auto shell = session.modules.readModule("shell");
        Mixer mixer;
        mixer.start(Channel{1}, {shell, &shell->sounds.at(name)}, options);
        std::vector<float> all;
        for (std::vector<float> buffer(882); !mixer.isSilent(); all.insert(all.end(), buffer.begin(), buffer.end()))
            mixer.mix(buffer);
        return all;
    }

    static double seconds(const std::vector<float>& samples) {
        return static_cast<double>(samples.size()) / Mixer::sampleRate / Mixer::channels;
    }
    // The larger swing to either side of zero.
    static float peak(const std::vector<float>& samples) {
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }
};

TEST_F(Mixing, HonoursOffsetRepeatsAndVolumeWithoutClipping) {
    for (const char* name : {"coinbt", "coinbt1"}) {
        const auto once = mix(name, {});
        const auto loud = mix(name, {.offset = Time{500}, .repeats = 3, .volume = 2});
        // The offset shortens only the first of the three passes: a sound of 1 second would last
        // 2.5. The tolerance leaves room for the rounding to whole buffers.
        EXPECT_NEAR(seconds(loud), 3 * seconds(once) - 0.5, 0.05);
        // Twice the volume must give exactly twice the peak, which would fail if the tops were cut
        // off.
        EXPECT_NEAR(peak(loud), 2 * peak(once), 0.01);
        EXPECT_THAT(peak(loud), testing::AllOf(testing::Gt(0.1), testing::Lt(0.5)));
    }
}

TEST_F(Mixing, TheShellsSoundsCanBeHeardAndNeitherClipNorClick) {
    EXPECT_THAT(checks::checkSounds(session.modules.readModule("shell"), "bgSound"), testing::IsEmpty());
}

TEST_F(Mixing, TheMusicIsLongAndJoinsUpWithItself) {
    const double length = session.modules.readModule("shell")->sounds.at("bgSound").seconds;
    EXPECT_GE(length, 40);
    // Starts one second before the end, so the second pass begins after one second of samples, at
    // the index called seam.
    const auto samples = mix("bgSound", {.offset = Time{length * 1000 - 1000}, .repeats = 2});
    constexpr int seam = Mixer::sampleRate * Mixer::channels;
    // The channels alternate, so the previous sample of the same channel lies Mixer::channels
    // places back. A click at the join would show as a jump of more than 0.02.
    for (int i = seam - 40; i < seam + 40; ++i) EXPECT_NEAR(samples[i], samples[i - Mixer::channels], 0.02);
}

}  // namespace
}  // namespace platform
