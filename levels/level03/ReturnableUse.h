// The row for an item that is put in a holder and can be taken back.
#pragma once

#include "engine/Level.h"

namespace levels {

/// One holder for the item. The holder's copy in the main view is live: the item can be taken back from there too.
struct ReturnableUse {
    engine::View view;
    engine::View mirror;
    engine::InventorySlot slot;
    engine::PropAnimation holder;  ///< empty on its first frame, and has the item on its last
    engine::Name part;             ///< the item as it stands in the holder; a click on it takes it back
    engine::PropAnimation light;   ///< plays with the holder, and has no copy in the main view
    engine::Flag holding;
    engine::Flag takenBack;
    engine::Flag everHeld;  ///< set by the holder's last frame, and never cleared

    void addTo(engine::Level& level) const;
};

}  // namespace levels
