/*
 * Keeps a list of the sounds that were started, each with its channel and reckoned end, and passes
 * starts and stops on to the output if there is one. The list is kept without an output too, so
 * counts also work in a silent game. Ended entries linger until a later play sweeps them out, so
 * counting compares each end with the stage's clock.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Stage.h"

namespace platform {

Channel Audio::play(const Clip& owner, const std::string& name, const SoundOptions& options) {
    const auto& module = owner.module();
    const auto found = module->sounds.find(name);
    if (found == module->sounds.end()) throw std::runtime_error("the library has no sound " + name);
    const Sound& sound = found->second;

    // The output ends a sound by itself; the grace keeps a late device from being out of our reach.
    constexpr Time grace{1000};
    std::erase_if(playing_, [&](const Playing& each) { return each.end + grace < stage_.now(); });

    const Channel channel{++channelsUsed_};
    // The offset shortens the first pass only: 2 seconds played 3 times from an offset of 0.5 end
    // 5.5 seconds from now.
    const Time length = std::chrono::duration<double>(sound.seconds) * options.repeats - options.offset;
    playing_.push_back({channel, name, stage_.now() + length});
    // The pointer to the sound shares ownership of the whole module, so the sound stays valid for
    // as long as the output holds it.
    if (output_ != nullptr) output_->start(channel, {module, &sound}, options);
    return channel;
}

void Audio::stop(Channel channel) {
    stopIf([&](const Playing& each) { return each.channel == channel; });
}

void Audio::stopAll() {
    stopIf([](const Playing&) { return true; });
}

int Audio::channelsPlaying(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        playing_, [&](const Playing& each) { return each.name == name && each.end > stage_.now(); }));
}

void Audio::stopIf(const std::function<bool(const Playing&)>& test) {
    for (const Playing& each : playing_) {
        if (output_ != nullptr && test(each)) output_->stop(each.channel);
    }
    std::erase_if(playing_, test);
}

}  // namespace platform
