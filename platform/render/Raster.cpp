/*
 * Draws bitmaps into bitmaps in software, and makes resized, cropped and blurred ones. Colours are
 * already multiplied by their alpha, which the blending relies on. Drawing first clips to a span
 * of whole pixels, then produces each row, straight from the source, sampled through a transform
 * or rescaled, and passes it to `blendRow`, which works on four pixels at a time. Halos take
 * another path: one channel becomes a plane of floats, is blurred, and is coloured again. Nothing
 * is shared between calls, so strips of one target can be drawn side by side if they do not
 * overlap.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

using Pixel = std::uint32_t;

// Leaves eight free bits above each of two channels, so both can be multiplied in one 32-bit
// number.
constexpr Pixel redBlue = 0x00FF00FF;

// Four pixels at a time, in whatever vector registers the machine has.
using Quad = Pixel __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

/// Two channels of each of four pixels, with room to multiply.
struct Split {
    Lanes even;  // blue and red
    Lanes odd;   // green and alpha
};

// The pixel 0x80FF4020 has the lanes 0x4020 and 0x80FF, so `even` receives 0x20 and 0xFF, and
// `odd` receives 0x40 and 0x80.
Split split(Quad pixels) {
    const auto lanes = reinterpret_cast<Lanes>(pixels);
    return {lanes & 0xFF, lanes >> 8};
}

Lanes saturated(Lanes value) {
    return value > 255 ? Lanes{} + 255 : value;
}

// The limit must come before the shift, or a sum of 300 would lose its top bit or spill into the
// channel beside it.
Quad join(Lanes even, Lanes odd) {
    return reinterpret_cast<Quad>(saturated(even) | saturated(odd) << 8);
}

// Each pixel's alpha is put in both its lanes, ready to multiply either half of a split.
Lanes alphaOf(Quad pixels) {
    const Quad alpha = pixels >> 24;
    return reinterpret_cast<Lanes>(alpha | alpha << 16);
}

Quad over(Quad below, Quad above) {
    const Lanes left = 255 - alphaOf(above);
    // An exact division by 255, so that what is opaque stays so.
    const auto dimmed = [&](Lanes channels) {
        // For 255 times 255 the product is 65153, which still fits 16 bits; adding its own high
        // byte, 254, and shifting gives 255. A plain shift would give 254.
        const Lanes product = channels * left + 128;
        return (product + (product >> 8)) >> 8;
    };
    const auto [b, a] = std::pair{split(below), split(above)};
    return join(a.even + dimmed(b.even), a.odd + dimmed(b.odd));
}

Quad added(Quad below, Quad above) {
    const auto [b, a] = std::pair{split(below), split(above)};
    return join(a.even + b.even, a.odd + b.odd);
}

// The light is first laid over middle grey, and 128 then counts as one. Where the light is clear,
// the picture is unchanged; a channel of 100 becomes 50 under 64 and 199 under 255. The alpha
// below is kept.
Quad lit(Quad below, Quad light) {
    const auto [b, l] = std::pair{split(below), split(over(Quad{} + 0xFF808080, light))};
    return (join(b.even * l.even >> 7, b.odd * l.odd >> 7) & 0x00FFFFFF) | (below & 0xFF000000);
}

template <class Combine>
void combineRow(Pixel* target, const Pixel* source, int count, Combine combine) {
    // Copying through `memcpy` allows rows at any alignment. For the last one to three pixels it
    // moves fewer bytes, so nothing past the row's end is read or written.
    const auto step = [&](int x, std::size_t bytes) {
        Quad below{};
        Quad above{};
        std::memcpy(&below, target + x, bytes);
        std::memcpy(&above, source + x, bytes);
        below = combine(below, above);
        std::memcpy(target + x, &below, bytes);
    };
    int x = 0;
    for (; x + 4 <= count; x += 4) step(x, sizeof(Quad));
    if (x < count) step(x, (count - x) * sizeof(Pixel));
}

void blendRow(Pixel* target, const Pixel* source, int count, const Paint& paint) {
    // Gains are fixed-point with 128 as one. The cap of 2 gives 256, and 255 times 256 is the
    // largest product that these lanes must hold.
    const auto gain = [](float factor) {
        return static_cast<std::uint16_t>(std::lround(std::clamp(factor, 0.F, 2.F) * 128));
    };
    // The alpha scales the colours too, since they are stored multiplied by it. An alpha of 0.5
    // with a shade of 1.5 gives 96 for colour and 64 for alpha.
    const std::uint16_t colour = gain(paint.alpha * paint.shade);
    const std::uint16_t alpha = gain(paint.alpha);
    const auto blendWith = [&](auto blend) {
        if (colour == 128 && alpha == 128) return combineRow(target, source, count, blend);
        // The odd lanes alternate between green and alpha, so each needs its own gain.
        const Lanes oddGain{colour, alpha, colour, alpha, colour, alpha, colour, alpha};
        combineRow(target, source, count, [&](Quad below, Quad above) {
            const Split a = split(above);
            return blend(below, join(a.even * colour >> 7, a.odd * oddGain >> 7));
        });
    };
    switch (paint.blend) {
        case Blend::normal: return blendWith([](Quad below, Quad above) { return over(below, above); });
        case Blend::add: return blendWith([](Quad below, Quad above) { return added(below, above); });
        case Blend::light: return blendWith([](Quad below, Quad above) { return lit(below, above); });
    }
}

/// `weight` runs from 0, all of a, to 256, all of b.
Pixel mix(Pixel a, Pixel b, Pixel weight) {
    // The weights add up to 256, so each sum stays within its 16 bits. The odd half is not shifted
    // back, because its result already sits where green and alpha belong.
    const Pixel even = ((a & redBlue) * (256 - weight) + (b & redBlue) * weight) >> 8;
    const Pixel odd = (a >> 8 & redBlue) * (256 - weight) + (b >> 8 & redBlue) * weight;
    return (even & redBlue) | (odd & ~redBlue);
}

/// The source between its pixels. Beyond its edges it is clear, which smooths the edge of a turned picture.
Pixel sample(const Bitmap& source, float u, float v) {
    // Written as a negated test so that a NaN, which fails every comparison, also gives a clear
    // pixel and does not reach the conversion to int.
    if (!(u > -0.5F && v > -0.5F && u < source.width + 0.5F && v < source.height + 0.5F)) return 0;
    // Pixel centres lie at halves. The added half keeps the value positive, so truncation rounds
    // down: u = 10.5 gives 2816, hence column 10 with fraction 0, that pixel exactly.
    const int fineX = static_cast<int>((u + 0.5F) * 256);
    const int fineY = static_cast<int>((v + 0.5F) * 256);
    const int x = (fineX >> 8) - 1;
    const int y = (fineY >> 8) - 1;
    const auto blendAround = [&](auto at) {
        return mix(mix(at(x, y), at(x + 1, y), fineX & 255), mix(at(x, y + 1), at(x + 1, y + 1), fineX & 255),
                   fineY & 255);
    };
    // With all four neighbours inside, the test for each of them can be skipped.
    if (x >= 0 && y >= 0 && x + 1 < source.width && y + 1 < source.height) {
        return blendAround([&](int column, int row) { return source.row(row)[column]; });
    }
    return blendAround([&](int column, int row) {
        return column >= 0 && row >= 0 && column < source.width && row < source.height ? source.row(row)[column] : 0;
    });
}

// `bottom` is the row after the last one, not a height.
struct Span {
    int left;
    int top;
    int width;
    int bottom;
};

Span spanOf(const Bitmap& target, const Rect& within, const Rect& drawn) {
    const Rect box = wholePixels(drawn.intersection(within).intersection(target.area()));
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.bottom())};
}

void forEachRow(Bitmap& target, const Rect& within, const Bitmap& source, Point offset, auto action) {
    // Rounds to the nearest whole pixel, halves upwards, so 3.5 becomes 4 and -3.5 becomes -3. The
    // span is clipped to the source in its new place, which keeps the source pointer within its
    // rows.
    const Point at{std::floor(offset.x + 0.5F), std::floor(offset.y + 0.5F)};
    const Span span = spanOf(target, within, Transform::translation(at)(source.area()));
    for (int y = span.top; y < span.bottom; ++y) {
        action(target.row(y) + span.left, source.row(y - static_cast<int>(at.y)) + (span.left - static_cast<int>(at.x)),
               span.width);
    }
}

/// A box filter down the columns, with a fractional radius.
void blurColumns(const Plane& from, Plane& to, float radius) {
    // The whole rows count fully and one more on each side counts by the fraction. A radius of
    // 1.25 takes three rows and two quarters, 3.5 in all, which is what `norm` divides by.
    const int whole = static_cast<int>(radius);
    const float edge = radius - static_cast<float>(whole);
    const float norm = 1 / (2 * radius + 1);
    // Beyond the top and bottom the edge row is repeated.
    const auto row = [&](int y) { return from.row(std::clamp(y, 0, from.height - 1)); };
    std::vector<float> sums(from.width);
    for (int y = -whole; y <= whole; ++y) std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());
    for (int y = 0; y < from.height; ++y) {
        const float* before = row(y - whole - 1);
        const float* leaving = row(y - whole);
        const float* entering = row(y + whole + 1);
        float* out = to.row(y);
        for (int x = 0; x < from.width; ++x) {
            out[x] = (sums[x] + edge * (before[x] + entering[x])) * norm;
            // The sums slide down one row at a time, so the cost does not grow with the radius.
            // `from` and `to` must be different planes, since rows already passed are read again
            // here.
            sums[x] += entering[x] - leaving[x];
        }
    }
}

void transpose(const Plane& from, Plane& to) {
    // Working in blocks keeps the rows being read few enough to stay in the cache.
    constexpr int block = 16;
    to.width = from.height;
    to.height = from.width;
    for (int top = 0; top < from.height; top += block) {
        for (int x = 0; x < from.width; ++x) {
            for (int y = top; y < std::min(top + block, from.height); ++y) to.row(x)[y] = from.row(y)[x];
        }
    }
}

}  // namespace

// Rounds outwards: a box from 1.2 to 3.5 becomes 1 to 4, with a width of 3.
Rect wholePixels(const Rect& box) {
    if (box.empty()) return {};
    const float left = std::floor(box.x);
    const float top = std::floor(box.y);
    return {left, top, std::ceil(box.right()) - left, std::ceil(box.bottom()) - top};
}

void draw(Bitmap& target, const Rect& within, const Bitmap& source, const Transform& transform, const Paint& paint) {
    if (transform.isTranslation()) {
        forEachRow(target, within, source, transform.offset(),
                   [&](Pixel* to, const Pixel* from, int count) { blendRow(to, from, count, paint); });
        return;
    }
    const Span span = spanOf(target, within, transform(source.area()).grown(1));
    // Goes from each target pixel's centre back to the source, so a turned or enlarged picture has
    // no holes. The division by the third row's result gives perspective.
    const auto back = transform.inverse().m;
    std::vector<Pixel> line(span.width);
    for (int y = span.top; y < span.bottom; ++y) {
        const float py = static_cast<float>(y) + 0.5F;
        for (int x = 0; x < span.width; ++x) {
            const float px = static_cast<float>(span.left + x) + 0.5F;
            const float depth = 1 / (back[6] * px + back[7] * py + back[8]);
            line[x] = sample(source, (back[0] * px + back[1] * py + back[2]) * depth,
                             (back[3] * px + back[4] * py + back[5]) * depth);
        }
        blendRow(target.row(y) + span.left, line.data(), span.width, paint);
    }
}

// Replaces the target's pixels, alpha included, so it suits opaque sources or a target that is
// still blank.
void copy(Bitmap& target, const Rect& within, const Bitmap& source, Point offset) {
    forEachRow(target, within, source, offset,
               [](Pixel* to, const Pixel* from, int count) { std::copy_n(from, count, to); });
}

namespace {

/// Rows of a source seen at another size, each made from the two nearest rows of the source, each of those from the
/// two nearest pixels. The two rows last widened are kept, since neighbouring rows share them.
class Rescaled {
public:
    // `left` and `count` choose the columns wanted, while the taps are worked out for the full
    // width. A strip therefore matches the same part of the whole.
    Rescaled(const Bitmap& source, int width, int height, int left, int count)
        : source_(source),
          height_(height),
          columns_(count),
          wide_{std::vector<Pixel>(count), std::vector<Pixel>(count)} {
        for (int x = 0; x < count; ++x) columns_[x] = tap(left + x, source.width, width);
    }

    void row(int y, Pixel* out) {
        const Tap t = tap(y, source_.height, height_);
        const auto weight = static_cast<std::uint16_t>(t.weight);
        const auto rest = static_cast<std::uint16_t>(256 - weight);
        const int count = static_cast<int>(columns_.size());
        // The upper row is copied out because `combineRow` writes over its target, and the kept
        // row must stay as it is for the next call.
        std::copy_n(widened(t.low), count, out);
        combineRow(out, widened(t.high), count, [&](Quad upper, Quad lower) {
            const auto [a, b] = std::pair{split(upper), split(lower)};
            return join((a.even * rest + b.even * weight) >> 8, (a.odd * rest + b.odd * weight) >> 8);
        });
    }

private:
    struct Tap {
        int low;
        int high;
        Pixel weight;
    };

    static Tap tap(int index, int from, int to) {
        // Matches centre to centre. From 4 pixels to 8, index 3 falls at 1.25: pixels 1 and 2 with
        // weight 64. Index 0 would fall at -0.25 and is held at 0; index 7 has no right neighbour
        // and uses pixel 3 twice.
        const float at = std::max(0.F, (static_cast<float>(index) + 0.5F) * from / to - 0.5F);
        const int low = static_cast<int>(at);
        return Tap{low, std::min(low + 1, from - 1), static_cast<Pixel>((at - static_cast<float>(low)) * 256)};
    }

    const Pixel* widened(int y) {
        for (int slot = 0; slot < 2; ++slot) {
            if (rows_[slot] == y) return wide_[slot].data();
        }
        // The smaller row number is replaced: with rows 0 and 1 kept, a call for 1 and 2 finds 1
        // and overwrites 0. Callers must therefore ask for rows from the top down.
        const int slot = rows_[0] < rows_[1] ? 0 : 1;  // the rows only ever move down
        const Pixel* from = source_.row(y);
        std::ranges::transform(columns_, wide_[slot].begin(),
                               [&](const Tap& t) { return mix(from[t.low], from[t.high], t.weight); });
        rows_[slot] = y;
        return wide_[slot].data();
    }

    const Bitmap& source_;
    int height_;
    std::vector<Tap> columns_;
    std::array<std::vector<Pixel>, 2> wide_;
    std::array<int, 2> rows_{-1, -1};
};

}  // namespace

Bitmap resized(const Bitmap& source, int width, int height) {
    Rescaled rows(source, width, height, 0, width);
    Bitmap result(width, height, Bitmap::Uncovered{});
    for (int y = 0; y < height; ++y) rows.row(y, result.row(y));
    return result;
}

void drawResized(Bitmap& target, const Rect& within, const Bitmap& source, Point size, Point offset,
                 const Paint& paint) {
    const Point at{std::floor(offset.x + 0.5F), std::floor(offset.y + 0.5F)};
    const Span span = spanOf(target, within, {at.x, at.y, size.x, size.y});
    if (span.width <= 0) return;
    // The span is in target pixels, so the picture's own position is taken off to get the first
    // column.
    Rescaled rows(source, static_cast<int>(size.x), static_cast<int>(size.y), span.left - static_cast<int>(at.x),
                  span.width);
    std::vector<Pixel> line(span.width);
    for (int y = span.top; y < span.bottom; ++y) {
        rows.row(y - static_cast<int>(at.y), line.data());
        blendRow(target.row(y) + span.left, line.data(), span.width, paint);
    }
}

Bitmap cropped(const Bitmap& source, const Rect& box) {
    Bitmap part(static_cast<int>(box.width), static_cast<int>(box.height));
    // The box may reach past the source. With `box.x` at -12 the source starts at column 12, and
    // the margin keeps the new bitmap's first contents.
    copy(part, part.area(), source, {-box.x, -box.y});
    return part;
}

Plane::Plane(const Bitmap& bitmap, int shift)
    : width(bitmap.width), height(bitmap.height), values(bitmap.pixels.size()) {
    // `shift` picks the channel, 24 for alpha or 0 for blue, and the values run from 0 to 1.
    std::ranges::transform(bitmap.pixels, values.begin(),
                           [shift](Pixel pixel) { return static_cast<float>(pixel >> shift & 255) / 255; });
}

Plane blurred(Plane plane, float deviation) {
    if (plane.values.empty() || deviation <= 0) return plane;
    // Three box filters in a row have this deviation between them.
    const float radius = (std::sqrt(4 * deviation * deviation + 1) - 1) / 2;
    Plane spare = plane;
    // Each round blurs down the columns three times and then swaps rows with columns. The second
    // round thus blurs the other direction and turns the plane upright again.
    for (int direction = 0; direction < 2; ++direction) {
        // The plane's sides were exchanged by the last transposition, so the spare must follow.
        spare.width = plane.width;
        spare.height = plane.height;
        blurColumns(plane, spare, radius);
        blurColumns(spare, plane, radius);
        blurColumns(plane, spare, radius);
        transpose(spare, plane);
    }
    return plane;
}

Bitmap haloOf(const Bitmap& source, std::uint32_t colour, float deviation, float strength) {
    const Plane spread = blurred(Plane(source), deviation);
    Bitmap halo(source.width, source.height);
    std::ranges::transform(spread.values, halo.pixels.begin(), [&](float cover) {
        // Mixing from clear scales colour and alpha together. A strength above 1 gives a solid
        // core: a cover of 0.6 at strength 2 is held at 1 and takes the full colour.
        return mix(0, colour | 0xFF000000, static_cast<Pixel>(std::clamp(cover * strength, 0.F, 1.F) * 256));
    });
    return halo;
}

}  // namespace platform
