/*
 * Builds the wheel lock's clips and restore steps, and binds the clicks that play it. Each click
 * turns one wheel and may set `codeShown`; submitting tests that flag together with the wheels,
 * then runs the solved steps or lights `wrong`. Once `done` is set the wheels no longer turn.
 */
#include "CodeWheelLock.h"

#include "engine/RoomClip.h"

namespace engine {
namespace {

constexpr int faces = 10;
constexpr int firstClearingFace = 4;

PropAnimation wheelProp(const Name& name, Flag codeShown) {
    PropAnimation wheel = PropAnimation{name, faces + 1}.withoutLock();
    for (int face = firstClearingFace; face <= faces; ++face) wheel = wheel.at(face, {clear(codeShown)});
    return wheel.then({clear(codeShown), setFrame(name, 1)});
}

class Wheels : public Puzzle {
public:
    Wheels(Facts facts, Flag codeShown) : Puzzle(std::move(facts)), codeShown_(codeShown) {
        for (const auto& [name, face] : this->facts().clips) onCode_.emplace_back(FrameIn{name, face, face});
    }

    void place(RoomClip& room) const override {
        for (const auto& [name, face] : facts().clips) {
            // `wheel` refers into this puzzle's own clips, so that list must not change while the
            // button is bound.
            room.at(name).bindButton(platform::Event::click, "wheelfun",
                                     [this, &room, &wheel = name] { turn(room, wheel); });
        }
        room.at("submit").bindButton(platform::Event::click, "submitfun", [this, &room] { submit(room); });
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        std::vector<Gesture> taps;
        for (const auto& [name, face] : facts().clips) {
            // Wheels turn one way, so the count wraps: from face 9 to face 2 takes (2 - 9 + 10) %
            // 10 = 3 taps.
            taps.insert(taps.end(), (face.number - room.at(name).currentFrame() + faces) % faces, {name});
        }
        taps.push_back({"submit"});
        return taps;
    }

private:
    void turn(RoomClip& room, const Name& wheel) const {
        if (room.isSet(facts().solved)) return;
        room.run(nextFrame(wheel));
        // `needs` is tested only as a wheel turns; meeting it later, with the wheels already on
        // the code, does not set the flag.
        if (room.holds(onCode_ + facts().needs)) room.run(set(codeShown_));
    }

    // The flag outlasts some turns, and the view, so the wheels themselves are asked too.
    void submit(RoomClip& room) const {
        const bool opens = room.isSet(codeShown_) && room.holds(onCode_);
        room.run(opens ? facts().onSolved : Steps{setFrame("wrong", 2)});
    }

    Flag codeShown_;
    Condition onCode_;
};

}  // namespace

void CodeWheelLock::addTo(Level& level) const {
    const Steps lightRight{setFrame("right", 2), setFrame("wrong", 1)};
    Puzzle::Facts facts{.name = wheels, .answer = code, .solved = done, .needs = needs};
    facts.onSolved = lightRight + Steps{hide(consumes), set(done)};

    Effect lock({}, lightRight);
    for (int k = 1; k <= std::ssize(code); ++k) {
        // These names refer into `clips` and hold only until the next `emplace_back`, which may
        // reallocate it.
        const auto& [wheel, face] = facts.clips.emplace_back(platform::numbered(wheels, k), code[k - 1]);
        lock.props.push_back(wheelProp(wheel, codeShown));
        lock.restore.push_back(setFrame(wheel, face));
    }
    level.place(view, mirror, lock, {done});
    level.views[view].puzzles.push_back(std::make_shared<Wheels>(std::move(facts), codeShown));
}

}  // namespace engine
