/*
 * Turns one holder into four rows: two that fill it and run its light, and two that empty it from
 * the close-up or the main view, with `holding` as their shared state.
 */
#include "ReturnableUse.h"

#include "engine/UseRows.h"
#include "engine/ViewRows.h"

namespace levels {

using namespace engine;

void ReturnableUse::addTo(Level& level) const {
    level.add(Prop{.view = view, .prop = light.withoutLock(), .doneWhen = {holding}});
    level.add(DragUse{.view = view,
                      .mirror = mirror.c_str(),
                      .slot = slot,
                      .target = holder.withoutLock().then({set(everHeld)}),
                      .sets = holding,
                      .then = {light.start(), clear(takenBack)}});

    // Taking back works only on the holder's last frame, 5 for a sconce, so a click cannot
    // interrupt the filling.
    const Condition settled{FrameIn{holder.name(), holder.last(), holder.last()}};
    const Steps takeBack{setFrame(holder.name(), 1), show(slot), clear(holding), set(takenBack)};
    level.add(OnClick{view, part, settled, takeBack + Steps{setFrame(light.name(), 1)}});
    level.add(OnClick{mirror, part, settled, takeBack});
}

}  // namespace levels
