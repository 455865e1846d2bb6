/*
 * Judges a level first on paper, then by play. checkArt gathers the faults of names and sounds,
 * and plays only if there are none. PlayCheck then sends in solvers that may use an answer once
 * its clues have been on show, while callbacks note in reached_ the views, flags and gestures met.
 * What the rules promise and reached_ lacks becomes a fault at the end. The marks in reached_ add
 * up over the playthroughs, but told_ starts afresh with each.
 */
#include "tools/checks/ArtCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/Levels.h"
#include "tools/checks/SoundCheck.h"

namespace checks {
namespace {

using namespace engine;
using platform::Clip;

constexpr float smallestTouch = 40;
// Heights grow downwards, so a drop target whose bottom is at 430 reaches 12 units into the
// inventory.
constexpr float topOfSlots = 418;
constexpr int mostPlaythroughs = 6;

// The clip and its parents must all pass, each on its own alpha: the values are not multiplied
// down the chain.
bool isDrawn(const Clip& clip) {
    return clip.isVisible() && clip.pose().alpha > 0.3F && (clip.parent() == nullptr || isDrawn(*clip.parent()));
}

class PlayCheck {
public:
    PlayCheck(Session& session, int number, const Level& level)
        : session_(session), finger_(session), number_(number), level_(level) {}

    // Further seeds are played only while something is unreached, and a fault ends the play at
    // once, before any hoarding.
    Faults run() {
        // Some levels have ways that shut each other out, so it may take several players to see everything.
        for (int seed = 1; seed <= mostPlaythroughs && faults_.empty() && (seed == 1 || !unreached().empty()); ++seed) {
            playFairly(seed);
        }
        if (!faults_.empty()) return faults_;
        // Hoarding needs the fair play first, which fills slotsThatSharePlaces_. It adds no marks
        // to reached_, so unreached() still speaks of the fair players alone.
        for (const InventorySlot slot : slotsThatSharePlaces_) hoard(slot);
        faults_.merge(unreached());
        return faults_;
    }

private:
    RoomClip& room() const { return session_.room(); }
    void fault(const std::string& what) { faults_.insert(room().view() + ": " + what); }

    /// In the shell, whose buttons must not be in the way either.
    void playFairly(int seed) {
        finger_.enterLevel(number_);
        // A new player knows no answers yet. The shared places must be found before the first
        // look, whose checkInventory reads rivals_.
        told_.clear();
        findSharedPlaces();
        lookAround();
        Solver solver(
            session_,
            {.seed = static_cast<std::uint64_t>(seed),
             .thorough = true,
             .knowsAnswer = [&](const Puzzle& puzzle) { return told_[&puzzle].size() == puzzle.facts().answer.size(); },
             .beforeTouch = [&](const Gesture& gesture) { checkTouch(gesture); },
             .afterSettling = [&] { lookAround(); }});
        if (!solver.solve()) faults_.insert("the level cannot be finished; " + solver.stateOfPlay());
    }

    /// Whatever can be held together with this slot turns up if one goes as far as one can without using it.
    void hoard(InventorySlot slot) {
        session_.startAlone(number_);
        // Without knowsAnswer the solver may solve any puzzle. Its result is dropped, as the
        // faults come from checkInventory.
        Solver(session_, {.escapes = false, .keep = slot, .afterSettling = [&] { checkInventory(); }}).solve();
    }

    void lookAround() {
        reached_.insert(room().view());
        for (const Flag flag : room().flags()) reached_.insert(flag.name());
        checkInventory();
        room().clip().visit([&](Clip& clip) {
            if (!clip.symbol().clues.empty() && isDrawn(clip)) readClues(clip);
        });
        for (const DropRule& rule : room().level().views.at(room().view()).drops) {
            if (room().at(rule.target).bounds().bottom() > topOfSlots)
                fault(rule.target + " takes drops, but reaches into the inventory");
        }
    }

    // A clue may be in one view and its puzzle in another, so the clip's clues are held against
    // the puzzles of all views. placesTold gives nothing for a clue that names another puzzle.
    void readClues(const Clip& clip) {
        for (const auto& [view, rules] : room().level().views) {
            for (const auto& puzzle : rules.puzzles) {
                for (const platform::Clue& clue : clip.symbol().clues) {
                    for (const int place : placesTold(clue, *puzzle)) told_[puzzle.get()].insert(place);
                }
            }
        }
    }

    void checkTouch(const Gesture& gesture) {
        // The mark is made before the touch, while the view is still the one touched in. A tap
        // leaves the third part empty: the clip box in the view hall gives "hall box ", with the
        // space at the end that unreached() looks for. A gesture seen before is not measured
        // again.
        const bool isNew = reached_.insert(fmt::format("{} {} {}", room().view(), gesture.clip, gesture.onto)).second;
        if (isNew && !finger_.hasRoomFor(room().at(gesture.clip), smallestTouch)) {
            fault(gesture.clip + " cannot be touched over 40 by 40 units");
        }
    }

    bool mayShareAPlace(InventorySlot a, InventorySlot b) const {
        return std::ranges::any_of(level_.counters, [&](const auto& counter) {
            return std::ranges::count(counter.second.slots, a) > 0 && std::ranges::count(counter.second.slots, b) > 0;
        });
    }

    void findSharedPlaces() {
        for (const InventorySlot a : sides(1, level_.setup.slots)) {
            // Starting past a takes each pair once, lower number first: slots 1 to 3 give 1-2, 1-3
            // and 2-3.
            for (const InventorySlot b : sides(a.number + 1, level_.setup.slots)) {
                const Clip* first = room().clip().find(a.name());
                const Clip* second = room().clip().find(b.name());
                if (first == nullptr || second == nullptr || first->position() != second->position() ||
                    mayShareAPlace(a, b))
                    continue;
                rivals_.emplace(a, b);
                slotsThatSharePlaces_.insert({a, b});
            }
        }
    }

    void checkInventory() {
        for (const auto& [a, b] : rivals_) {
            if (!room().inventory().holds(a) || !room().inventory().holds(b)) continue;
            faults_.insert(fmt::format("{} and {} share a cell, but can be held together", a.name(), b.name()));
        }
    }

    /// A main view's clip that takes clicks in a close-up too. The solver, having done it there, has no need of it.
    bool isLiveCopy(const View& view, const Name& clip) const {
        const auto isMain = [&](const View& each) {
            return std::ranges::count(level_.setup.navigation.mainViews, each) > 0;
        };
        return isMain(view) && std::ranges::any_of(level_.views, [&](const auto& other) {
                   return !isMain(other.first) && std::ranges::count(other.second.clicks, clip, &ClickRule::clip) > 0;
               });
    }

    Faults unreached() const {
        Faults missed;
        const auto require = [&](const std::string& mark, const std::string& complaint) {
            if (!reached_.contains(mark)) missed.insert(complaint);
        };
        for (const auto& [item, pickup] : level_.items)
            require(item.taken().name(), pickup.view + ": " + item.name() + " cannot be taken");
        for (const auto& [label, rules] : level_.views) {
            const View& view = label;
            require(view, view + ": nothing leads here");
            for (const auto& puzzle : rules.puzzles) {
                require(puzzle->facts().solved.name(),
                        view + ": " + puzzle->facts().name + " cannot be solved from its clues");
            }
            for (const ClickRule& rule : rules.clicks) {
                if (isLiveCopy(view, rule.clip)) continue;
                require(view + " " + rule.clip + " ", view + ": " + rule.clip + " cannot be clicked");
            }
            for (const DropRule& rule : rules.drops) {
                const auto dropped = [&](InventorySlot slot) {
                    return reached_.contains(view + " " + slot.name() + " " + rule.target);
                };
                // One slot of the rule is enough; the first merely lends its name to the
                // complaint.
                if (std::ranges::none_of(rule.slots, dropped))
                    missed.insert(view + ": " + rule.slots.front().name() + " is never used on " + rule.target);
            }
        }
        return missed;
    }

    Session& session_;
    Finger finger_;
    int number_;
    const Level& level_;
    Faults faults_;
    std::set<std::string> reached_;  ///< views shown, flags set and gestures made
    // Places counted from 1. A puzzle is known when its set is as large as its answer, so one with
    // an empty answer is known from the start.
    std::map<const Puzzle*, std::set<int>> told_;
    std::set<std::pair<InventorySlot, InventorySlot>> rivals_;
    std::set<InventorySlot> slotsThatSharePlaces_;
};

}  // namespace

Faults checkArt(Session& session, int level) {
    // Rules from the session, where it has a source of them, go before those of the levels
    // library. They must live until the play is over, as PlayCheck keeps a reference to them.
    const std::optional<Level> rules = session.rules ? session.rules(level) : levels::rulesOf(level);
    if (!rules) return {"there are no rules for this level"};
    const auto module = session.modules.readModule(platform::numbered("level", level));
    Faults faults = checkNames(*rules, module);
    faults.merge(checkSounds(module));
    return faults.empty() ? PlayCheck(session, level, *rules).run() : faults;
}

}  // namespace checks
