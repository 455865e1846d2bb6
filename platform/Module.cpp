/*
 * Answers two lookups on baked data: whether a picture's mask has a point, and which pose a layer
 * takes on a frame.
 */
#include "platform/Module.h"

#include <algorithm>

namespace platform {

bool Picture::covers(Point p) const {
    if (mask.empty() || !area.contains(p)) return false;
    // With 10 columns, a point 5 right and 3 down falls in column 2, row 1: bit 12, which is bit 4
    // of byte 1.
    const int column = std::min(static_cast<int>((p.x - area.x) / maskCell), maskColumns() - 1);
    const int row = std::min(static_cast<int>((p.y - area.y) / maskCell), maskRows() - 1);
    const int bit = row * maskColumns() + column;
    return (mask[bit / 8] >> (bit % 8) & 1) != 0;
}

const Pose& Layer::poseAt(int frame) const {
    return poses[std::clamp(frame - first, 0, static_cast<int>(poses.size()) - 1)];
}

}  // namespace platform
