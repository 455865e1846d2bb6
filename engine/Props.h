// Props, the clips of a view that have something to play, and effects, which say how a thing opens and how it is
// shown open on a later visit. Every row of a level takes an Effect, and a prop is the usual one.
#pragma once

#include <map>
#include <optional>

#include "engine/Step.h"

namespace engine {

/// By default it switches the room's input off on frame 2, and stops and switches it on again on its last frame.
/// One of two frames is moved rather than played, and leaves the input alone. Each modifier returns a changed copy.
class PropAnimation {
public:
    PropAnimation(Name name, Frame last);

    /// It never touches the input.
    PropAnimation withoutLock() const;
    /// Input goes off and comes on at these frames instead. Either may be left out with {}.
    PropAnimation locking(std::optional<Frame> off, std::optional<Frame> on) const;
    /// A further stretch with input off.
    PropAnimation alsoLocking(Frame off, Frame on) const;
    PropAnimation stoppingAt(Frame frame) const;
    /// Steps for a frame, run after its stop and its input action. Those of frame 1 run when the view is entered.
    PropAnimation at(Frame frame, const Steps& steps) const;
    /// Steps for the last frame. They run again whenever the prop is restored.
    PropAnimation then(const Steps& steps) const { return at(last_, steps); }
    PropAnimation startingAt(Frame frame) const;
    /// Its last frame's action, after any other, sends it on playing from this frame, for ever. So the last frame is
    /// reached, but never shown.
    PropAnimation loopingFrom(Frame frame) const;

    const Name& name() const { return name_; }
    Frame last() const { return last_; }
    std::optional<Frame> loopStart() const { return loopStart_; }
    Step start() const;
    /// Shows it finished; a loop is set going.
    Step finish() const;
    std::map<Frame, Steps> frameActions() const;

private:
    Name name_;
    Frame last_;
    Frame first_ = 2;
    std::optional<Frame> loopStart_;
    std::vector<Frame> stops_;
    std::map<Frame, bool> input_;
    std::map<Frame, Steps> steps_;
};

/// A prop that offers its pickups on its last frame.
struct PickupHolder : PropAnimation {
    PickupHolder(Name name, Frame last, std::initializer_list<Item> items);
    PickupHolder(Name name, Frame last, Item only) : PickupHolder(std::move(name), last, {only}) {}
};

/// A prop that is only ever moved to its frame 2.
struct TwoState : PropAnimation {
    explicit TwoState(Name name) : PropAnimation(std::move(name), 2) {}
};

struct Effect {
    Effect() = default;
    Effect(const PropAnimation& prop);
    Effect(Steps start, Steps restore) : start(std::move(start)), restore(std::move(restore)) {}

    Name subject;  ///< the clip that is clicked or dropped on, unless the row names another
    std::vector<PropAnimation> props;
    std::vector<Item> pickups;  ///< held by the room, and armed on every entry
    Steps prepare;              ///< on every entry
    Steps start;                ///< when it happens
    Steps restore;              ///< on an entry after it has happened
};

/// Both effects, the first one's subject.
Effect operator+(Effect first, const Effect& second);
/// A clip that is hidden until the effect shows it.
Effect shown(const Name& clip);
/// A pickup of the room that is hidden until the effect shows it.
Effect shown(Item item);
Effect hidden(const Name& clip);
/// The effect, with nothing to show for it on a later entry.
Effect unrestored(Effect effect);
/// The effect, left for one of the other props to start.
Effect unstarted(Effect effect);
/// Props that run one after another, each started by the last frame of the one before.
Effect PropChain(std::vector<PropAnimation> links);

}  // namespace engine
