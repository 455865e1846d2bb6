// Small pictures of the stage in rows, for looking at many at once.
#pragma once

#include "platform/os/Files.h"
#include "platform/render/Codecs.h"
#include "platform/render/Raster.h"

namespace playtest {

// Fills a bitmap of fixed width from left to right, row by row. Its height is set at the start, so
// the number of pictures must be known by then.
class Sheet {
public:
    // Rounds the rows up: 12 pictures in 3 columns make 4 rows of 600 by 360 cells.
    Sheet(int columns, int pictures)
        : columns_(columns),
          width_(sheetWidth / columns),
          height_(width_ * 3 / 5),
          bitmap_(sheetWidth, (pictures + columns - 1) / columns * height_, 0xFFFFFFFF) {}

    void add(const platform::Bitmap& picture) {
        const auto [row, column] = std::div(count_++, columns_);
        copy(bitmap_, bitmap_.area(), resized(picture, width_ - gap, height_ - gap),
             {static_cast<float>(column * width_), static_cast<float>(row * height_)});
    }

    void save(const platform::Path& file) const { platform::replaceFile(file, encodePng(bitmap_)); }

private:
    static constexpr int sheetWidth = 1800;
    static constexpr int gap = 3;

    int columns_;
    int width_;
    int height_;
    platform::Bitmap bitmap_;
    int count_ = 0;
};

}  // namespace playtest
