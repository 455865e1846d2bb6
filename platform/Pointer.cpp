/*
 * Follows one finger from press to release and sends events to the clip under it and on up through
 * its parents. A press notes the clip it hit, moves count once the finger has gone far enough, and
 * a release ends any drag before it decides on a click. pressed_ and dragged_ are plain pointers
 * that last between calls, and forget clears them for a given clip.
 */
#include "platform/Pointer.h"

namespace platform {
namespace {

constexpr float tremble = 4;

/// The clip and its parents, without those that a switched-off input covers.
std::vector<Clip*> listeners(Clip& target) {
    std::vector<Clip*> route;
    for (Clip* clip = &target; clip != nullptr; clip = clip->parent()) {
        route.push_back(clip);
        // Drops the clip and all below it. For a in b in c, with b switched off, only c is left.
        if (!clip->isInputEnabled()) route.clear();
    }
    return route;
}

}  // namespace

void Pointer::press(Point at) {
    if (down_) return;
    down_ = true;
    moving_ = false;
    position_ = pressedAt_ = at;
    Clip& target = targetAt(at);
    const auto route = listeners(target);
    // A target that is itself covered is not remembered, though its parents still get the press.
    pressed_ = !route.empty() && route.front() == &target ? &target : nullptr;
    send(Event::press, target);
}

void Pointer::move(Point to) {
    position_ = to;
    // Going from (0, 0) to (3, 2) is about 3.6 and still a tremble. Once past 4 the finger stays
    // moving, even if it comes back.
    moving_ = down_ && (moving_ || (to - pressedAt_).length() >= tremble);
    if (!moving_) return;
    // The finger is taken into the parent's coordinates, where the clip's position is measured.
    if (dragged_ != nullptr) dragged_->setPosition(dragged_->parent()->toStage().inverse()(to) - grip_);
    send(Event::move, dragged_ != nullptr ? *dragged_ : targetAt(to));
}

void Pointer::release(Point at) {
    if (!down_) return;
    if (at != position_) move(at);
    down_ = false;
    Clip* const held = std::exchange(dragged_, nullptr);
    // A finger that has only trembled lifts where it came down, even at the very edge of a button.
    Clip& target = held != nullptr ? *held : targetAt(moving_ ? at : pressedAt_);
    const bool click = pressed_ == &target || (held != nullptr && held->contains(pressed_));
    pressed_ = nullptr;
    const auto route = listeners(target);
    // The route leaves out a held clip whose input is off, so it is told of its release directly.
    if (held != nullptr && (route.empty() || route.front() != held)) held->dispatch(Event::release, {position_});
    send(Event::release, target);
    // A handler of the release may have removed the target, and then no click follows.
    if (click && !target.isGone()) send(Event::click, target);
}

void Pointer::startDrag(Clip& clip) {
    if (!down_ || clip.isGone()) return;
    dragged_ = &clip;
    // The distance from the clip's position to the finger, kept so that the clip does not jump
    // when the drag starts.
    grip_ = clip.parent()->toStage().inverse()(position_) - clip.position();
}

void Pointer::cancelDrag() {
    dragged_ = pressed_ = nullptr;
}

Clip& Pointer::targetAt(Point at) const {
    Clip* clip = root_.clipAt(at);
    while (clip != nullptr && clip->name().empty()) clip = clip->parent();
    return clip != nullptr ? *clip : root_;
}

bool Pointer::wantsHandCursor() const {
    for (const Clip* clip : listeners(dragged_ != nullptr ? *dragged_ : targetAt(position_))) {
        if (clip->hasHandCursor()) return true;
    }
    return false;
}

void Pointer::forget(const Clip& clip) {
    if (pressed_ == &clip) pressed_ = nullptr;
    if (dragged_ == &clip) dragged_ = nullptr;
}

void Pointer::send(Event event, Clip& target) const {
    for (Clip* clip : listeners(target)) clip->dispatch(event, {position_});
}

}  // namespace platform
