// Paints nodes as they stand on their first frame.
#pragma once

#include "tools/bake/Node.h"

namespace bake {

class Painter {
public:
    explicit Painter(const Finishes& finishes) : finishes_(finishes) {}

    /// `toPixels` takes the units of the node's parent to the canvas.
    void paint(Bitmap& canvas, const Node& node, const Transform& toPixels) const;
    /// The box, in the units of the node's parent, outside which it paints nothing.
    Rect reachOf(const Node& node) const;

private:
    Rect reachInside(const Node& node) const;
    void paintContent(Bitmap& canvas, const Content& content, const Transform& toPixels) const;
    Bitmap paintLayer(const Node& node, const Transform& toPixels, const Rect& box) const;
    void paintInPerspective(Bitmap& canvas, const Node& node, const Transform& toPixels,
                            const platform::Paint& paint) const;

    const Finishes& finishes_;
};

}  // namespace bake
