/*
 * Plays a memory game on sixteen cards and runs the solving steps once eight faces are paired.
 * MemoryPairs::addTo registers the face-down cards and a Pairing with the level. On a visit where
 * the solved flag is unset, Pairing::place gives the holder clip a Spread, which keeps that
 * visit's picks and finds. Each click goes through turn to pick, which ends in a waiting card, a
 * found pair, a reset or solve.
 */
#include "MemoryPairs.h"

#include "engine/RoomClip.h"

namespace levels {

using namespace engine;

namespace {

using platform::Clip;
using platform::Event;

constexpr int pairs = 8;
constexpr int cards = 2 * pairs;
/// A card's frames are the faces, and then its back.
constexpr int back = pairs + 1;
constexpr std::chrono::milliseconds mismatchShownFor{100};

Name cardName(const Name& holder, int k) {
    return platform::numbered(holder + ".N", k);
}

// Cards k and k + 8 share a face: for 3 and 11, 2 % 8 + 1 and 10 % 8 + 1 both give 3.
constexpr int faceOf(int k) {
    return (k - 1) % pairs + 1;
}

/// The cards during one visit.
class Spread : public platform::Behaviour {
public:
    Spread(RoomClip& room, const Puzzle::Facts& facts) : room_(room), facts_(facts) {
        for (int k = 1; k <= cards; ++k) card(k).bindButton(Event::click, "turn", [this, k] { turn(k); });
    }

    bool hasPick() const { return picked_.has_value(); }
    bool isFound(int face) const { return found_.contains(face); }

private:
    Clip& card(int k) const { return room_.at(cardName(facts_.name, k)); }

    // Input stays off until pick, so no second card can start turning midway. The frame changes at
    // zero width, where the swap can't be seen.
    void turn(int k) {
        room_.run(inputOff());
        card(k).tweenScaleX(0, [this, k] {
            card(k).gotoAndStop(faceOf(k));
            card(k).tweenScaleX(1, [this, k] { pick(k); });
        });
    }

    void pick(int k) {
        room_.run(inputOn());
        if (!picked_) {
            picked_ = k;
            return card(k).setGlow(platform::Glow{});
        }
        const int first = *std::exchange(picked_, std::nullopt);
        card(first).setGlow(std::nullopt);
        // A card clicked twice has its own face, so the index test makes that a mismatch instead
        // of a pair.
        if (first == k || faceOf(first) != faceOf(k)) {
            return room_.at(facts_.name).after(mismatchShownFor, [this] { reset(); });
        }
        // Pairing a found face again leaves the set's size unchanged, so only eight distinct faces
        // solve it.
        found_.insert(faceOf(k));
        if (std::ssize(found_) == pairs) solve();
    }

    void reset() {
        // Must go with the frames, or solution would skip pairs that are face down again.
        found_.clear();
        for (int k = 1; k <= cards; ++k) card(k).gotoAndStop(back);
    }

    void solve() {
        for (int k = 1; k <= cards; ++k) card(k).unbind(Event::click, "turn");
        room_.log().trace("successs");
        room_.run(facts_.onSolved);
    }

    RoomClip& room_;
    // Refers to the Pairing's own facts, which must outlive this visit.
    const Puzzle::Facts& facts_;
    std::optional<int> picked_;  ///< the card that waits for its partner
    std::set<int> found_;        ///< the faces paired since the last mismatch
};

class Pairing : public Puzzle {
public:
    using Puzzle::Puzzle;

    void place(RoomClip& room) const override {
        if (!room.isSet(facts().solved)) room.at(facts().name).own<Spread>(room, facts());
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        const Name& holder = facts().name;
        const Spread* spread = room.at(holder).behaviour<Spread>();
        // With one card waiting, taps listed in pairs would be matched one card out of step.
        if (spread == nullptr || spread->hasPick()) return std::nullopt;
        std::vector<Gesture> taps;
        for (int k = 1; k <= pairs; ++k) {
            if (!spread->isFound(k)) taps.insert(taps.end(), {{cardName(holder, k)}, {cardName(holder, k + pairs)}});
        }
        return taps;
    }
};

}  // namespace

void MemoryPairs::addTo(Level& level) const {
    Puzzle::Facts facts{puzzle.subject, {}, solved, {}, {}, Steps{set(solved)} + puzzle.start};
    Effect faceDown;
    for (int k = 1; k <= cards; ++k) {
        facts.clips.emplace_back(cardName(puzzle.subject, k), back);
        faceDown.prepare.push_back(setFrame(cardName(puzzle.subject, k), back));
    }
    level.place(view, mirror, faceDown + puzzle, {solved});
    level.views[view].puzzles.push_back(std::make_shared<Pairing>(std::move(facts)));
}

}  // namespace levels
