// A scene with all its symbols, parameters and repeats worked out: the tree that is painted and assembled.
#pragma once

#include <limits>

#include "platform/Module.h"
#include "tools/bake/Drawing.h"
#include "tools/bake/Keys.h"

namespace bake {

struct Node;

/// What a placement shows, in units of its own.
struct Content {
    Point size;
    std::shared_ptr<const Drawing> drawing;
    std::vector<Node> children;
    std::vector<Node> digits;  ///< a text field's ten glyphs

    int length = 0;  ///< its frames; 0 when it has no timeline of its own, and follows its parent's
    std::map<std::string, int> labels;
    platform::Playback playback = platform::Playback::still;
    Rect touchArea;
    bool clipped = false;
    bool button = false;
    std::vector<platform::Clue> clues;

    Rect box() const { return {0, 0, size.x, size.y}; }
    /// The box with everything that stands out of it on frame 1.
    Rect extent() const;
    /// Whether it needs a clip rather than a picture.
    bool isLive() const;
};

struct Node {
    static constexpr int forever = std::numeric_limits<int>::max();

    std::string place;
    std::string name;
    std::string id;  ///< a name for the scene alone
    int item = 0;
    Content content;

    Transform placement;  ///< from the content's units to the parent's
    std::optional<Point> pivot;
    Keys keys;
    int first = 1;
    int last = forever;

    float alpha = 1;
    float shade = 1;
    std::string finish;
    platform::Blend blend = platform::Blend::normal;
    float density = 2;  ///< pixels to a stage unit
    bool oneSided = false;
    bool passive = false;    ///< a mirror, or other thing that touches pass through
    bool solid = false;      ///< scenery that stops them
    bool glowing = false;    ///< lies above the view's light
    bool later = false;      ///< hidden by the rules at first, so left out of still pictures of its view
    std::vector<int> rests;  ///< frames between its first and its last on which the rules may leave it

    Rect box() const { return placement(content.box()); }
    Point origin() const { return pivot.value_or(box().centre()); }
    /// What its keys do to it on that frame, in the parent's units.
    Transform motionAt(int frame) const;
    /// Whether its parent's timeline changes it, or anything inside it.
    bool followsTime() const;
    bool isLive() const;
    bool hasNames() const;
};

/// A node that holds others, in the same units.
Node groupOf(std::vector<Node> children, Point size);

/// Changes whenever the node would be painted differently.
std::string fingerprintOf(const Node& node);

}  // namespace bake
