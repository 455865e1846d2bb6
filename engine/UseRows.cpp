/*
 * Expands compact rows into the drop rules, placed effects and conditions that the room reads.
 * Effects are placed under the flags that record them, and the rules that set those flags are
 * added beside them. The larger rows are built from DragUse or ClickProp, except that AnyOfUse
 * writes its own drop rule.
 */
#include "engine/UseRows.h"

#include "engine/ViewRows.h"

namespace engine {
namespace {

/// Places the parts and the completion of a set of sockets, and returns the step that tests for the completion.
Step placeSockets(Level& level, const auto& set) {
    Condition full;
    for (const auto& socket : set.sockets) {
        level.place(set.view, set.mirror.view.c_str(), socket.part, {socket.filled});
        full.emplace_back(socket.filled);
    }
    level.place(set.view, set.mirror, set.completes, full);
    // The test is made when the step runs, so it must follow the setting of a filled flag: with
    // two sockets the first fill fails it and the second passes.
    return when(full, set.completes.start + set.then);
}

Name regionOf(const Name& on, const Effect& target) {
    return on.empty() ? target.subject : on;
}

}  // namespace

void DragUse::addTo(Level& level) const {
    level.place(view, mirror, target, sets ? Condition{*sets} : Condition{});
    const Condition guard = sets && !repeats ? needs + Condition{!*sets} : needs;
    Steps steps = target.start;
    // Goes first, so that conditions in the target's steps and in then, such as the test MultiUse
    // adds, already see the flag.
    if (sets) steps.insert(steps.begin(), set(*sets));
    if (!keepsSlot) steps.push_back(useUpDropped());
    steps = steps + then;
    // A swallowing row has an empty guard and tests inside its steps, so a drop that fails the
    // test is still taken and no later rule gets it.
    level.views[view].drops.push_back({.slots = slot,
                                       .target = regionOf(on, target),
                                       .guard = swallows ? Condition{} : guard,
                                       .steps = swallows ? Steps{when(guard, steps)} : steps});
}

void MultiUse::addTo(Level& level) const {
    Condition allDone;
    for (const DragUse& use : uses) allDone.emplace_back(use.sets.value());
    for (DragUse use : uses) {
        use.slot = slot;
        use.keepsSlot = true;
        // Passes only when the flags of all the uses are set, so the slot stays in the inventory
        // until the last of them.
        use.then.push_back(when(allDone, {hide(slot)}));
        level.add(use);
    }
}

void SocketSet::addTo(Level& level) const {
    const Step testCompletion = placeSockets(level, *this);
    for (const Socket& socket : sockets) {
        level.add(DragUse{.view = view,
                          .slot = socket.slot,
                          .on = regionOf(on, completes),
                          .target = {Steps{set(socket.filled)} + socket.part.start, {}},
                          .needs = needs,
                          .then = {testCompletion},
                          .keepsSlot = socket.keepsSlot});
    }
}

void AnyOfUse::addTo(Level& level) const {
    const Step testCompletion = placeSockets(level, *this);
    Steps fillFirstEmpty;
    // Built from the last socket to the first, each wrapping the rest as its otherwise. For A, B,
    // C it tests A, then B, then C, and with all full it does nothing and keeps the slot.
    for (auto socket = sockets.rbegin(); socket != sockets.rend(); ++socket) {  // NOLINT(modernize-loop-convert)
        const Steps fill = Steps{set(socket->filled)} + socket->part.start + Steps{useUpDropped(), testCompletion};
        fillFirstEmpty = {when({!socket->filled}, fill, fillFirstEmpty)};
    }
    level.views[view].drops.push_back({group, regionOf(on, completes), needs, fillFirstEmpty});
}

void StagedTarget::addTo(Level& level) const {
    PropAnimation staged = prop;
    for (const Stage& stage : stages) staged = staged.stoppingAt(stage.to);
    level.place(view, mirror, staged, {});

    Condition earlier;
    for (const Stage& stage : stages) {
        const Step reach = setFrame(prop.name(), stage.to);
        const Steps start{stage.from == stage.to ? reach : play(prop.name(), stage.from)};
        const Effect effect = Effect(stage.playsProp ? start : Steps{}, {reach}) + stage.also;
        const Name on = stage.on.empty() ? prop.name() : stage.on;
        if (stage.slot.empty()) {
            level.add(ClickProp{view, mirror, effect, on, earlier, stage.sets, {}, stage.repeats});
        } else {
            level.add(
                DragUse{view, mirror, stage.slot, on, effect, earlier, stage.sets, {}, stage.keepsSlot, stage.repeats});
        }
        // Replaced, not added to: a third stage needs only the second's flag, which in turn needed
        // the first's.
        earlier = {stage.sets};
    }
}

}  // namespace engine
