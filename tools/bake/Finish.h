// Materials. A picture draws flat shapes and names finishes in their `class`; here they get grain, relief, shine,
// outlines and shadows. Doing this on pixels is some fifty times quicker than SVG's lighting filters.
#pragma once

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/render/Raster.h"
#include "tools/bake/Sources.h"

namespace bake {

using platform::Bitmap;
using platform::Plane;
using platform::Transform;

/// Lengths are in the units of the picture; assets/library/finishes.yaml explains each field.
struct Finish {
    std::string colour;
    std::string texture;
    float grain = 0, bump = 0, coarse = 1, angle = 0, varied = 0, worn = 0;
    float bevel = 0, relief = 1, round = 0, fade = 0, metal = 0, gloss = 0, inset = 0;
    float outline = 0, shadow = 0, darkness = 0.6F, glow = 0, blur = 0;

    /// How far it draws beyond the shape.
    float reach() const { return 1 + outline + 2.6F * std::max({shadow, glow, blur}); }
};

class Finishes {
public:
    explicit Finishes(const Sources& sources);

    /// Merges the finishes named in a class attribute. "bevel-6" is `bevel` with its first field set to 6.
    /// Throws std::invalid_argument for an unknown one.
    Finish parse(const std::string& classes) const;
    /// `toPixels` takes the picture's units to the layer; `shape` is the shape's whole box there, even if cut off.
    void apply(const Finish& finish, Bitmap& layer, const Transform& toPixels, const Rect& shape) const;
    /// Takes over those of another module's finishes that have names not known here.
    void adopt(Finishes& other) {
        definitions_.merge(other.definitions_);
        textures_.merge(other.textures_);
    }
    /// Changes whenever a finish or a texture does.
    const std::string& fingerprint() const { return fingerprint_; }

private:
    struct Texture {
        std::string svg;
        mutable std::once_flag rendered;
        mutable std::optional<Plane> heights;
    };

    const Plane& heightsOf(const std::string& texture) const;

    std::map<std::string, std::vector<std::pair<std::string, std::string>>> definitions_;
    std::map<std::string, Texture> textures_;
    std::string fingerprint_;
};

}  // namespace bake
