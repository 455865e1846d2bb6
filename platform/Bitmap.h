// Pixels in memory: 0xAARRGGBB, with the colours premultiplied by the alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rect area() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

}  // namespace platform
