/*
 * Works out where a node stands, whether it needs a clip, and a text that sums up its look on
 * frame 1. Content and Node call each other down the tree, so one live descendant makes its
 * ancestors live. Nothing is stored, so every call walks the tree again.
 */
#include "tools/bake/Node.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

Rect Content::extent() const {
    // With children and no clipping, the size is ignored, so a group of size zero still yields its
    // children's reach.
    if (clipped || children.empty()) return box();
    Rect all;
    for (const Node& child : children) all = all.united((child.motionAt(1) * child.placement)(child.content.extent()));
    return all;
}

bool Content::isLive() const {
    return length > 0 || !digits.empty() || !touchArea.empty() || button || !clues.empty() ||
           std::ranges::any_of(children, &Node::isLive);
}

Transform Node::motionAt(int frame) const {
    const Stance stance = keys.at(frame);
    const Point hinge = origin();
    const Rect whole = box();
    const auto farther = [](float a, float b) { return std::abs(a) > std::abs(b) ? a : b; };
    // The sign is kept: a box from 10 to 50 hinged at 20 offers -10 and 30, and gives 30.
    const Point reach{farther(whole.x - hinge.x, whole.right() - hinge.x),
                      farther(whole.y - hinge.y, whole.bottom() - hinge.y)};
    // Applied right to left, in the parent's units, hence before `placement` in products.
    return Transform::translation(hinge + stance.move) * stance.shape(reach) * Transform::translation(Point{} - hinge);
}

bool Node::followsTime() const {
    return !keys.isStill() || first > 1 || last != forever ||
           (content.length == 0 && std::ranges::any_of(content.children, &Node::followsTime));
}

bool Node::isLive() const {
    return !name.empty() || oneSided || followsTime() || content.isLive();
}

bool Node::hasNames() const {
    return !name.empty() || std::ranges::any_of(content.children, &Node::hasNames);
}

Node groupOf(std::vector<Node> children, Point size) {
    Node group;
    // Must precede the move below, which empties `children`.
    if (!children.empty()) group.place = children.front().place;
    group.content = {.size = size, .children = std::move(children)};
    return group;
}

std::string fingerprintOf(const Node& node) {
    const Stance stance = node.keys.at(1);
    std::string print = fmt::format("({} {} {} {} {} {} {} {} {} {}",
                                    fmt::join((node.motionAt(1) * node.placement).m, " "), node.alpha * stance.alpha,
                                    node.shade * stance.brightness(), node.finish, static_cast<int>(node.blend),
                                    node.content.clipped, node.first, node.content.size.x, node.content.size.y,
                                    node.content.drawing ? std::hash<std::string>()(node.content.drawing->svg) : 0);
    for (const Node& child : node.content.children) print += fingerprintOf(child);
    // The brackets tell a child, "(a(b))", from a sibling, "(a)(b)".
    return print + ")";
}

}  // namespace bake
