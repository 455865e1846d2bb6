/*
 * Paints a node into a bitmap, trims it to what can be seen and encodes it, with a touch mask if
 * one is wanted. Areas are kept in stage units and the bitmap in pixels, with toPixels and its
 * inverse leading from one to the other. The true extent is known only from painted pixels, so
 * measuring follows painting, and the mask is read from the bitmap after it has been cropped.
 */
#include "tools/bake/Sprites.h"

#include <fmt/format.h>

#include "platform/render/Codecs.h"

namespace bake {
namespace {

using platform::Picture;
using platform::wholePixels;

constexpr int jpegQuality = 68;    // at two pixels to the unit its faults are too small to see
constexpr int coarseQuality = 86;  // a coarse picture is enlarged, and so would its faults be
// In stage units, so at a density of 2 it allows 4000 pixels.
constexpr float largestSide = 2000;
constexpr std::uint32_t faintAlpha = 3;
constexpr std::uint32_t solidAlpha = 200;  // more than any shadow has

/// The box around the pixels that have at least that alpha.
Rect inkOf(const Bitmap& bitmap, std::uint32_t alpha) {
    Rect ink;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.row(y);
        // Closes in from both sides. In a row without such a pixel, left runs up to right and the
        // box has no width.
        int left = 0;
        int right = bitmap.width;
        while (left < right && row[left] >> 24 < alpha) ++left;
        while (left < right && row[right - 1] >> 24 < alpha) --right;
        ink = ink.united({static_cast<float>(left), static_cast<float>(y), static_cast<float>(right - left), 1});
    }
    return ink;
}

platform::Bytes maskOf(const Bitmap& bitmap, const Picture& picture, float density) {
    // One bit for each cell, rounded up to whole bytes: 10 cells take 2.
    platform::Bytes mask((picture.maskColumns() * picture.maskRows() + 7) / 8);
    // Each cell is judged by the one pixel at its middle. The last cell can reach past the
    // bitmap's edge, so the result is held to the last pixel.
    const auto pixelOf = [&](int cell, int pixels) {
        return std::min(static_cast<int>((static_cast<float>(cell) + 0.5F) * Picture::maskCell * density), pixels - 1);
    };
    for (int row = 0, bit = 0; row < picture.maskRows(); ++row) {
        for (int column = 0; column < picture.maskColumns(); ++column, ++bit) {
            const std::uint32_t pixel = bitmap.row(pixelOf(row, bitmap.height))[pixelOf(column, bitmap.width)];
            // Rows follow each other without padding, lowest bit first: cell 10 is bit 2 of byte
            // 1.
            if (pixel >> 24 >= solidAlpha) mask[bit / 8] |= 1 << bit % 8;
        }
    }
    return mask;
}

}  // namespace

std::string fingerprintOf(const SpriteJob& job) {
    return fmt::format("{} {} {} {} {} {} {} {}", fingerprintOf(job.node), fmt::join(job.toStage.m, " "), job.limit.x,
                       job.limit.y, job.limit.width, job.limit.height, job.takesTouches, job.node.density);
}

Picture makeSprite(const SpriteJob& job, const Painter& painter) {
    const float density = job.node.density;
    Rect area = wholePixels(job.toStage(painter.reachOf(job.node)));
    // Done before the size test, so a huge node passes if little of it can be seen.
    if (!job.limit.empty()) area = area.intersection(wholePixels(job.limit));
    if (area.width > largestSide || area.height > largestSide)
        throw SourceError(job.node.place, "this is far larger than the stage");
    // A node that draws nothing within its limit still gets a bitmap of one unit, never one
    // without pixels.
    if (area.empty()) area = {0, 0, 1, 1};

    Bitmap bitmap(static_cast<int>(std::ceil(area.width * density)),
                  static_cast<int>(std::ceil(area.height * density)));
    // Works from right to left: the area's corner moves to 0, then units become pixels. With
    // area.x at 10 and a density of 2, unit 13 lands on pixel 6.
    const Transform toPixels = Transform::scaling(density) * Transform::translation({-area.x, -area.y});
    painter.paint(bitmap, job.node, toPixels * job.toStage);

    const Transform toUnits = toPixels.inverse();
    Picture picture{.area = wholePixels(toUnits(inkOf(bitmap, faintAlpha))),
                    .solid = toUnits(inkOf(bitmap, solidAlpha))};
    if (picture.area.empty()) picture.area = {area.x, area.y, 1, 1};
    // A picture that is translucent all over counts as solid throughout.
    if (picture.solid.empty()) picture.solid = picture.area;
    // maskOf() takes the bitmap's first pixel for the corner of picture.area, so the crop has to
    // come before it.
    bitmap = cropped(bitmap, wholePixels(toPixels(picture.area)));
    if (job.takesTouches) picture.mask = maskOf(bitmap, picture, density);
    encodePicture(bitmap, density < 1 ? coarseQuality : jpegQuality, picture);
    return picture;
}

}  // namespace bake
