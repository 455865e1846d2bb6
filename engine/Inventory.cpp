/*
 * Shows held items as visible slot clips: a slot is held exactly while its clip is visible, and no
 * other record is kept. The constructor ties each slot's clip to dragging, dropping and, for some,
 * opening a view. A release goes through `mless` to the room's drop handler, while `add` and
 * `useUp` change the clips and keep the counters in step. The level is held by reference and must
 * outlive this object.
 */
#include "engine/Inventory.h"

#include <algorithm>

#include "platform/Stage.h"

namespace engine {

using platform::Clip;
using platform::Event;

Inventory::Inventory(Clip& room, const Level& level, OnDrop onDrop, const std::function<void(const View&)>& goTo)
    : room_(room), level_(level), onDrop_(std::move(onDrop)) {
    for (const InventorySlot slot : sides(1, level.setup.slots)) {
        Clip* clip = room.find(slot.name());
        if (clip == nullptr) continue;  // no item ever fills it
        // The home position is noted before any drag can move the clip.
        places_[slot] = {clip, clip->position()};
        clip->hide();
        clip->bindButton(Event::press, "mpress", [clip] { clip->stage().pointer().startDrag(*clip); });
        clip->bind(Event::release, "mless", [this, slot] { mless(slot); });
        clip->at("slotViewMark").setVisible(level.slotViews.contains(slot));
        if (const auto view = level.slotViews.find(slot); view != level.slotViews.end()) {
            clip->bind(Event::click, "sidefun", [goTo, view] { goTo(view->second); });
        }
    }
    // This writes 0 into each field and hides it, since no slot is held yet.
    for (const auto& [counter, group] : level.counters) changeCount(counter, 0);
}

void Inventory::add(Item item) {
    // The slot is shown before the count changes, because `changeCount` shows the field only if
    // one of its slots is held.
    giveBack(level_.slotOf(item));
    for (const auto& [counter, group] : level_.counters) {
        if (std::ranges::count(group.items, item) > 0) changeCount(counter, +1);
    }
}

void Inventory::giveBack(InventorySlot slot) {
    places_.at(slot).clip->show();
}

void Inventory::useUp(InventorySlot slot) {
    // A second use of the same slot stops here, so it cannot lower a count twice.
    if (!holds(slot)) return;
    places_.at(slot).clip->hide();
    for (const auto& [counter, group] : level_.counters) {
        // A change of 0 still matters: it hides the field once the group's last slot has gone.
        if (std::ranges::count(group.slots, slot) > 0) changeCount(counter, group.countsDown ? -1 : 0);
    }
}

void Inventory::cancelDrag() {
    platform::Pointer& pointer = room_.stage().pointer();
    for (const auto& [slot, place] : places_) {
        if (place.clip != pointer.dragged()) continue;
        pointer.cancelDrag();
        place.clip->setPosition(place.home);
    }
}

bool Inventory::holds(InventorySlot slot) const {
    const auto found = places_.find(slot);
    return found != places_.end() && found->second.clip->isVisible();
}

int Inventory::count(Counter counter) const {
    const auto found = counts_.find(counter);
    return found != counts_.end() ? found->second : 0;
}

void Inventory::mless(InventorySlot slot) {
    const Place& place = places_.at(slot);
    // The handler runs before the clip goes home, as it needs the place of the drop. The clip goes
    // home even if the drop used it up, so it is in place when next shown.
    if (holds(slot)) onDrop_(slot, *place.clip);
    place.clip->setPosition(place.home);
}

void Inventory::changeCount(Counter counter, int change) {
    Clip& field = room_.at(counter.field());
    field.setText(std::to_string(counts_[counter] += change));
    field.setVisible(
        std::ranges::any_of(level_.counters.at(counter).slots, [&](InventorySlot slot) { return holds(slot); }));
}

}  // namespace engine
