// The stage's timers and tweens. Each belongs to a clip and ends with it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Clip;

/// Game time, counted from the start. It comes from outside, so tests run on a clock of their own.
using Time = std::chrono::duration<double, std::milli>;
using Action = std::function<void()>;

/// Maps the elapsed part of a tween, 0 to 1, to the part of its way.
using Easing = float (*)(float);
float quadraticOut(float t);
float exponentialOut(float t);

struct Motion {
    Time duration{500};
    Easing easing = quadraticOut;
};

class Scheduler {
public:
    enum class Property { position, scaleX };

    struct Tween {
        const Clip* owner;
        Property property;
        Motion motion;
        std::function<void(float)> apply;
        Action done;
        Time start{};
    };

    Time now() const { return now_; }

    void after(const Clip& owner, Time delay, Action action);
    void every(const Clip& owner, Time period, Action action);
    /// Replaces the owner's tween of the same property.
    void start(Tween tween);
    void stopTween(const Clip& owner, Property property);
    void forget(const Clip& owner);

    /// When the next timer fires or the next tween ends.
    std::optional<Time> nextDue() const;
    /// Moves the clock, and every tween with it. Nothing may be due before `time`.
    void moveTo(Time time);
    /// Runs the first timer or end of a tween that is due now.
    void runDue();

    bool isTweening() const { return !tweens_.empty(); }
    /// Whether a tween or a one-shot timer is under way.
    bool isBusy() const;

private:
    struct Timer {
        const Clip* owner;
        Time due;
        std::optional<Time> period;
        Action action;
    };

    Time now_{};
    std::vector<Timer> timers_;
    std::vector<Tween> tweens_;
};

}  // namespace platform
