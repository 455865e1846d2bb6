// The verbs of a level's rules. Steps are plain values: the room runs them, and the checks read them.
#pragma once

#include <functional>

#include "engine/Terms.h"

namespace engine {

struct Step;
using Steps = std::vector<Step>;

namespace step {

struct MoveClip {
    Name clip;
    Frame frame;
    bool plays;
};
struct NextFrame {
    Name clip;
};
struct Stop {
    Name clip;
};
struct SetVisible {
    Name clip;
    bool visible;
};
struct SetSlot {
    InventorySlot slot;
    bool held;
};
struct UseUpDropped {};
struct SetFlag {
    Flag flag;
    bool value;
};
struct Arm {
    Item item;
};
struct GoTo {
    View view;
};
struct SetInput {
    enum class To { on, off, offForGood } to;
};
struct EndLevel {};
struct Trace {
    std::string text;
};
struct When {
    Condition condition;
    Steps then;
    Steps otherwise;
};

using Any = std::variant<MoveClip, NextFrame, Stop, SetVisible, SetSlot, UseUpDropped, SetFlag, Arm, GoTo, SetInput,
                         EndLevel, Trace, When>;

}  // namespace step

struct Step {
    step::Any what;
};

Step play(Name clip, Frame from = 2);
/// Moves the clip there and stops it.
Step setFrame(Name clip, Frame frame);
/// One frame on; a clip on its last frame stays there.
Step nextFrame(Name clip);
Step stop(Name clip);
Step show(Name clip);
Step hide(Name clip);
Step show(InventorySlot slot);
/// Takes the slot out of the inventory, and off its count if it has one.
Step hide(InventorySlot slot);
/// In a drop rule: hides whichever slot was dropped.
Step useUpDropped();
Step set(Flag flag);
Step clear(Flag flag);
/// Lets the pickup be taken, or hides it if it has been. In a mirror it never can be taken.
Step arm(Item item);
Step goTo(View view);
Step inputOn();
Step inputOff();
/// Input stays off until the level ends, whatever asks for it.
Step inputOffForGood();
Step endLevel();
/// Writes a line to the debug trace.
Step trace(std::string text);
Step when(Condition condition, Steps then, Steps otherwise = {});

/// Visits the steps and all those inside their conditions.
void forEachStep(const Steps& steps, const std::function<void(const Step&)>& visitor);

/// A visitor for a variant, made of one lambda for each alternative.
template <class... Cases>
struct Match : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Match(Cases...) -> Match<Cases...>;

}  // namespace engine
