#include "tools/bake/Painter.h"

#include <algorithm>

namespace bake {
namespace {

using platform::wholePixels;

/// How far a picture may draw outside its viewBox, shadows included.
float overflowOf(const Content& content) {
    return 26 + 0.06F * std::min(content.size.x, content.size.y);
}

/// The part of the content that lands on the canvas. All of it, if the canvas reaches beyond the horizon.
Rect visiblePart(const Rect& content, const Transform& toPixels, const Rect& canvas) {
    const Rect seen = toPixels(content).intersection(canvas.grown(8));
    const Transform back = toPixels.inverse();
    const auto depthOf = [&](Point p) { return back.m[6] * p.x + back.m[7] * p.y + back.m[8]; };
    const float front = depthOf(toPixels(content.centre()));
    const bool inFront = std::ranges::all_of(seen.corners(), [&](Point p) { return depthOf(p) * front > 0; });
    return inFront ? back(seen).intersection(content) : content;
}

}  // namespace

Rect Painter::reachInside(const Node& node) const {
    const Content& content = node.content;
    Rect reach = content.drawing ? content.box().grown(overflowOf(content)) : Rect{};
    for (const Node& child : content.children) reach = reach.united(reachOf(child));
    // What lies in perspective is cut to its box, whose corners are known to be this side of the horizon.
    if (content.clipped || !node.placement.isAffine()) reach = content.box();
    return node.finish.empty() ? reach : reach.grown(finishes_.parse(node.finish).reach());
}

Rect Painter::reachOf(const Node& node) const {
    return (node.motionAt(1) * node.placement)(reachInside(node));
}

void Painter::paint(Bitmap& canvas, const Node& node, const Transform& toPixels) const {
    const Stance stance = node.keys.at(1);
    const platform::Paint paint{node.blend, node.alpha * stance.alpha, node.shade * stance.brightness()};
    const Transform placed = toPixels * node.motionAt(1) * node.placement;
    const Rect box = wholePixels(placed(reachInside(node))).intersection(canvas.area());
    if (node.first > 1 || paint.alpha <= 0 || box.empty()) return;

    if (!placed.isAffine()) {
        paintInPerspective(canvas, node, placed, paint);
    } else if (paint == platform::Paint{} && node.finish.empty() && !node.content.clipped && !node.content.drawing) {
        paintContent(canvas, node.content, placed);
    } else {
        draw(canvas, box, paintLayer(node, placed, box), Transform::translation({box.x, box.y}), paint);
    }
}

void Painter::paintContent(Bitmap& canvas, const Content& content, const Transform& toPixels) const {
    if (content.drawing) paintDrawing(canvas, *content.drawing, toPixels, finishes_);
    for (const Node& child : content.children) paint(canvas, child, toPixels);
}

Bitmap Painter::paintLayer(const Node& node, const Transform& toPixels, const Rect& box) const {
    Bitmap layer(static_cast<int>(box.width), static_cast<int>(box.height));
    const Transform toLayer = Transform::translation({-box.x, -box.y}) * toPixels;
    paintContent(layer, node.content, toLayer);
    if (node.finish.empty()) return layer;
    if (node.content.clipped) {
        Bitmap whole = std::exchange(layer, Bitmap(layer.width, layer.height));
        copy(layer, toLayer(node.content.box()), whole, {});
    }
    finishes_.apply(finishes_.parse(node.finish), layer, toLayer, toLayer(node.content.box()));
    return layer;
}

// The content is painted flat, as finely as its nearest corner needs, and then laid in its place.
void Painter::paintInPerspective(Bitmap& canvas, const Node& node, const Transform& toPixels,
                                 const platform::Paint& paint) const {
    constexpr float maxPixels = 1.2e6F;
    const Rect part = visiblePart(reachInside(node), toPixels, canvas.area());
    if (part.empty()) return;
    float scale = 0;
    for (const Point corner : part.corners()) {
        const Point at = toPixels(corner);
        const Point across = toPixels(corner + Point{1, 0}) - at;
        const Point down = toPixels(corner + Point{0, 1}) - at;
        scale = std::max(scale, std::sqrt(std::abs(across.x * down.y - across.y * down.x)));
    }
    scale = std::min(scale, std::sqrt(maxPixels / (part.width * part.height)));
    const Transform toFlat = Transform::scaling(scale) * Transform::translation({-part.x, -part.y});
    const Rect flatBox = wholePixels({0, 0, part.width * scale, part.height * scale});
    const Bitmap flat = paintLayer(node, toFlat, flatBox);

    // The far end is shrunk a good deal; laying it down at twice the size keeps its joints from breaking up.
    const Rect box = wholePixels(toPixels(part)).intersection(canvas.area());
    Bitmap fine(static_cast<int>(box.width) * 2, static_cast<int>(box.height) * 2);
    draw(fine, fine.area(), flat,
         Transform::scaling(2) * Transform::translation({-box.x, -box.y}) * toPixels * toFlat.inverse());
    if (!box.empty()) {
        draw(canvas, box, resized(fine, fine.width / 2, fine.height / 2), Transform::translation({box.x, box.y}),
             paint);
    }
}

}  // namespace bake
