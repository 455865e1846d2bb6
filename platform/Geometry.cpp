/*
 * Does the plane geometry for placing, bounding and hit-testing: boxes, and 3 by 3 matrices stored
 * row by row that act on column points. In a product the right-hand matrix applies first. Points
 * are divided by a third coordinate, so a matrix can hold perspective as well as affine maps.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <numbers>

namespace platform {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes that lie apart give a negative width or height here, and that becomes the plain empty
    // box.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    // An empty box adds nothing; otherwise its position would stretch the result towards it.
    if (empty()) return other;
    if (other.empty()) return *this;
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::rotation(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // 90 degrees takes (1, 0) to (0, 1), which is clockwise where y grows downwards.
    return {{std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle), 0, 0, 0, 1}};
}

// The corners go round the shape: the unit square's (0, 0), (1, 0), (1, 1) and (0, 1) land on a,
// b, c and d. For a parallelogram skew is zero, so g and h are too and the map is affine. The
// source box needs a width and height other than zero, and b, c and d must not lie on one line, or
// area is zero.
Transform Transform::onto(const Rect& from, const std::array<Point, 4>& corners) {
    const auto [a, b, c, d] = corners;
    const Point skew = a - b + c - d;
    const Point u = b - c;
    const Point v = d - c;
    const float area = u.x * v.y - u.y * v.x;
    const float g = (skew.x * v.y - skew.y * v.x) / area;
    const float h = (u.x * skew.y - u.y * skew.x) / area;
    const Transform fromUnitSquare{
        {b.x - a.x + g * b.x, d.x - a.x + h * d.x, a.x, b.y - a.y + g * b.y, d.y - a.y + h * d.y, a.y, g, h, 1}};
    // Read from the right: for a box at (10, 20) of 100 by 50, the point (60, 45) moves to (50,
    // 25), then shrinks to (0.5, 0.5).
    return fromUnitSquare * scaling(1 / from.width, 1 / from.height) * translation({-from.x, -from.y});
}

Transform Transform::operator*(const Transform& first) const {
    Transform product;
    for (int row = 0; row < 9; row += 3) {
        for (int column = 0; column < 3; ++column) {
            product.m[row + column] =
                m[row] * first.m[column] + m[row + 1] * first.m[3 + column] + m[row + 2] * first.m[6 + column];
        }
    }
    return product;
}

Point Transform::operator()(Point p) const {
    const float w = m[6] * p.x + m[7] * p.y + m[8];
    return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

Rect Transform::operator()(const Rect& box) const {
    if (box.empty()) return {};
    auto corners = box.corners();
    for (Point& corner : corners) corner = (*this)(corner);
    // Any corner may become the outermost, so all four are compared. A square of side 10 turned by
    // 45 degrees gets a box about 14.1 wide.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

float Transform::determinant() const {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

Transform Transform::inverse() const {
    // These are the cofactors, already transposed; dividing them by the determinant gives the
    // inverse, so the determinant must not be zero.
    Transform result{{m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                      m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                      m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]}};
    const float divisor = determinant();
    for (float& value : result.m) value /= divisor;
    return result;
}

bool Transform::isTranslation() const {
    constexpr float slack = 2e-4F;  // less than half a pixel across the widest picture
    // The offsets m[2] and m[5] may be anything. A scale of 1.0001 still passes, 1.001 does not.
    return isAffine() && std::abs(m[0] - 1) + std::abs(m[1]) < slack && std::abs(m[4] - 1) + std::abs(m[3]) < slack &&
           std::abs(m[8] - 1) < slack;
}

}  // namespace platform
