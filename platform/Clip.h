// A node of the display tree: an instance of a symbol, with a timeline, a pose, handlers and children.
// Its parent owns it. A clip taken off the stage is "gone": it is inert, and is destroyed after the current event.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/Module.h"
#include "platform/Scheduler.h"

namespace platform {

class Clip;
class Stage;

enum class Event {
    press,
    move,
    release,
    click,
    enterFrame,  ///< after each timeline tick; the stage sleeps through ticks in which nothing can have changed
    added,       ///< the clip was attached to a parent
};

struct Touch {
    Point at;
};

using Handler = std::function<void(const Touch&)>;

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    float blur = 14;  // wide enough to stand out round a pale rim
    float strength = 4;

    bool operator==(const Glow&) const = default;
};

/// Code whose life is tied to a clip's; see Clip::own.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;
};

class Clip {
public:
    /// The module's top clip, not yet attached to anything.
    Clip(Stage& stage, const std::shared_ptr<const Module>& module);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // The tree.
    Stage& stage() const { return stage_; }
    const std::shared_ptr<const Module>& module() const { return module_; }
    const Symbol& symbol() const { return symbol_; }
    const std::string& name() const;
    /// The names from the top down, with dots between them.
    std::string path() const;
    Clip* parent() const { return parent_; }
    /// Bottom first.
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    bool isGone() const { return gone_; }
    /// Whether `other` is this clip or lies inside it.
    bool contains(const Clip* other) const;
    /// Every descendant that a dotted path of names leads to, nearest first. Clips between the names may be left out.
    std::vector<Clip*> findAll(std::string_view path) const;
    Clip* find(std::string_view path) const;
    /// As find, for a clip that the art must have; throws if it has not.
    Clip& at(std::string_view path) const;
    /// Visits this clip and its descendants, parents first. The visitor must not move a timeline.
    void visit(const std::function<void(Clip&)>& visitor);
    Clip& attach(std::unique_ptr<Clip> child);
    /// Discards all that `attach` added.
    void removeAttached();

    template <class T, class... Arguments>
    T& own(Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& result = *made;
        behaviours_.push_back(std::move(made));
        return result;
    }

    template <class T>
    T* behaviour() const {
        for (const auto& each : behaviours_) {
            if (auto* match = dynamic_cast<T*>(each.get())) return match;
        }
        return nullptr;
    }

    // The timeline. A frame's action runs at once, inside the move that reaches it.
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_.frames; }
    /// The label of the frame shown, or nothing.
    std::string_view currentLabel() const;
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// A playing clip stops on its last frame, unless it wraps: then it shows its last frame and goes on from frame 1.
    void setWrapping(bool wraps) { wraps_ = wraps; }
    /// Says that from this frame on, the clip's own frame actions send it round for ever, so that nothing waits for it.
    void setEndlessFrom(int frame) { endlessFrom_ = frame; }
    bool isLooping() const { return playing_ && (wraps_ || (endlessFrom_ && frame_ >= *endlessFrom_)); }
    void onFrame(int frame, Action action) { frameActions_[frame] = std::move(action); }
    void onFrame(std::string_view label, Action action) { onFrame(frameOf(label), std::move(action)); }

    // Its look.
    bool isVisible() const { return visible_ && pose_.present; }
    /// Whether it and all its parents are visible.
    bool isShown() const { return isVisible() && (parent_ == nullptr || parent_->isShown()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    const Pose& pose() const { return pose_; }
    Point position() const { return position_.value_or(pose_.position); }
    /// From now on the parent's timeline no longer moves it.
    void setPosition(Point position) { position_ = position; }
    float scaleX() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow) { glow_ = glow; }
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Transform toParent() const;
    Transform toStage() const;
    /// Its box on the stage, whether it is shown or not.
    Rect bounds() const { return boundsUnder(toStage()); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Input.
    bool isInputEnabled() const { return inputEnabled_; }
    /// The switch covers the clip's children too.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool hasHandCursor() const { return handCursor_; }
    void setHandCursor(bool hand = true) { handCursor_ = hand; }
    /// Binding a name that is already bound to the event changes nothing.
    void bind(Event event, std::string_view name, Handler handler);
    void bind(Event event, std::string_view name, Action action);
    /// Binds the action and gives the clip a hand cursor.
    void bindButton(Event event, std::string_view name, Action action);
    void unbind(Event event, std::string_view name);
    bool handles(Event event) const;
    bool handlesTouches() const { return handles(Event::press) || handles(Event::release) || handles(Event::click); }
    /// The topmost shown clip under a point of the parent's space, be the input switch on or off.
    Clip* clipAt(Point inParent);

    // Timers and tweens, which end with the clip.
    void after(Time delay, Action action);
    void every(Time period, Action action);
    void tweenTo(Point position, Action done = {}, Motion motion = {});
    void tweenScaleX(float scale, Action done = {}, Motion motion = {});
    void stopMoving();

private:
    friend class Stage;
    friend class Pointer;

    struct Binding {
        Event event;
        std::string name;
        Handler handler;
    };

    Clip(Stage& stage, std::shared_ptr<const Module> module, const Symbol& symbol, const Layer* layer, Clip* parent);

    int frameOf(std::string_view label) const;
    void moveTo(int frame);
    void advance();
    void layOutChildren();
    void dispatch(Event event, const Touch& touch = {});
    Rect boundsUnder(const Transform& transform) const;
    void tween(Scheduler::Property property, Motion motion, std::function<void(float)> apply, Action done);

    Stage& stage_;
    std::shared_ptr<const Module> module_;
    const Symbol& symbol_;
    const Layer* layer_;  ///< none for an attached clip
    Clip* parent_;
    std::vector<std::unique_ptr<Clip>> children_;

    int frame_ = 1;
    bool playing_ = false;
    std::uint64_t startedInTick_ = 0;
    bool wraps_ = false;
    std::optional<int> endlessFrom_;
    std::map<int, Action> frameActions_;

    Pose pose_;
    std::optional<Point> position_;
    float scaleX_ = 1;
    std::optional<Glow> glow_;
    std::string text_;
    bool visible_ = true;
    bool inputEnabled_ = true;
    bool handCursor_ = false;
    bool gone_ = false;

    std::vector<Binding> bindings_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

/// The name of a member of a numbered family: numbered("side", 7) is "side7".
inline std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix).append(std::to_string(number));
}

}  // namespace platform
