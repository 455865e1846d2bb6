/*
 * Plays a level at random, then checks that it can still be finished. In each spell a Solver makes
 * real progress and is stopped in mid-animation, then random waits and touches follow through the
 * Finger. Afterwards a fresh Solver must escape from whatever state the Session was left in. One
 * Random draws the touches and seeds the inner Solvers, so adding or reordering a draw changes
 * what a given seed plays.
 */
#include "tools/checks/Wanderer.h"

#include <fmt/format.h>

namespace checks {
namespace {

using platform::Clip;
using platform::Point;

class Wanderer {
public:
    Wanderer(Session& session, std::uint64_t seed) : session_(session), finger_(session), random_(seed) {}

    void roam() {
        // Gives 5 to 64 spells, each with 0 to 11 random acts. Both loops test for the escape
        // again, because good play, a touch or a mere wait can end the level.
        for (int spell = 5 + random_.below(60); spell > 0 && !hasEscaped(); --spell) {
            playWell();
            for (int act = random_.below(12); act > 0 && !hasEscaped(); --act) {
                session_.frames(random_.below(random_.next() < 0.7 ? 8 : 90));
                if (!hasEscaped()) meddle();
            }
        }
    }

private:
    bool hasEscaped() const { return session_.game().hasEscaped(); }
    Point anywhere() { return {static_cast<float>(random_.below(800)), static_cast<float>(random_.below(480))}; }

    /// Stops just after a touch that did something, while that is still playing.
    void playWell() {
        int deeds = 1 + random_.below(random_.next() < 0.5 ? 4 : 90);
        // Walking is free, so a budget of 3 lasts for three touches that do something, however
        // many views lie between them.
        const auto countDeeds = [&](const Gesture& gesture) {
            if (!isWalking(gesture)) --deeds;
        };
        Solver(session_, {.seed = static_cast<std::uint64_t>(random_.below(1'000'000)),
                          .hasHadEnough = [&] { return deeds <= 0; },
                          .beforeTouch = countDeeds})
            .solve();
    }

    Point somewhereThatAnswers() {
        const std::vector<Clip*> clips = finger_.touchable();
        // touchable() lists only clips for which reach() found a point, and nothing moves in
        // between, so the result can be dereferenced unchecked.
        return clips.empty() ? anywhere() : *finger_.reach(*clips[random_.below(clips.size())]);
    }

    void meddle() {
        switch (random_.below(8)) {
            case 0: return finger_.tapAt(anywhere());
            case 1:
            case 2: return leaveTheView();
            case 3: return dropSomething();
            case 4:
                finger_.press(somewhereThatAnswers());
                finger_.move(anywhere());
                session_.frames(random_.below(40));
                return finger_.release();
            default: return finger_.tapAt(somewhereThatAnswers());
        }
    }

    void leaveTheView() {
        // The first button in reach is taken, and with none in reach nothing is touched.
        for (const char* button : {"closebtn", "leftbtn", "rightbtn", "downbtn"}) {
            if (const auto point = finger_.reach(session_.room().at(button))) return finger_.tapAt(*point);
        }
    }

    /// Any slot on any of the view's targets, rightly or not.
    void dropSomething() {
        const engine::RoomClip& room = session_.room();
        const auto& drops = room.level().views.at(room.view()).drops;
        std::vector<Clip*> slots = finger_.touchable();
        std::erase_if(slots, [](const Clip* clip) { return !clip->name().starts_with("side"); });
        if (drops.empty() || slots.empty()) return;
        const Point from = *finger_.reach(*slots[random_.below(slots.size())]);
        finger_.dragOnto(from, room.at(drops[random_.below(drops.size())].target));
    }

    Session& session_;
    Finger finger_;
    platform::Random random_;
};

}  // namespace

void wander(Session& session, int level, std::uint64_t seed) {
    try {
        session.startAlone(level);
        Wanderer(session, seed).roam();
        Solver solver(session, {.seed = seed});
        if (!solver.solve()) throw Failure("the level can no longer be finished; " + solver.stateOfPlay());
        // A problem recorded on the way fails the run even though the level was escaped.
        if (!session.problems.empty()) throw Failure(session.problems.front());
    } catch (const std::exception& failure) {
        throw Failure(fmt::format("level {}, seed {}: {}", level, seed, failure.what()));
    }
}

}  // namespace checks
