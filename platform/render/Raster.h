// Drawing one bitmap on another. The game, the playtest driver and the bake all draw with this,
// so a picture is the same on every machine, with a GPU or without.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Module.h"

namespace platform {

struct Paint {
    Blend blend = Blend::normal;
    float alpha = 1;
    float shade = 1;

    bool operator==(const Paint&) const = default;
};

/// The smallest box of whole pixels around `box`.
Rect wholePixels(const Rect& box);

/// Draws `source`, placed by `transform`, on the part of `target` that lies in `within`.
/// A plain translation snaps to whole pixels; anything else is filtered.
void draw(Bitmap& target, const Rect& within, const Bitmap& source, const Transform& transform,
          const Paint& paint = {});

/// As draw, for a source known to be opaque and a plain translation: nothing need be blended.
void copy(Bitmap& target, const Rect& within, const Bitmap& source, Point offset);

Bitmap resized(const Bitmap& source, int width, int height);
/// As draw for a plain translation, of `source` resized to `size` pixels, without keeping the resized copy: a picture
/// baked smaller than it is shown costs only its own pixels.
void drawResized(Bitmap& target, const Rect& within, const Bitmap& source, Point size, Point offset,
                 const Paint& paint = {});
Bitmap cropped(const Bitmap& source, const Rect& box);

/// One number for each pixel.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    /// The byte at that shift of every pixel, from 0 to 1; the alpha by default.
    explicit Plane(const Bitmap& bitmap, int shift = 24);

    float* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const float* row(int y) const { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

/// Close to a Gaussian blur with that deviation, at a cost that does not depend on it. The edges run on.
Plane blurred(Plane plane, float deviation);

/// A halo in the colour 0xRRGGBB, the size of the source, to be drawn beneath it.
Bitmap haloOf(const Bitmap& source, std::uint32_t colour, float deviation, float strength);

}  // namespace platform
