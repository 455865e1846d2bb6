/*
 * Expands a ClickSet into one ClickProp per part, each testing the flags of the whole set.
 */
#include "ClickSet.h"

#include "engine/ViewRows.h"

namespace levels {

using namespace engine;

void ClickSet::addTo(Level& level) const {
    Condition allPressed;
    // Must be filled before the rules are added: in a merged loop, part one of four would complete
    // the set alone.
    for (const Part& part : parts) allPressed.emplace_back(part.pressed);
    for (const Part& part : parts) {
        level.add(ClickProp{.view = view,
                            .mirror = mirror.c_str(),
                            .prop = TwoState{part.clip},
                            .sets = part.pressed,
                            .then = {when(allPressed, completes.start)}});
    }
    level.place(view, mirror.c_str(), completes, allPressed);
}

}  // namespace levels
