#include "engine/puzzles/SequencePress.h"

#include "engine/RoomClip.h"

namespace engine {
namespace {

/// The run of one visit.
class Run : public platform::Behaviour {
public:
    Run(RoomClip& room, const Puzzle::Facts& facts) : room_(room), facts_(facts) {
        for (int n = 1; n <= std::ssize(facts.clips); ++n) {
            platform::Clip& button = room.at(facts.clips[n - 1].first);
            button.bindButton(platform::Event::click, "clickFun7", [this, &button, n] {
                sink(button);
                clickFun7(n);
            });
            // It comes back to rest on its first frame when its press has played.
            if (playsPresses(button)) button.onFrame(button.totalFrames(), [&button] { button.gotoAndStop(1); });
        }
    }

    int cont() const { return cont_; }

private:
    /// A button that keeps to its panel's timeline has no frames of its own to play.
    static bool playsPresses(const platform::Clip& button) {
        return button.totalFrames() > 1 && button.symbol().playback != platform::Playback::follow;
    }

    /// Every press shows, whether it counts or not.
    static void sink(platform::Clip& button) {
        if (playsPresses(button)) button.gotoAndPlay(2);
    }

    // A wrong press starts the run again, and does not itself count, even on the first button.
    void clickFun7(int n) {
        cont_ = n == cont_ && room_.holds(facts_.needs) ? cont_ + 1 : 1;
        if (cont_ > std::ssize(facts_.clips)) clickFun71();
    }

    void clickFun71() {
        for (const auto& [name, frame] : facts_.clips) {
            room_.at(name).unbind(platform::Event::click, "clickFun7");
            room_.at(name).setHandCursor(false);
        }
        room_.run(facts_.onSolved);
    }

    RoomClip& room_;
    const Puzzle::Facts& facts_;
    int cont_ = 1;  ///< the button expected next
};

class Buttons : public Puzzle {
public:
    using Puzzle::Puzzle;

    void place(RoomClip& room) const override {
        if (room.holds(facts().needs) || !room.isSet(facts().solved)) firstButton(room).own<Run>(room, facts());
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        std::vector<Gesture> taps;
        for (int n = firstButton(room).behaviour<Run>()->cont(); n <= std::ssize(facts().clips); ++n) {
            taps.push_back({facts().clips[n - 1].first});
        }
        return taps;
    }

private:
    platform::Clip& firstButton(const RoomClip& room) const { return room.at(facts().clips.front().first); }
};

}  // namespace

void SequencePress::addTo(Level& level) const {
    // A panel that waits for nothing is gated by its own flag; any other can be run through again.
    Puzzle::Facts facts{.name = "N",
                        .solved = done,
                        .needs = needs.empty() ? Condition{!done} : needs,
                        .onSolved = Steps{set(done)} + holder.start + then};
    for (int n = 1; n <= buttons; ++n) {
        facts.answer.push_back(n);
        facts.clips.emplace_back(platform::numbered("N", n), 1);
    }
    level.place(view, mirror, holder, {done});
    level.views[view].puzzles.push_back(std::make_shared<Buttons>(std::move(facts)));
}

}  // namespace engine
