/*
 * Turns rows about looking and clicking into click rules, placed props and entry steps, stored
 * under the row's view. Some rows do so by adding others: a number 3 in `Hotspots` becomes a
 * `Hotspot` from `click3` to `img3`, which adds an `OnClick`.
 */
#include "engine/ViewRows.h"

namespace engine {

void Hotspots::addTo(Level& level) const {
    for (const int n : numbers) {
        level.add(Hotspot{.view = view, .name = "click" + std::to_string(n), .leadsTo = "img" + std::to_string(n)});
    }
}

void Hotspot::addTo(Level& level) const {
    level.add(OnClick{view, name, needs, {goTo(leadsTo)}});
    level.place(view, {}, hidden(name), goneWhen);
    level.views[leadsTo];
}

void ClueView::addTo(Level& level) const {
    level.add(OnEntry{view, {set(sets)}});
}

void ClickProp::addTo(Level& level) const {
    level.place(view, mirror, prop, {sets});
    // Unless the row repeats, the flag that the click sets is also what refuses the next one.
    level.add(OnClick{.view = view,
                      .clip = clicked.empty() ? prop.subject : clicked,
                      .needs = repeats ? needs : needs + Condition{!sets},
                      .steps = Steps{set(sets)} + prop.start + then});
}

void OnEntry::addTo(Level& level) const {
    Steps& entry = level.views[view].entry;
    entry = entry + steps;
}

}  // namespace engine
