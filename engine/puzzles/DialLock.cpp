/*
 * Builds a lock whose numbered dials are clicked until each shows its target frame. `addTo` lists
 * the dials with their targets in the facts' clips, and that one list serves to bind the clicks,
 * to test for the win and to count the taps still to make. `Dials` keeps no record of the turns;
 * it reads the clips' current frames.
 */
#include "engine/puzzles/DialLock.h"

#include "engine/RoomClip.h"

namespace engine {
namespace {

class Dials : public Puzzle {
public:
    Dials(Facts facts, Condition turnsWhen) : Puzzle(std::move(facts)), turnsWhen_(std::move(turnsWhen)) {}

    void place(RoomClip& room) const override {
        for (const auto& [name, target] : facts().clips) {
            room.at(name).bindButton(platform::Event::click, "dialfun",
                                     [this, &room, &dial = name] { turn(room, dial); });
        }
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        std::vector<Gesture> taps;
        for (const auto& [name, target] : facts().clips) {
            // One tap moves a dial one frame on: from 2 to a target of 5 takes three. A dial past
            // its target cannot come back, so there is no solution.
            const int turns = target.number - room.at(name).currentFrame();
            if (turns < 0) return std::nullopt;
            taps.insert(taps.end(), turns, {name});
        }
        return taps.empty() ? std::nullopt : std::optional(taps);
    }

private:
    void turn(RoomClip& room, const Name& dial) const {
        if (room.isSet(facts().solved) || !room.holds(turnsWhen_)) return;
        const platform::Clip& clip = room.at(dial);
        const auto stop = [&clip] {
            return clip.currentFrame() == clip.totalFrames() ? clip.find("dialStop") : nullptr;
        };
        // A dial on its last face turns no further: its stop knocks, so that it is not taken for stuck.
        if (platform::Clip* knocked = stop()) knocked->gotoAndPlay(1);
        room.run(nextFrame(dial));
        // Asked again after the step, since this click may have brought the dial to its last face.
        if (stop() != nullptr) room.beckonBack();
        for (const auto& [name, target] : facts().clips) {
            if (room.at(name).currentFrame() != target) return;
        }
        if (room.holds(facts().needs)) room.run(facts().onSolved);
    }

    Condition turnsWhen_;
};

}  // namespace

void DialLock::addTo(Level& level) const {
    Puzzle::Facts facts{.name = dials, .answer = targets, .solved = done, .needs = turnsWhen + needs, .dials = true};
    Effect code;
    for (int k = 1; k <= std::ssize(targets); ++k) {
        // Both names refer into the entry just added, so they are used before the next
        // `emplace_back`, which may move it.
        const auto& [dial, target] = facts.clips.emplace_back(platform::numbered(dials, k), targets[k - 1]);
        if (restoresDials) code.restore.push_back(setFrame(dial, target));
    }
    facts.onSolved = Steps{set(done)} + holder.start;
    for (const InventorySlot slot : consumes) facts.onSolved.push_back(hide(slot));
    facts.onSolved = facts.onSolved + then;

    level.place(view, mirror, code + holder, {done});
    level.views[view].puzzles.push_back(std::make_shared<Dials>(std::move(facts), turnsWhen));
}

}  // namespace engine
