/*
 * Runs a tree of clips, each showing one frame of its symbol's timeline. Every change of frame
 * goes through moveTo, which lays out the children from the symbol's layers and then runs the
 * frame's action; a new clip lays out frame 1 itself, so making the top clip makes the tree below
 * it. Children from layers stand first, in layer order, and attached ones after them, which both
 * layout and removal rely on. Clips that leave the tree are handed to the stage, and a gone clip
 * ignores moves, handlers and timers.
 */
#include "platform/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Stage.h"

namespace platform {
namespace {

/// Whether the clips from `clip` up to, but not including, `top` bear the names of the path, last name first.
bool liesUnder(const Clip* clip, const Clip* top, std::string_view path) {
    // Each match strips one name off the end of the path, and clips that do not match are skipped.
    // For "a.c" and clips a > b > c, c leaves "a", b changes nothing and a leaves "", so the path
    // holds. Without a dot, npos + 1 wraps to 0 and the whole rest is compared.
    for (; clip != top && !path.empty(); clip = clip->parent()) {
        const std::size_t dot = path.rfind('.');
        if (clip->name() == path.substr(dot + 1)) path = dot == std::string_view::npos ? "" : path.substr(0, dot);
    }
    return path.empty();
}

}  // namespace

// The last symbol of the module is its top clip, so the module must have at least one symbol.
Clip::Clip(Stage& stage, const std::shared_ptr<const Module>& module)
    : Clip(stage, module, module->symbols.back(), nullptr, nullptr) {}

Clip::Clip(Stage& stage, std::shared_ptr<const Module> module, const Symbol& symbol, const Layer* layer, Clip* parent)
    : stage_(stage), module_(std::move(module)), symbol_(symbol), layer_(layer), parent_(parent) {
    layOutChildren();
    setWrapping(symbol_.playback == Playback::loop);
    if (symbol_.playback == Playback::loop || symbol_.playback == Playback::once) play();
}

Clip::~Clip() {
    // Behaviours go first, while the clip's children and other members still exist for their
    // destructors to use.
    behaviours_.clear();
    stage_.forget(*this);
}

const std::string& Clip::name() const {
    static const std::string none;
    return layer_ != nullptr ? layer_->name : none;
}

std::string Clip::path() const {
    std::string result = parent_ != nullptr ? parent_->path() : "";
    if (!result.empty() && !name().empty()) result += '.';
    return result + name();
}

bool Clip::contains(const Clip* other) const {
    while (other != nullptr && other != this) other = other->parent_;
    return other != nullptr;
}

std::vector<Clip*> Clip::findAll(std::string_view path) const {
    const std::string_view lastName = path.substr(path.rfind('.') + 1);
    std::vector<Clip*> matches;
    std::vector<const Clip*> queue{this};
    // A breadth-first search, which is what puts the nearest matches first. It goes by index
    // because the queue grows inside the loop, which would invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (!lastName.empty() && child->name() == lastName && liesUnder(child.get(), this, path)) {
                matches.push_back(child.get());
            }
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return matches;
}

Clip* Clip::find(std::string_view path) const {
    const auto matches = findAll(path);
    return matches.empty() ? nullptr : matches.front();
}

Clip& Clip::at(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    throw std::runtime_error("the art has no clip " + std::string(path) + " in '" + this->path() + "'");
}

void Clip::visit(const std::function<void(Clip&)>& visitor) {
    visitor(*this);
    for (const auto& child : children_) child->visit(visitor);
}

Clip& Clip::attach(std::unique_ptr<Clip> child) {
    Clip& attached = *children_.emplace_back(std::move(child));
    attached.parent_ = this;
    attached.dispatch(Event::added);
    return attached;
}

void Clip::removeAttached() {
    // Attached clips have no layer and stand last, so the loop can work from the back and end at
    // the first clip that a layer made.
    while (!children_.empty() && children_.back()->layer_ == nullptr) {
        stage_.discard(std::move(children_.back()));
        children_.pop_back();
    }
}

std::string_view Clip::currentLabel() const {
    for (const auto& [label, frame] : symbol_.labels) {
        if (frame == frame_) return label;
    }
    return {};
}

int Clip::frameOf(std::string_view label) const {
    const auto found = symbol_.labels.find(std::string(label));
    if (found == symbol_.labels.end()) throw std::runtime_error("the art has no frame " + std::string(label));
    return found->second;
}

void Clip::gotoAndStop(int frame) {
    // Stopping comes before the move, so that a frame action which calls play has the last word.
    stop();
    moveTo(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(frameOf(label));
}

void Clip::gotoAndPlay(int frame) {
    // Playing comes first, because the move may stop the clip again, on its last frame or through
    // a frame action; the other order would undo that.
    play();
    moveTo(frame);
}

void Clip::play() {
    playing_ = true;
    // The stamp makes advance pass over the clip for the rest of this tick, so the frame it starts
    // on is not skipped at once.
    startedInTick_ = stage_.tickCount();
}

void Clip::moveTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // This stands before the early return, so that a clip sent to the last frame it already shows
    // stops as well. A move to the current frame does nothing else: no layout and no action.
    if (frame == totalFrames() && !wraps_) stop();
    if (gone_ || frame == frame_) return;
    frame_ = frame;
    // The children are laid out before the action runs, so the action finds those of the new
    // frame.
    layOutChildren();
    if (const auto found = frameActions_.find(frame); found != frameActions_.end()) {
        const Action action = found->second;  // it may replace itself
        action();
    }
}

void Clip::advance() {
    if (gone_ || !playing_ || startedInTick_ == stage_.tickCount()) return;
    // A wrapping clip of 10 frames goes from 10 to 1. One that does not wrap has already been
    // stopped by moveTo on reaching 10.
    moveTo(frame_ == totalFrames() && wraps_ ? 1 : frame_ + 1);
}

void Clip::layOutChildren() {
    std::vector<std::unique_ptr<Clip>> before = std::exchange(children_, {});
    auto old = before.begin();
    for (const Layer& layer : symbol_.layers) {
        std::unique_ptr<Clip> child;
        // The old children follow layer order, so one cursor is enough. With layers A, B, C and
        // old children A and C, the cursor waits at C while B is made, then C is reused with its
        // state intact. Attached clips match no layer and are left over for the end.
        if (old != before.end() && (*old)->layer_ == &layer) child = std::move(*old++);
        if (frame_ < layer.first || frame_ > layer.last) {
            if (child) stage_.discard(std::move(child));
            continue;
        }
        // NOLINTNEXTLINE(modernize-make-unique): the constructor is private
        if (!child) child.reset(new Clip(stage_, module_, module_->symbols[layer.symbol], &layer, this));
        child->pose_ = layer.poseAt(frame_);
        // A following child shows its parent's frame number, clamped to its own length: on frame 8
        // a child of 5 frames shows its fifth.
        if (child->symbol_.playback == Playback::follow) child->moveTo(frame_);
        children_.push_back(std::move(child));
    }
    std::move(old, before.end(), std::back_inserter(children_));  // the attached ones
}

Transform Clip::toParent() const {
    const Point at = position();
    // The right-hand factor applies first: the pose's shape, then the horizontal scale about the
    // clip's origin, then the move to its position.
    return Transform{{scaleX_, 0, at.x, 0, 1, at.y, 0, 0, 1}} * pose_.shape;
}

Transform Clip::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * toParent() : toParent();
}

Rect Clip::boundsUnder(const Transform& transform) const {
    Rect box = transform(symbol_.touchArea);
    if (symbol_.picture != noIndex) box = box.united(transform(module_->pictures[symbol_.picture].solid));
    for (const auto& child : children_) box = box.united(child->boundsUnder(transform * child->toParent()));
    // The window cuts off the children as well as the clip's own picture, so it is applied after
    // all the boxes are joined.
    return symbol_.window.empty() ? box : box.intersection(transform(symbol_.window));
}

Clip* Clip::clipAt(Point inParent) {
    if (!isVisible() || symbol_.passive || pose_.alpha <= 0) return nullptr;
    const Transform placed = toParent();
    // The point is brought into the clip's own space, where window, picture, touch area and
    // children are measured. A mere translation needs only a subtraction instead of an inverse.
    const Point p = placed.isTranslation() ? inParent - placed.offset() : placed.inverse()(inParent);
    if (!symbol_.window.empty() && !symbol_.window.contains(p)) return nullptr;
    // Children are stored bottom first, so the search runs backwards to meet the topmost first.
    // The clip's own picture and touch area count only when no child is hit.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {  // NOLINT(modernize-loop-convert)
        if (Clip* hit = (*child)->clipAt(p)) return hit;
    }
    const bool onPicture = symbol_.picture != noIndex && module_->pictures[symbol_.picture].covers(p);
    return onPicture || symbol_.touchArea.contains(p) ? this : nullptr;
}

void Clip::bind(Event event, std::string_view name, Handler handler) {
    const auto same = [&](const Binding& binding) { return binding.event == event && binding.name == name; };
    if (std::ranges::none_of(bindings_, same)) bindings_.push_back({event, std::string(name), std::move(handler)});
}

void Clip::bind(Event event, std::string_view name, Action action) {
    bind(event, name, [action = std::move(action)](const Touch&) { action(); });
}

void Clip::bindButton(Event event, std::string_view name, Action action) {
    setHandCursor();
    bind(event, name, std::move(action));
}

void Clip::unbind(Event event, std::string_view name) {
    std::erase_if(bindings_, [&](const Binding& binding) { return binding.event == event && binding.name == name; });
}

bool Clip::handles(Event event) const {
    return std::ranges::find(bindings_, event, &Binding::event) != bindings_.end();
}

void Clip::dispatch(Event event, const Touch& touch) {
    if (!handles(event)) return;
    // Because of the copy, a handler unbound during the dispatch still runs this time, and one
    // bound during it waits for the next. The check of gone_ ends the round once a handler has
    // taken the clip off the stage.
    const std::vector<Binding> bound = bindings_;  // a handler may bind and unbind
    for (const Binding& binding : bound) {
        if (binding.event == event && !gone_) binding.handler(touch);
    }
}

void Clip::after(Time delay, Action action) {
    if (!gone_) stage_.scheduler().after(*this, delay, std::move(action));
}

void Clip::every(Time period, Action action) {
    if (!gone_) stage_.scheduler().every(*this, period, std::move(action));
}

void Clip::tween(Scheduler::Property property, Motion motion, std::function<void(float)> apply, Action done) {
    // On a gone clip the tween is dropped whole: neither apply nor done is called.
    if (!gone_) stage_.scheduler().start({this, property, motion, std::move(apply), std::move(done)});
}

void Clip::tweenTo(Point position, Action done, Motion motion) {
    // The starting point is captured now, so each step is reckoned from it and not from the last
    // step: from x 100 to 300, a way of 0.25 gives 150. Using setPosition also detaches the clip
    // from its parent's timeline for good.
    const auto apply = [this, from = this->position(), position](float way) {
        setPosition({std::lerp(from.x, position.x, way), std::lerp(from.y, position.y, way)});
    };
    tween(Scheduler::Property::position, motion, apply, std::move(done));
}

void Clip::tweenScaleX(float scale, Action done, Motion motion) {
    const auto apply = [this, from = scaleX_, scale](float way) { scaleX_ = std::lerp(from, scale, way); };
    tween(Scheduler::Property::scaleX, motion, apply, std::move(done));
}

void Clip::stopMoving() {
    stage_.scheduler().stopTween(*this, Scheduler::Property::position);
}

}  // namespace platform
