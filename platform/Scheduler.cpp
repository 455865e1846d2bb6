/*
 * Keeps timers and tweens in two lists on one clock, which stands still until moveTo is called. A
 * driver takes the earliest moment from nextDue, moves the clock there and calls runDue. moveTo
 * redraws the tweens but leaves finished ones listed; runDue settles a single entry, so entries
 * due together need a call each.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Time endOf(const Scheduler::Tween& tween) {
    return tween.start + tween.motion.duration;
}

}  // namespace

float quadraticOut(float t) {
    return t * (2 - t);
}

// Undivided, the curve would stop at 1 - 1/1024, about 0.999; the divisor makes t = 1 give 1.
float exponentialOut(float t) {
    return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10.F));
}

void Scheduler::after(const Clip& owner, Time delay, Action action) {
    timers_.push_back({&owner, now_ + delay, std::nullopt, std::move(action)});
}

void Scheduler::every(const Clip& owner, Time period, Action action) {
    timers_.push_back({&owner, now_ + period, period, std::move(action)});
}

void Scheduler::start(Tween tween) {
    stopTween(*tween.owner, tween.property);
    tween.start = now_;
    tweens_.push_back(std::move(tween));
}

void Scheduler::stopTween(const Clip& owner, Property property) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.owner == &owner && tween.property == property; });
}

void Scheduler::forget(const Clip& owner) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.owner == &owner; });
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.owner == &owner; });
}

std::optional<Time> Scheduler::nextDue() const {
    std::optional<Time> next;
    for (const Timer& timer : timers_) next = std::min(next.value_or(timer.due), timer.due);
    for (const Tween& tween : tweens_) next = std::min(next.value_or(endOf(tween)), endOf(tween));
    return next;
}

void Scheduler::moveTo(Time time) {
    now_ = std::max(now_, time);
    for (const Tween& tween : tweens_) {
        const auto elapsed = static_cast<float>((now_ - tween.start) / tween.motion.duration);
        // A finished tween gets exactly 1. This also keeps a duration of 0, where elapsed is 0 /
        // 0, away from the easing.
        tween.apply(now_ >= endOf(tween) ? 1 : tween.motion.easing(elapsed));
    }
}

void Scheduler::runDue() {
    const auto tween = std::ranges::find_if(tweens_, [&](const Tween& each) { return endOf(each) <= now_; });
    const auto timer = std::ranges::find_if(timers_, [&](const Timer& each) { return each.due <= now_; });
    Action action;
    if (tween != tweens_.end()) {
        // The entry leaves its list before the action runs, because the action may change the
        // lists and invalidate the iterator.
        action = std::move(tween->done);
        tweens_.erase(tween);
    } else if (timer != timers_.end() && timer->period) {
        // Copied, not moved: the timer stays for its next round.
        action = timer->action;
        // Counted from the due time, so lateness does not add up: due at 300 with a period of 100,
        // run at 310, it is next due at 400.
        timer->due += *timer->period;
    } else if (timer != timers_.end()) {
        action = std::move(timer->action);
        timers_.erase(timer);
    }
    if (action) action();
}

bool Scheduler::isBusy() const {
    return isTweening() || std::ranges::any_of(timers_, [](const Timer& timer) { return !timer.period; });
}

}  // namespace platform
