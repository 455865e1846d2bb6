// Pixels in memory: 0xAARRGGBB, with the colours premultiplied by the alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// Leaves a new pixel as it finds it, for a bitmap that a decoder or a resize is about to cover whole: clearing a full
/// view first costs as much as a quarter of decoding it.
template <class T>
struct Uncleared : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Uncleared<U>;
    };
    Uncleared() = default;
    template <class U>
    Uncleared(const Uncleared<U>& /*other*/) {}

    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        if constexpr (sizeof...(arguments) == 0) {
            ::new (static_cast<void*>(place)) U;
        } else {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
    }
};

struct Bitmap {
    struct Uncovered {};

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, Uncleared<std::uint32_t>> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}
    /// Its pixels are undefined until written.
    Bitmap(int width, int height, Uncovered /*tag*/)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Rect area() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

}  // namespace platform
