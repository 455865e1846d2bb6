// The rules of one level, as plain values. A level's file adds rows to it, and each row says here what it means for
// the views that it touches. The room runs the result, and the checks read it.
#pragma once

#include <memory>

#include "engine/Props.h"
#include "engine/Puzzle.h"

namespace engine {

/// A way from one main view to another.
struct Arrow {
    View from;
    Name button;
    View to;
};

struct Navigation {
    std::vector<View> mainViews;  ///< entering the nth sets `hit<n>` and clears the others'
    std::vector<Arrow> arrows;

    /// `img1` shows the left arrow and `img2` the right one.
    static Navigation leftFirst();
    static Navigation rightFirst();
    /// Both show the left arrow.
    static Navigation singleToggle();
    /// `img1` to `img<length>` in a line, with `downbtn` leading back. The ways forward are hotspots.
    static Navigation ViewChain(int length);
};

struct RoomSetup {
    int slots = 0;
    Navigation navigation;
    bool clickSound = false;   ///< the arrows and the close button play `snd1`
    bool loopAtStart = false;  ///< the room's ambience starts with the level
};

/// A small copy of a close-up's prop in a main view. Given only the view, the copy has the names and frames of the
/// real thing. Given a clip, that clip alone is moved, to `frame` or else to the prop's last frame.
struct Mirror {
    Mirror() = default;
    Mirror(const char* view) : view(view) {}
    Mirror(View view, Name clip, std::optional<Frame> frame = {})
        : view(std::move(view)), clip(std::move(clip)), frame(frame) {}

    View view;
    Name clip;
    std::optional<Frame> frame;
};

struct ClickRule {
    Name clip;
    Condition guard;
    Steps steps;
};

struct DropRule {
    Slots slots;
    Name target;
    Condition guard;  ///< when it fails, the view's next rule is tried
    Steps steps;
};

struct ViewRules {
    std::vector<PropAnimation> props;
    std::vector<std::shared_ptr<const Puzzle>> puzzles;
    std::vector<ClickRule> clicks;
    std::vector<DropRule> drops;  ///< in the order in which they are tried
    Steps entry;
    std::vector<Item> pickups;  ///< armed after the entry steps
};

struct ItemRules {
    View view;  ///< the one view in which it can be taken
    Condition needs;
    Steps then;
};

struct CounterRules {
    Slots slots;
    std::vector<Item> items;
    bool countsDown;  ///< each use takes one off
};

class Level {
public:
    explicit Level(RoomSetup setup);

    void add(const auto& row) { row.addTo(*this); }

    /// For rows: gives the effect's props and pickups their view, and shows it done there and in the mirror on every
    /// entry at which `done` holds. An empty condition means that nothing records it.
    void place(const View& view, const Mirror& mirror, const Effect& effect, const Condition& done);
    /// The slot that an item fills: its own, unless its counter has one for the whole group.
    InventorySlot slotOf(Item item) const;

    RoomSetup setup;
    std::map<View, ViewRules> views;
    std::map<Item, ItemRules> items;
    std::map<Counter, CounterRules> counters;
    std::map<InventorySlot, View> slotViews;
    Condition escapeWhen;  ///< for an escape that starts on entering a view
};

}  // namespace engine
