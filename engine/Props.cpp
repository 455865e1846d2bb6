/*
 * Describes props and effects as values that rows combine and a room later carries out. A
 * PropAnimation holds its frames, stops, input locks and extra steps, and `frameActions` merges
 * them into one list of steps per frame. An Effect gathers props with the steps that prepare,
 * start and restore them, and `+` joins two. The functions that alter either one return a changed
 * copy, so a shared prop can be varied freely.
 */
#include "engine/Props.h"

namespace engine {
namespace {

PropAnimation changed(PropAnimation prop, auto change) {
    change(prop);
    return prop;
}

Steps armed(std::initializer_list<Item> items) {
    Steps steps;
    for (const Item each : items) steps.push_back(arm(each));
    return steps;
}

}  // namespace

PropAnimation::PropAnimation(Name name, Frame last) : name_(std::move(name)), last_(last) {
    // A prop with no frames to run through locks nothing; otherwise input goes off at the first
    // frame and on again at the last.
    if (last > first_) input_ = {{first_, false}, {last, true}};
}

PropAnimation PropAnimation::withoutLock() const {
    return locking({}, {});
}

PropAnimation PropAnimation::locking(std::optional<Frame> off, std::optional<Frame> on) const {
    return changed(*this, [&](PropAnimation& prop) {
        // The earlier locks are dropped, so this replaces the default pair; with neither frame
        // given, no lock is left.
        prop.input_.clear();
        if (off) prop.input_[*off] = false;
        if (on) prop.input_[*on] = true;
    });
}

PropAnimation PropAnimation::alsoLocking(Frame off, Frame on) const {
    // `insert` leaves a frame that already has an entry as it is, so a new lock cannot overturn an
    // earlier one there.
    return changed(*this, [&](PropAnimation& prop) { prop.input_.insert({{off, false}, {on, true}}); });
}

PropAnimation PropAnimation::stoppingAt(Frame frame) const {
    return changed(*this, [&](PropAnimation& prop) { prop.stops_.push_back(frame); });
}

PropAnimation PropAnimation::at(Frame frame, const Steps& steps) const {
    return changed(*this, [&](PropAnimation& prop) { prop.steps_[frame] = prop.steps_[frame] + steps; });
}

PropAnimation PropAnimation::startingAt(Frame frame) const {
    return changed(*this, [&](PropAnimation& prop) { prop.first_ = frame; });
}

PropAnimation PropAnimation::loopingFrom(Frame frame) const {
    return changed(*this, [&](PropAnimation& prop) { prop.loopStart_ = frame; });
}

Step PropAnimation::start() const {
    // With one frame there is nothing to play, so the clip is just set to it.
    return first_ == last_ ? setFrame(name_, last_) : play(name_, first_);
}

Step PropAnimation::finish() const {
    // A looping prop has no resting frame, so restoring it means playing its loop again.
    return loopStart_ ? play(name_, *loopStart_) : setFrame(name_, last_);
}

// Order within a frame matters: the stop comes first, then the input lock, then the added steps,
// and the jump back of a loop last. With a last frame of 30 and a loop from 10, frame 30 gets no
// stop of its own but a play from 10.
std::map<Frame, Steps> PropAnimation::frameActions() const {
    std::map<Frame, Steps> actions;
    for (const Frame frame : stops_) actions[frame] = {stop(name_)};
    if (!loopStart_) actions[last_] = {stop(name_)};
    for (const auto& [frame, on] : input_) actions[frame].push_back(on ? inputOn() : inputOff());
    for (const auto& [frame, steps] : steps_) actions[frame] = actions[frame] + steps;
    if (loopStart_) actions[last_].push_back(play(name_, *loopStart_));
    return actions;
}

// The items are armed by steps in the animation, where `Level::place` finds them and notes their
// view.
PickupHolder::PickupHolder(Name name, Frame last, std::initializer_list<Item> items)
    : PropAnimation(PropAnimation(std::move(name), last).then(armed(items))) {}

Effect::Effect(const PropAnimation& prop)
    : subject(prop.name()), props{prop}, start{prop.start()}, restore{prop.finish()} {}

Effect operator+(Effect first, const Effect& second) {
    // The first subject that is not empty wins, while every list keeps the first effect's entries
    // ahead of the second's.
    if (first.subject.empty()) first.subject = second.subject;
    first.props = first.props + second.props;
    first.pickups = first.pickups + second.pickups;
    first.prepare = first.prepare + second.prepare;
    first.start = first.start + second.start;
    first.restore = first.restore + second.restore;
    return first;
}

Effect shown(const Name& clip) {
    Effect effect({show(clip)}, {show(clip)});
    effect.subject = clip;
    // Each entry hides the clip first, so it stays out of sight until the restoring step is
    // allowed to show it.
    effect.prepare = {hide(clip)};
    return effect;
}

Effect shown(Item item) {
    Effect effect = shown(item.name());
    effect.pickups = {item};
    return effect;
}

Effect hidden(const Name& clip) {
    Effect effect({hide(clip)}, {hide(clip)});
    effect.subject = clip;
    return effect;
}

Effect unrestored(Effect effect) {
    effect.restore.clear();
    return effect;
}

Effect unstarted(Effect effect) {
    effect.start.clear();
    return effect;
}

// Restoring a link starts the next, which the next step then finishes in its turn.
Effect PropChain(std::vector<PropAnimation> links) {
    Effect chain;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Each link but the last starts its successor when it is through.
        chain = chain + (i + 1 < links.size() ? links[i].then({links[i + 1].start()}) : links[i]);
    }
    // Adding the links has gathered all their starts, which would set them off together; only the
    // first may remain. The list must hold at least one link, as `front` needs one.
    chain.start = {links.front().start()};
    return chain;
}

}  // namespace engine
