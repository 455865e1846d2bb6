// Points, boxes and plane transforms, in stage units.
#pragma once

#include <array>
#include <cmath>

namespace platform {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // A centre of (100, 50) and a size of (20, 10) give the box 90, 45, 20, 10.
    static Rect around(Point centre, Point size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    bool operator==(const Rect&) const = default;
    // The negated test also counts a box as empty when its width or height is not a number.
    bool empty() const { return !(width > 0 && height > 0); }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point size() const { return {width, height}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// Clockwise from the top left.
    std::array<Point, 4> corners() const { return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}}; }
    // The left and top edges belong to the box and the right and bottom ones do not, so of two
    // boxes side by side just one holds a point on their common edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    // A margin of 3 turns 10, 10, 20, 20 into 7, 7, 26, 26. A negative margin shrinks the box, and
    // can take its sides below zero.
    Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

constexpr Rect stageArea{0, 0, 800, 480};

/// A projective transform, so that a door can swing in perspective. `a * b` applies b first.
struct Transform {
    // Row by row: m[2] and m[5] hold the shift, and the bottom row m[6] to m[8] the perspective.
    // The default is the identity.
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Transform translation(Point by) { return {{1, 0, by.x, 0, 1, by.y, 0, 0, 1}}; }
    static Transform scaling(float x, float y) { return {{x, 0, 0, 0, y, 0, 0, 0, 1}}; }
    static Transform scaling(float factor) { return scaling(factor, factor); }
    static Transform rotation(float degrees);
    /// Takes the corners of `from` to the four points.
    static Transform onto(const Rect& from, const std::array<Point, 4>& corners);

    bool operator==(const Transform&) const = default;
    Transform operator*(const Transform& first) const;
    Point operator()(Point p) const;
    /// The box around the transformed corners.
    Rect operator()(const Rect& box) const;
    Transform inverse() const;
    float determinant() const;
    bool isAffine() const { return m[6] == 0 && m[7] == 0; }
    bool isTranslation() const;
    // Where the origin lands. With x and y zero, just the last column is left, and dividing by
    // m[8] brings it back to stage units, so m[8] must not be zero.
    Point offset() const { return {m[2] / m[8], m[5] / m[8]}; }
};

}  // namespace platform
