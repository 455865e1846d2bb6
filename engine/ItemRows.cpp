/*
 * Turns rows about items into entries of a Level: views, item rules, slot views and counters. The
 * rows build on one another, as a CollectionView adds a SlotView for each piece and an OnEntry for
 * the whole set.
 */
#include "engine/ItemRows.h"

#include "engine/ViewRows.h"

namespace engine {

void Pickup::addTo(Level& level) const {
    Effect lying;
    lying.pickups = {item};
    level.place(view, {}, lying, {});
    if (seenFrom.empty()) return;
    // The hotspot takes the view's number: "img5" gives "click5".
    const Name hotspot = "click" + view.substr(std::string_view("img").size());
    level.add(Hotspot{.view = seenFrom, .name = hotspot, .leadsTo = view, .goneWhen = {item.taken()}});
}

void OnPickup::addTo(Level& level) const {
    ItemRules& rules = level.items[item];
    // Rows for the same item add up rather than replace each other.
    rules.needs = rules.needs + needs;
    rules.then = rules.then + then;
}

void SlotView::addTo(Level& level) const {
    for (const InventorySlot each : slot) level.slotViews[each] = view;
    // The lookup alone creates the view, so it exists even if no other row fills it.
    level.views[view];
}

void CollectionView::addTo(Level& level) const {
    Condition allTaken;
    for (const auto& [part, piece] : pieces) {
        level.add(SlotView{side(piece.number), view});
        // `shown` hides the part on each entry, and the piece's own condition then brings it back.
        level.place(view, {}, shown(part), {piece.taken()});
        allTaken.emplace_back(piece.taken());
    }
    if (sets) level.add(OnEntry{view, {when(allTaken, {set(*sets)})}});
}

void StackCounter::addTo(Level& level) const {
    CounterRules& rules = level.counters[counter] = {.slots = slots, .countsDown = mode == Mode::countedUse};
    // Slot n is paired with item n.
    for (const InventorySlot slot : slots) rules.items.push_back(item(slot.number));
}

void ThresholdCounter::addTo(Level& level) const {
    CounterRules& rules = level.counters[counter] = {.slots = slot, .countsDown = false};
    for (const int number : items) rules.items.push_back(item(number));
}

}  // namespace engine
