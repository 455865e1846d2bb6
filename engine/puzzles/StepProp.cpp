/*
 * Makes a prop advance one frame for each click on its control. The click itself checks nothing:
 * the flag and the steps of `also` hang on the prop's end frame, so they run when that frame is
 * reached, by clicks or by play.
 */
#include "engine/puzzles/StepProp.h"

#include "engine/RoomClip.h"

namespace engine {
namespace {

class Stepper : public Puzzle {
public:
    Stepper(Facts facts, Name control, Frame goal, Frame end)
        : Puzzle(std::move(facts)), control_(std::move(control)), goal_(goal), end_(end) {}

    void place(RoomClip& room) const override {
        room.at(control_).bindButton(platform::Event::click, "stepfun",
                                     [this, &room] { room.run(nextFrame(facts().name)); });
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        const Frame now = room.at(facts().name).currentFrame();
        // With a reveal at 3 and an end at 6, frame 1 needs two clicks; a prop stopped on 4 needs
        // two more to reach 6.
        const Frame wanted = now < goal_ ? goal_ : end_;  // a reveal that was stopped must be stepped through
        return std::vector<Gesture>(wanted.number - now.number, {control_});
    }

private:
    Name control_;
    Frame goal_;
    Frame end_;
};

}  // namespace

void StepProp::addTo(Level& level) const {
    const Name& name = prop.name();
    const Name clicked = control.empty() ? name : control;
    // If a cycling prop's last frame is 5, the flag is set on 4, and 5 only leads back to 1.
    const Frame end = cycles ? prop.last().number - 1 : prop.last();
    const Steps onEnd = Steps{set(sets)} + also.start;

    PropAnimation stepped = prop.withoutLock().at(end, onEnd);
    if (revealsAt) stepped = stepped.at(*revealsAt, {play(name, revealsAt->number + 1)});
    if (cycles) stepped = stepped.then({setFrame(name, 1)});
    level.place(view, mirror, (cycles ? unrestored(stepped) : Effect(stepped)) + also, {sets});

    Puzzle::Facts facts{.name = name, .solved = sets, .clips = {{name, prop.last()}, {clicked, 1}}, .onSolved = onEnd};
    level.views[view].puzzles.push_back(
        std::make_shared<Stepper>(std::move(facts), clicked, revealsAt.value_or(end), end));
}

}  // namespace engine
