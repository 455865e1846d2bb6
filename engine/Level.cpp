/*
 * Builds the tables that a room runs from: the usual layouts of main views, and the rules that
 * `place` writes for an effect. `place` puts props, entry steps and pickups under their views, and
 * repeats what is needed in a mirror view. `slotOf` tells where a taken item goes.
 */
#include "engine/Level.h"

#include <algorithm>

namespace engine {

Navigation Navigation::leftFirst() {
    return {{"img1", "img2"}, {{"img1", "leftbtn", "img2"}, {"img2", "rightbtn", "img1"}}};
}

Navigation Navigation::rightFirst() {
    return {{"img1", "img2"}, {{"img1", "rightbtn", "img2"}, {"img2", "leftbtn", "img1"}}};
}

Navigation Navigation::singleToggle() {
    return {{"img1", "img2"}, {{"img1", "leftbtn", "img2"}, {"img2", "leftbtn", "img1"}}};
}

Navigation Navigation::ViewChain(int length) {
    Navigation chain;
    for (int n = 1; n <= length; ++n) {
        const View view = "img" + std::to_string(n);
        // The arrow is added before this view joins the list, so `back()` is still the one before:
        // with length 3, `img3` leads to `img2` and `img2` to `img1`.
        if (n > 1) chain.arrows.push_back({view, "downbtn", chain.mainViews.back()});
        chain.mainViews.push_back(view);
    }
    return chain;
}

Level::Level(RoomSetup setup) : setup(std::move(setup)) {
    // `this->` is needed, since the parameter of the same name has been moved from.
    for (const View& view : this->setup.navigation.mainViews) views[view];
}

void Level::place(const View& view, const Mirror& mirror, const Effect& effect, const Condition& done) {
    const auto restoreIn = [&](const View& where, const Steps& steps) {
        if (!done.empty() && !steps.empty()) views[where].entry.push_back(when(done, steps));
    };
    const auto showIn = [&](const View& where) {
        ViewRules& rules = views[where];
        rules.props = rules.props + effect.props;
        // The preparing steps go in before the restoring ones, so a clip hidden on entry can be
        // shown again when `done` holds.
        rules.entry = rules.entry + effect.prepare;
        restoreIn(where, effect.restore);
    };

    showIn(view);
    // Pickups belong to the real view alone; a mirror does not get them.
    views[view].pickups = views[view].pickups + effect.pickups;
    for (const Item pickup : effect.pickups) items[pickup].view = view;
    for (const PropAnimation& prop : effect.props) {
        for (const auto& [frame, steps] : prop.frameActions()) {
            forEachStep(steps, [&](const Step& each) {
                // An item armed by a prop's frame, not listed as a pickup, gets its view here.
                if (const auto* arming = std::get_if<step::Arm>(&each.what)) items[arming->item].view = view;
            });
        }
    }

    if (!mirror.clip.empty()) {
        const Frame last = effect.props.empty() ? 2 : effect.props.front().last();
        restoreIn(mirror.view, {setFrame(mirror.clip, mirror.frame.value_or(last))});
    } else if (!mirror.view.empty()) {
        showIn(mirror.view);
    }
}

InventorySlot Level::slotOf(Item item) const {
    for (const auto& [counter, group] : counters) {
        // If items 4, 5 and 6 share a counter whose one slot is 3, each goes to slot 3. With
        // several slots in the group, each item keeps its own number.
        if (group.slots.size() == 1 && std::ranges::count(group.items, item) > 0) return group.slots.front();
    }
    return side(item.number);
}

}  // namespace engine
