// The slots along the bottom of a room: which are held, their counts, and dragging one out to use it.
// The RoomClip owns it.
#pragma once

#include "engine/Level.h"
#include "platform/Clip.h"

namespace engine {

class Inventory {
public:
    /// Hears of a slot while it still lies where it was let go.
    using OnDrop = std::function<void(InventorySlot, const platform::Clip&)>;

    Inventory(platform::Clip& room, const Level& level, OnDrop onDrop, const std::function<void(const View&)>& goTo);

    void add(Item item);
    void giveBack(InventorySlot slot);
    void useUp(InventorySlot slot);
    /// Sends home the slot under the finger, if there is one, with no drop and no click.
    void cancelDrag();

    bool holds(InventorySlot slot) const;
    int count(Counter counter) const;

private:
    struct Place {
        platform::Clip* clip;
        platform::Point home;
    };

    void mless(InventorySlot slot);
    void changeCount(Counter counter, int change);

    platform::Clip& room_;
    const Level& level_;
    OnDrop onDrop_;
    std::map<InventorySlot, Place> places_;
    std::map<Counter, int> counts_;
};

}  // namespace engine
