/*
 * Feeds input, timers and frame ticks to the display tree in order of time. advanceTo moves the
 * clock from one due moment to the next, while press, move, release and raise act at the present
 * time. Events end in endEvent, which frees discarded clips and marks a tick as owed; the tick
 * then pays that debt. nextChange uses the same due times to tell a driver how long it may sleep.
 */
#include "platform/Stage.h"

#include <algorithm>

namespace platform {
namespace {

bool anyWithin(const Clip& clip, bool (*test)(const Clip&)) {
    return test(clip) ||
           std::ranges::any_of(clip.children(), [&](const auto& child) { return anyWithin(*child, test); });
}

void collect(Clip& clip, std::vector<Clip*>& playing, std::vector<Clip*>& watching) {
    if (clip.isPlaying()) playing.push_back(&clip);
    if (clip.handles(Event::enterFrame)) watching.push_back(&clip);
    for (const auto& child : clip.children()) collect(*child, playing, watching);
}

}  // namespace

Stage::Stage()
    : root_(std::make_unique<Clip>(*this, std::make_shared<const Module>(Module{.symbols = {Symbol{}}}))),
      pointer_(*root_) {}

Stage::~Stage() {
    // The clips are destroyed here, while the scheduler and the pointer still exist. By member
    // order alone the pointer would go before the root.
    discarded_.clear();
    root_.reset();
}

void Stage::press(Point at) {
    noteInput();
    pointer_.press(at);
    endEvent();
}

void Stage::move(Point to) {
    noteInput();
    pointer_.move(to);
    endEvent();
}

void Stage::release(Point at) {
    noteInput();
    pointer_.release(at);
    endEvent();
}

void Stage::raise(AppEvent event) {
    if (event == AppEvent::backKey) noteInput();
    if (event == AppEvent::idle || event == AppEvent::present) {
        // The flag changes before the handler runs. Input arriving while idle therefore raises
        // `present` once, and lastInput_ starts the idle wait afresh.
        idle_ = event == AppEvent::idle;
        lastInput_ = now();
    }
    if (const auto found = appHandlers_.find(event); found != appHandlers_.end()) found->second();
    endEvent();
}

void Stage::advanceTo(Time time) {
    while (!exited_) {
        const Time timer = scheduler_.nextDue().value_or(Time::max());
        const Time idle = idleDue().value_or(Time::max());
        // Worked out anew in each round, since whatever just ran may have added or removed timers.
        // At equal times a timer or tween end goes first, then idle, then the tick.
        const Time next = std::min({timer, idle, nextTick()});
        if (next > time) break;
        scheduler_.moveTo(next);
        if (next == timer) {
            scheduler_.runDue();
            endEvent();
        } else if (next == idle) {
            raise(AppEvent::idle);
        } else {
            tick();
        }
    }
    // Carries the clock over the rest of the way, where nothing is due; after an exit it skips
    // what was left.
    scheduler_.moveTo(time);
}

std::optional<Time> Stage::nextChange() const {
    if (scheduler_.isTweening()) return now();
    // A hidden loop without actions can be caught up with at the next waking: nobody can tell.
    const auto needsTicks = [](const Clip& clip) {
        return clip.isPlaying() && (!clip.isLooping() || clip.isShown() || !clip.frameActions_.empty());
    };
    // An owed tick counts as a change, because the enterFrame handlers may react to the last
    // event.
    const Time next = std::min({scheduler_.nextDue().value_or(Time::max()), idleDue().value_or(Time::max()),
                                tickOwed_ || anyClip(needsTicks) ? nextTick() : Time::max()});
    return next == Time::max() ? std::nullopt : std::optional(next);
}

bool Stage::isBusy() const {
    return tickOwed_ || scheduler_.isBusy() ||
           anyClip([](const Clip& clip) { return clip.isPlaying() && !clip.isLooping(); });
}

void Stage::discard(std::unique_ptr<Clip> clip) {
    // The clip and its descendants lose their timers, tweens and pointer ties at once, but their
    // memory stays until the event or tick ends, as one of their own handlers may be running.
    clip->visit([this](Clip& each) {
        each.gone_ = true;
        forget(each);
    });
    clip->parent_ = nullptr;
    discarded_.push_back(std::move(clip));
}

void Stage::forget(const Clip& clip) {
    scheduler_.forget(clip);
    pointer_.forget(clip);
}

std::optional<Time> Stage::idleDue() const {
    return idleThreshold_ && !idle_ ? std::optional(lastInput_ + *idleThreshold_) : std::nullopt;
}

bool Stage::anyClip(bool (*test)(const Clip&)) const {
    return anyWithin(*root_, test);
}

void Stage::tick() {
    ++tickCount_;
    std::vector<Clip*> playing;
    std::vector<Clip*> watching;
    // Both lists are gathered before anything runs, because handlers may change the tree. Clips
    // added meanwhile wait for the next tick.
    collect(*root_, playing, watching);
    for (Clip* clip : playing) clip->advance();
    for (Clip* clip : watching) clip->dispatch(Event::enterFrame);
    discarded_.clear();
    tickOwed_ = false;
}

void Stage::noteInput() {
    if (idle_) raise(AppEvent::present);
    lastInput_ = now();
}

void Stage::endEvent() {
    discarded_.clear();
    tickOwed_ = true;
}

}  // namespace platform
