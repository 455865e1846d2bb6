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

/// At full size. The decoder leaves every alpha at 255, so that taking the lower of each channel and the alpha both
/// sets the alpha and keeps the colours within it; four pixels at a time.
void applyWholeAlpha(Bitmap& bitmap, const Bytes& plane) {
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    using Channels = std::uint8_t __attribute__((vector_size(16)));
    std::size_t i = 0;
    for (; i + 4 <= plane.size(); i += 4) {
        Quad pixels{};
        std::memcpy(&pixels, &bitmap.pixels[i], sizeof pixels);
        const Quad alphas = Quad{plane[i], plane[i + 1], plane[i + 2], plane[i + 3]} * 0x01010101U;
        const auto [colours, limits] =
            std::pair{reinterpret_cast<Channels>(pixels), reinterpret_cast<Channels>(alphas)};
        const auto lower = reinterpret_cast<Quad>(colours < limits ? colours : limits);
        std::memcpy(&bitmap.pixels[i], &lower, sizeof lower);
    }
    for (; i < plane.size(); ++i) {
        std::uint8_t* pixel = bytesOf(bitmap) + i * 4;
        for (int channel = 0; channel < 4; ++channel) pixel[channel] = std::min(pixel[channel], plane[i]);
    }
}

/// The module's checksum has already vouched for these bytes, so the stream's own is not worked out again: it would
/// cost half as much as the inflating.
Bytes inflatedAlpha(const Picture& picture) {
    constexpr std::size_t header = 2;
    constexpr std::size_t trailer = 4;
    Bytes plane(static_cast<std::size_t>(picture.width) * picture.height);
    require(picture.alpha.size() > header + trailer, "a picture's alpha is damaged");
    z_stream stream{};
    require(inflateInit2(&stream, -MAX_WBITS) == Z_OK, "cannot inflate an alpha");
    stream.next_in = const_cast<Bytef*>(picture.alpha.data() + header);
    stream.avail_in = static_cast<uInt>(picture.alpha.size() - header - trailer);
    stream.next_out = plane.data();
    stream.avail_out = static_cast<uInt>(plane.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    require(whole, "a picture's alpha is damaged");
    return plane;
}

void applyAlpha(Bitmap& bitmap, const Picture& picture, int reduction) {
    const Bytes plane = inflatedAlpha(picture);
    if (reduction == 1) return applyWholeAlpha(bitmap, plane);
    const int step = reduction - 1;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* upper = &plane[static_cast<std::size_t>(y) * reduction * picture.width];
        const std::uint8_t* lower = upper + step * picture.width;
        std::uint8_t* pixel = bytesOf(bitmap) + static_cast<std::size_t>(y) * bitmap.width * 4;
        for (int x = 0; x < picture.width; x += reduction, pixel += 4) {
            const auto alpha =
                static_cast<std::uint8_t>((upper[x] + upper[x + step] + lower[x] + lower[x + step] + 2) / 4);
            if (alpha == 255) continue;
            // The compression may have left a colour brighter than its alpha allows.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel], alpha);
            pixel[3] = alpha;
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
