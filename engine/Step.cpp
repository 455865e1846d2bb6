/*
 * Builds steps as plain values and walks them; calling play or hide here moves nothing until a
 * RoomClip runs the result.
 */
#include "engine/Step.h"

namespace engine {

using namespace step;

Step play(Name clip, Frame from) {
    return {MoveClip{std::move(clip), from, true}};
}

Step setFrame(Name clip, Frame frame) {
    return {MoveClip{std::move(clip), frame, false}};
}

Step nextFrame(Name clip) {
    return {NextFrame{std::move(clip)}};
}

Step stop(Name clip) {
    return {Stop{std::move(clip)}};
}

Step show(Name clip) {
    return {SetVisible{std::move(clip), true}};
}

Step hide(Name clip) {
    return {SetVisible{std::move(clip), false}};
}

Step show(InventorySlot slot) {
    // True gives the slot back and false uses it up, by way of the inventory.
    return {SetSlot{slot, true}};
}

Step hide(InventorySlot slot) {
    return {SetSlot{slot, false}};
}

Step useUpDropped() {
    return {UseUpDropped{}};
}

Step set(Flag flag) {
    return {SetFlag{flag, true}};
}

Step clear(Flag flag) {
    return {SetFlag{flag, false}};
}

Step arm(Item item) {
    return {Arm{item}};
}

Step goTo(View view) {
    return {GoTo{std::move(view)}};
}

Step inputOn() {
    return {SetInput{SetInput::To::on}};
}

Step inputOff() {
    return {SetInput{SetInput::To::off}};
}

Step inputOffForGood() {
    return {SetInput{SetInput::To::offForGood}};
}

Step endLevel() {
    return {EndLevel{}};
}

Step trace(std::string text) {
    return {Trace{std::move(text)}};
}

Step when(Condition condition, Steps then, Steps otherwise) {
    // Without an otherwise that list is empty, and a failed condition then does nothing.
    return {When{std::move(condition), std::move(then), std::move(otherwise)}};
}

void forEachStep(const Steps& steps, const std::function<void(const Step&)>& visitor) {
    for (const Step& each : steps) {
        visitor(each);
        // Goes into both branches whatever the condition, so a check sees steps that a given run
        // would skip. A When is visited before its contents, at any depth.
        if (const auto* branch = std::get_if<When>(&each.what)) {
            forEachStep(branch->then, visitor);
            forEachStep(branch->otherwise, visitor);
        }
    }
}

}  // namespace engine
