// The display tree and all that drives it: the clock, the pointer, the back key and the application's events.
// The application owns one, and a back end or the playtest driver feeds it.
#pragma once

#include "platform/Clip.h"
#include "platform/Pointer.h"
#include "platform/Scheduler.h"

namespace platform {

constexpr Time frameTime{1000.0 / 30};

enum class AppEvent { backKey, idle, present, deactivate, activate };

class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The top of the tree. Every touch reaches it last.
    Clip& root() const { return *root_; }
    Scheduler& scheduler() { return scheduler_; }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    Time now() const { return scheduler_.now(); }
    std::uint64_t tickCount() const { return tickCount_; }

    // For the game.
    void on(AppEvent event, Action action) { appHandlers_[event] = std::move(action); }
    /// `idle` is raised after this long without input, and `present` at the next input.
    void setIdleThreshold(Time threshold) { idleThreshold_ = threshold; }
    void exit() { exited_ = true; }

    // For whoever drives it.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void raise(AppEvent event);
    /// Runs every tick, timer and tween up to that time, in order.
    void advanceTo(Time time);
    /// The time until which nothing can change without input; none if nothing ever will.
    std::optional<Time> nextChange() const;
    /// Whether something is under way that will end by itself.
    bool isBusy() const;
    bool hasExited() const { return exited_; }

private:
    friend class Clip;

    void discard(std::unique_ptr<Clip> clip);
    void forget(const Clip& clip);
    Time nextTick() const { return frameTime * static_cast<double>(tickCount_ + 1); }
    std::optional<Time> idleDue() const;
    bool anyClip(bool (*test)(const Clip&)) const;
    void tick();
    void noteInput();
    void endEvent();

    Scheduler scheduler_;
    std::uint64_t tickCount_ = 0;
    std::unique_ptr<Clip> root_;
    Pointer pointer_;
    std::vector<std::unique_ptr<Clip>> discarded_;
    std::map<AppEvent, Action> appHandlers_;
    std::optional<Time> idleThreshold_;
    Time lastInput_{};
    bool idle_ = false;
    bool tickOwed_ = false;  ///< an event has run that the enterFrame handlers have not yet seen
    bool exited_ = false;
};

}  // namespace platform
