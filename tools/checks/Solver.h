// Finishes any level from any state, by real touches. It knows no level: it walks through every view it can reach,
// does there whatever the level's rules say can be done, and goes round again until it is out.
#pragma once

#include <set>

#include "tools/playtest/Finger.h"

namespace checks {

using engine::Gesture;
using playtest::Failure;
using playtest::Finger;
using playtest::Session;

/// Whether the gesture only gets the player from one view to another.
bool isWalking(const Gesture& gesture);

class Solver {
public:
    struct Manner {
        std::uint64_t seed = 1;
        bool thorough = false;                      ///< leaves the escape until nothing else can be done
        bool escapes = true;                        ///< or else stops short of it
        std::optional<engine::InventorySlot> keep;  ///< does nothing that could use up this slot
        std::function<bool()> hasHadEnough;         ///< it then stops, without waiting for its last touch to settle
        std::function<bool(const engine::Puzzle&)> knowsAnswer;
        std::function<void(const Gesture&)> beforeTouch;
        std::function<void()> afterSettling;
    };

    Solver(Session& session, Manner manner);

    /// Returns whether the level was escaped.
    bool solve();
    /// Why it could get no further.
    std::string stateOfPlay() const;

private:
    /// Something that can be done in the view shown. The kinds are in the order in which they are preferred.
    struct Move {
        enum class Kind { advances, spendsEarly, idles, escapes };

        const void* rule;
        Kind kind;
        std::vector<Gesture> gestures;
    };

    engine::RoomClip& room() const { return session_.room(); }
    bool isOver() const { return session_.game().hasEscaped() || (manner_.hasHadEnough && manner_.hasHadEnough()); }
    void tour();
    void tourFrom(const engine::View& main);
    void returnTo(const engine::View& main);
    std::vector<std::pair<engine::Name, engine::View>> waysOut() const;
    void work();
    std::vector<Move> moves() const;
    void addPuzzleMoves(const engine::ViewRules& rules, std::vector<Move>& moves) const;
    std::optional<Move::Kind> kindOf(const engine::Steps& steps, std::optional<engine::InventorySlot> dropped) const;
    bool hasOtherUses(engine::InventorySlot slot) const;
    bool canTouch(const engine::Name& name) const;
    void perform(const Gesture& gesture);

    Session& session_;
    Finger finger_;
    Manner manner_;
    platform::Random random_;
    std::set<engine::Flag> everSet_;
    std::set<const void*> triedThisTour_;
    std::set<const void*> everTried_;
    int idleTours_ = 0;
};

}  // namespace checks
