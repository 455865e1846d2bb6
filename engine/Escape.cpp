/*
 * Writes the end of a level into its rules, as a drop that starts the chain or, with no slot, as a
 * step on entering the view.
 */
#include "engine/Escape.h"

#include "engine/UseRows.h"
#include "engine/ViewRows.h"

namespace engine {

PropAnimation endAnimation(Name name, Frame last) {
    return PropAnimation(std::move(name), last).then({endLevel()});
}

void EscapeSequence::addTo(Level& level) const {
    if (slot.empty()) {
        // The empty last argument means that no entry ever shows the chain as finished.
        level.place(view, {}, chain, {});
        level.add(OnEntry{view, {when(needs, chain.start)}});
        level.escapeWhen = needs;
        return;
    }
    level.add(DragUse{.view = view,
                      .slot = slot,
                      .on = on,
                      .target = unrestored(chain),
                      .needs = needs,
                      .sets = sets,
                      .then = {inputOffForGood()}});
}

}  // namespace engine
