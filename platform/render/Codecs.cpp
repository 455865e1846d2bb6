#include "platform/render/Codecs.h"

#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/render/Raster.h"

namespace platform {
namespace {

using Jpeg = std::unique_ptr<void, int (*)(tjhandle)>;

void require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

std::uint8_t* bytesOf(Bitmap& bitmap) {
    return reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
}

Bytes encodeJpeg(const Bitmap& bitmap, int quality) {
    // Small pictures are emblems and items, whose colours must not bleed; large ones must be quick and light.
    constexpr std::size_t smallPicture = 160 * 160;
    const int subsampling = bitmap.pixels.size() <= smallPicture ? TJSAMP_444 : TJSAMP_420;
    const Jpeg codec(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(bitmap.width, bitmap.height, subsampling);
    Bytes file(size);
    std::uint8_t* out = file.data();
    require(tjCompress2(codec.get(), reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), bitmap.width, 0,
                        bitmap.height, TJPF_BGRA, &out, &size, subsampling, quality,
                        TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) == 0,
            "cannot encode a JPEG");
    return {file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)};
}

Bitmap decodeJpeg(const Picture& picture, int reduction) {
    const Jpeg codec(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    const Bytes& jpeg = picture.colour;
    require(
        tjDecompressHeader3(codec.get(), jpeg.data(), jpeg.size(), &width, &height, &subsampling, &colourSpace) == 0 &&
            width == picture.width && height == picture.height,
        "a picture's header is damaged");
    Bitmap bitmap(width / reduction, height / reduction, Bitmap::Uncovered{});
    require(tjDecompress2(codec.get(), jpeg.data(), jpeg.size(), bytesOf(bitmap), bitmap.width, 0, bitmap.height,
                          TJPF_BGRA, 0) == 0,
            "a picture's colours are damaged");
    return bitmap;
}

/// At full size, on `count` pixels. The decoder leaves every alpha at 255, so that taking the lower of each channel and
/// the alpha both sets the alpha and keeps the colours within it; four pixels at a time.
void applyWholeAlpha(std::uint32_t* pixels, const std::uint8_t* alphas, std::size_t count) {
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    using Channels = std::uint8_t __attribute__((vector_size(16)));
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad colours{};
        std::memcpy(&colours, pixels + i, sizeof colours);
        const Quad limits = Quad{alphas[i], alphas[i + 1], alphas[i + 2], alphas[i + 3]} * 0x01010101U;
        const auto [these, most] = std::pair{reinterpret_cast<Channels>(colours), reinterpret_cast<Channels>(limits)};
        const auto lower = reinterpret_cast<Quad>(these < most ? these : most);
        std::memcpy(pixels + i, &lower, sizeof lower);
    }
    for (; i < count; ++i) {
        auto* pixel = reinterpret_cast<std::uint8_t*>(pixels + i);
        for (int channel = 0; channel < 4; ++channel) pixel[channel] = std::min(pixel[channel], alphas[i]);
    }
}

/// Each pixel of the half-size bitmap's row takes the mean of the four alphas under it.
void applyHalvedAlpha(std::uint32_t* pixels, int width, const std::uint8_t* upper, const std::uint8_t* lower) {
    auto* pixel = reinterpret_cast<std::uint8_t*>(pixels);
    for (int x = 0; x < width; ++x, pixel += 4) {
        const auto alpha =
            static_cast<std::uint8_t>((upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1] + 2) / 4);
        if (alpha == 255) continue;
        // The compression may have left a colour brighter than its alpha allows.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel], alpha);
        pixel[3] = alpha;
    }
}

/// The alpha plane, inflated a band of rows at a time so that it is never whole in memory. The module's checksum has
/// already vouched for these bytes, so the stream's own is not worked out again: it would cost half as much as the
/// inflating.
class AlphaRows {
public:
    explicit AlphaRows(const Picture& picture) : width_(static_cast<std::size_t>(picture.width)) {
        constexpr std::size_t header = 2;
        constexpr std::size_t trailer = 4;
        require(picture.alpha.size() > header + trailer, "a picture's alpha is damaged");
        require(inflateInit2(&stream_, -MAX_WBITS) == Z_OK, "cannot inflate an alpha");
        stream_.next_in = const_cast<Bytef*>(picture.alpha.data() + header);
        stream_.avail_in = static_cast<uInt>(picture.alpha.size() - header - trailer);
        rowsLeft_ = static_cast<std::size_t>(picture.height);
    }
    ~AlphaRows() { inflateEnd(&stream_); }
    AlphaRows(const AlphaRows&) = delete;
    AlphaRows& operator=(const AlphaRows&) = delete;

    /// The next `rows` rows, which stay until the next call.
    const std::uint8_t* next(std::size_t rows) {
        require(rows <= rowsLeft_, "a picture's alpha is damaged");
        rowsLeft_ -= rows;
        band_.resize(rows * width_);
        stream_.next_out = band_.data();
        stream_.avail_out = static_cast<uInt>(band_.size());
        const int result = inflate(&stream_, rowsLeft_ == 0 ? Z_FINISH : Z_NO_FLUSH);
        require(stream_.avail_out == 0 && (rowsLeft_ == 0 ? result == Z_STREAM_END : result == Z_OK),
                "a picture's alpha is damaged");
        return band_.data();
    }

private:
    std::size_t width_;
    std::size_t rowsLeft_ = 0;
    z_stream stream_{};
    Bytes band_;
};

void applyAlpha(Bitmap& bitmap, const Picture& picture, int reduction) {
    constexpr std::size_t bandBytes = 1 << 16;
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    // An even number of rows, so that a half-size row finds both of its rows in one band.
    const std::size_t band = std::max<std::size_t>(2, bandBytes / width / 2 * 2);
    AlphaRows plane(picture);
    for (std::size_t top = 0; top < height; top += band) {
        const std::size_t rows = std::min(band, height - top);
        const std::uint8_t* alphas = plane.next(rows);
        if (reduction == 1) {
            applyWholeAlpha(bitmap.row(static_cast<int>(top)), alphas, rows * width);
            continue;
        }
        for (std::size_t y = 0; y + 1 < rows && (top + y) / 2 < static_cast<std::size_t>(bitmap.height); y += 2) {
            applyHalvedAlpha(bitmap.row(static_cast<int>((top + y) / 2)), bitmap.width, alphas + y * width,
                             alphas + (y + 1) * width);
        }
    }
}

}  // namespace

Bytes encodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    for (std::uint8_t *pixel = bytesOf(straight), *end = pixel + straight.pixels.size() * 4; pixel != end; pixel += 4) {
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    require(png_image_write_to_memory(&image, file.data(), &size, 0, bytesOf(straight), 0, nullptr) != 0,
            "cannot encode a PNG");
    file.resize(size);
    return file;
}

Bitmap decodePng(std::span<const std::uint8_t> file) {
    constexpr png_uint_32 maxSide = 4096;
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_imagep)> guard(&image, png_image_free);
    require(png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0 && image.width <= maxSide &&
                image.height <= maxSide,
            "a PNG's header is damaged");
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height), Bitmap::Uncovered{});
    require(png_image_finish_read(&image, nullptr, bytesOf(bitmap), 0, nullptr) != 0, "a PNG is damaged");
    for (std::uint8_t *pixel = bytesOf(bitmap), *end = pixel + bitmap.pixels.size() * 4; pixel != end; pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    return bitmap;
}

void encodePicture(const Bitmap& bitmap, int quality, Picture& picture) {
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.colour = encodeJpeg(bitmap, quality);
    Bytes plane(bitmap.pixels.size());
    // Shadows with every last shade of alpha would weigh twice as much, and look no better.
    std::ranges::transform(bitmap.pixels, plane.begin(),
                           [](std::uint32_t pixel) { return ((pixel >> 24) + 2) / 5 * 5; });
    picture.alpha.clear();
    if (std::ranges::all_of(plane, [](std::uint8_t alpha) { return alpha == 255; })) return;
    uLongf size = compressBound(plane.size());
    picture.alpha.resize(size);
    require(compress2(picture.alpha.data(), &size, plane.data(), plane.size(), 7) == Z_OK, "cannot deflate an alpha");
    picture.alpha.resize(size);
}

Bitmap decodePicture(const Picture& picture, int width, int height) {
    const int reduction = width * 2 == picture.width && height * 2 == picture.height ? 2 : 1;
    Bitmap bitmap = decodeJpeg(picture, reduction);
    if (!picture.alpha.empty()) applyAlpha(bitmap, picture, reduction);
    if (bitmap.width == width && bitmap.height == height) return bitmap;
    return resized(bitmap, width, height);
}

}  // namespace platform
