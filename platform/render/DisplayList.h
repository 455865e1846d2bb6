// What the stage looks like at one moment, as a flat list of pictures from the bottom up.
// Two lists can be compared, which is how the compositor knows what to draw again.
#pragma once

#include "platform/Stage.h"
#include "platform/render/Raster.h"

namespace platform {

struct Sprite {
    std::shared_ptr<const Picture> picture;
    Transform transform;  ///< from the picture's units to the stage
    Rect window;
    Paint paint;
    std::optional<Glow> halo;  ///< when set, the picture's halo is drawn in its place

    bool operator==(const Sprite&) const = default;
    /// The picture's area, with room for the halo.
    Rect area() const { return halo ? picture->area.grown(std::ceil(halo->blur * 1.5F)) : picture->area; }
    Rect boxOnStage() const { return transform(area()).intersection(window); }
};

using DisplayList = std::vector<Sprite>;

DisplayList displayListOf(const Stage& stage);

/// The box around all that differs between two lists.
Rect difference(const DisplayList& before, const DisplayList& after);

}  // namespace platform
