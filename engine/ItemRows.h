// Rows about items: where they lie, what else taking one does, which are counted, and which open a view of their own.
#pragma once

#include "engine/Level.h"

namespace engine {

/// An item that lies in a view, held by no prop.
struct Pickup {
    View view;
    Item item;
    View seenFrom;  ///< the main view whose hotspot `click<n>` leads here, and goes once the item is taken

    void addTo(Level& level) const;
};

/// Additions to taking an item, wherever it lies.
struct OnPickup {
    Item item;
    Condition needs;  ///< until this holds, a click on it does nothing
    Steps then;

    void addTo(Level& level) const;
};

/// A slot whose click opens a close-up.
struct SlotView {
    Slots slot;
    View view;

    void addTo(Level& level) const;
};

/// A close-up, opened from any slot of a set, that shows the pieces gathered so far and records having seen them all.
struct CollectionView {
    struct Piece {
        Name part;
        Item item;
    };

    View view;
    std::vector<Piece> pieces;
    std::optional<Flag> sets;

    void addTo(Level& level) const;
};

/// Like items, each with a slot of its own, under one count. The count's field goes with the last of the slots.
struct StackCounter {
    enum class Mode {
        countedUse,  ///< each use takes one off
        heldCount,   ///< the count only rises, and a lock takes the whole group
    };

    Counter counter;
    Slots slots;
    Mode mode = Mode::countedUse;

    void addTo(Level& level) const;
};

/// Like items that all go into one slot. Its drop rule asks for the full count with CountIs.
struct ThresholdCounter {
    Counter counter;
    InventorySlot slot;
    std::vector<int> items;

    void addTo(Level& level) const;
};

}  // namespace engine
