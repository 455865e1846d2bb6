// Rows about using items: a slot dropped on a target. A view's rules are tried in the order of their rows.
#pragma once

#include "engine/Level.h"

namespace engine {

/// One use. With a group of slots it is a single socket that takes any one of them.
struct DragUse {
    View view;
    Mirror mirror;
    Slots slot;
    Name on;  ///< the clip whose box the slot must touch, if not the target's
    Effect target;
    Condition needs;
    std::optional<Flag> sets;  ///< records the use, restores the target, and refuses a second use
    Steps then;
    bool keepsSlot = false;
    bool repeats = false;   ///< its own flag does not refuse a second use
    bool swallows = false;  ///< a refused drop goes no further down the view's rules

    void addTo(Level& level) const;
};

/// One slot with several uses, each with a flag. It leaves the inventory when all of them are done.
struct MultiUse {
    InventorySlot slot;
    std::vector<DragUse> uses;

    void addTo(Level& level) const;
};

struct Socket {
    InventorySlot slot;
    Effect part;
    Flag filled;
    bool keepsSlot = false;
};

/// A target with one socket for each of its items, filled in any order.
struct SocketSet {
    View view;
    Mirror mirror;  ///< a clip named here stands for `completes`; the parts keep their names
    Name on;        ///< the clip whose box serves every socket, if not that of `completes`
    std::vector<Socket> sockets;
    Condition needs;
    Effect completes;
    Steps then;  ///< on completion

    void addTo(Level& level) const;
};

/// A target whose sockets take any items of a group, the first empty socket first.
struct AnyOfUse {
    struct Place {
        Effect part;
        Flag filled;
    };

    View view;
    Mirror mirror;
    Slots group;
    Name on;
    std::vector<Place> sockets;
    Condition needs;
    Effect completes;
    Steps then;

    void addTo(Level& level) const;
};

/// One prop that takes clicks and drops in a fixed order.
struct StagedTarget {
    struct Stage {
        Slots slot;  ///< none for a stage that is a click
        Name on;     ///< what is clicked or dropped on, if not the prop
        Frame from;  ///< the stretch that the prop plays; it is only moved if the two are the same
        Frame to;
        Flag sets;
        Effect also;
        bool playsProp = true;  ///< false where a prop of `also` plays instead, and moves this one at its end
        bool keepsSlot = false;
        bool repeats = false;
    };

    View view;
    Mirror mirror;  ///< only the view; a mirror of another name needs an OnEntry
    PropAnimation prop;
    std::vector<Stage> stages;

    void addTo(Level& level) const;
};

}  // namespace engine
