// The row that ends a level.
#pragma once

#include "engine/Level.h"

namespace engine {

/// The usual last link: its last frame ends the level.
PropAnimation endAnimation(Name name = "eanim", Frame last = 40);

/// Starts when `slot` is dropped on the chain's first link, and from then on input stays off.
/// With no slot, it starts afresh on every entry of the view at which `needs` holds.
struct EscapeSequence {
    View view = "img1";
    Slots slot;
    Name on;  ///< what the slot is dropped on, if not the first link
    Condition needs;
    std::optional<Flag> sets;
    Effect chain;  ///< it is never restored

    void addTo(Level& level) const;
};

}  // namespace engine
