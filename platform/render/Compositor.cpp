#include "platform/render/Compositor.h"

#include <algorithm>

#include "platform/render/Codecs.h"

namespace platform {
namespace {

/// How much is kept decoded beyond what the stage shows.
constexpr std::size_t sparePixels = 1'000'000;

bool isPlainlyOpaque(const Sprite& sprite) {
    return sprite.picture->alpha.empty() && !sprite.halo && sprite.paint == Paint{} && sprite.transform.isTranslation();
}

bool hidesTheWholeStage(const Sprite& sprite) {
    return isPlainlyOpaque(sprite) && sprite.boxOnStage() == stageArea;
}

}  // namespace

Compositor::Compositor(int scale, const Log& log)
    : scale_(scale),
      log_(log),
      canvas_(static_cast<int>(stageArea.width) * scale, static_cast<int>(stageArea.height) * scale) {}

Rect Compositor::update(const Stage& stage) {
    DisplayList list = displayListOf(stage);
    const auto floor = std::find_if(list.rbegin(), list.rend(), hidesTheWholeStage);
    const bool covered = floor != list.rend();
    if (covered) list.erase(list.begin(), floor.base() - 1);

    const Rect changed = std::exchange(invalid_, false) ? stageArea : difference(shown_, list);
    shown_ = std::move(list);
    if (changed.empty()) return {};
    ++updates_;
    forgetOldPictures();

    const Rect pixels = wholePixels(Transform::scaling(static_cast<float>(scale_))(changed));
    for (auto y = static_cast<int>(pixels.y); !covered && y < static_cast<int>(pixels.bottom()); ++y) {
        std::fill_n(canvas_.row(y) + static_cast<int>(pixels.x), static_cast<int>(pixels.width), 0xFF000000);
    }
    for (const Sprite& sprite : shown_) {
        if (sprite.boxOnStage().overlaps(changed.grown(2))) paint(sprite, pixels);
    }
    return pixels;
}

void Compositor::paint(const Sprite& sprite, const Rect& within) {
    const auto scale = static_cast<float>(scale_);
    const Rect area = sprite.area();
    const Transform toPixels = Transform::scaling(scale);
    const Transform placed =
        toPixels * sprite.transform * Transform::translation({area.x, area.y}) * Transform::scaling(1 / scale);
    const Rect open = within.intersection(wholePixels(toPixels(sprite.window)));
    const Bitmap& bitmap = bitmapOf(sprite);
    const Point size = fullSize(sprite);
    if (static_cast<float>(bitmap.width) < size.x && !bitmap.pixels.empty()) {
        if (sprite.transform.isTranslation())
            return drawResized(canvas_, open, bitmap, size, placed.offset(), sprite.paint);
        const Transform enlarged =
            Transform::scaling(size.x / static_cast<float>(bitmap.width), size.y / static_cast<float>(bitmap.height));
        draw(canvas_, open, bitmap, placed * enlarged, sprite.paint);
    } else if (isPlainlyOpaque(sprite)) {
        copy(canvas_, open, bitmap, placed.offset());
    } else {
        draw(canvas_, open, bitmap, placed, sprite.paint);
    }
}

const Bitmap& Compositor::bitmapOf(const Sprite& sprite) {
    const auto found = std::ranges::find_if(decoded_, [&](const Decoded& each) { return each.serves(sprite); });
    if (found != decoded_.end()) return found->bitmap;
    decoded_.push_back({sprite.picture, sprite.halo, decode(sprite), updates_});
    return decoded_.back().bitmap;
}

Point Compositor::fullSize(const Sprite& sprite) const {
    const Point size = sprite.picture->area.size() * static_cast<float>(scale_);
    return {std::floor(size.x), std::floor(size.y)};
}

// Backdrops and light are baked small and shown large. Enlarged as they are drawn, they keep only their own pixels.
bool Compositor::keptSmall(const Sprite& sprite) const {
    const Point size = fullSize(sprite);
    return !sprite.halo && sprite.transform.isTranslation() && static_cast<float>(sprite.picture->width) < size.x &&
           static_cast<float>(sprite.picture->height) < size.y;
}

Bitmap Compositor::decode(const Sprite& sprite) const {
    const Point size =
        keptSmall(sprite) ? Point{static_cast<float>(sprite.picture->width), static_cast<float>(sprite.picture->height)}
                          : fullSize(sprite);
    Bitmap bitmap;
    try {
        bitmap = decodePicture(*sprite.picture, static_cast<int>(size.x), static_cast<int>(size.y));
    } catch (const std::runtime_error& fault) {
        log_.problem(fault.what());
    }
    if (!sprite.halo) return bitmap;
    const float margin = (sprite.picture->area.x - sprite.area().x) * static_cast<float>(scale_);
    return haloOf(cropped(bitmap, bitmap.area().grown(margin)), sprite.halo->colour,
                  sprite.halo->blur * static_cast<float>(scale_) / 2, sprite.halo->strength);
}

void Compositor::forgetOldPictures() {
    std::erase_if(decoded_, [](const Decoded& each) { return each.picture.expired(); });
    for (Decoded& each : decoded_) {
        const Picture* picture = each.picture.lock().get();
        const auto uses = [&](const Sprite& sprite) {
            return sprite.picture.get() == picture && sprite.halo == each.halo;
        };
        if (std::ranges::any_of(shown_, uses)) each.lastShown = updates_;
    }
    std::ranges::stable_sort(decoded_, std::greater(), &Decoded::lastShown);
    std::size_t spare = 0;
    std::erase_if(decoded_, [&](const Decoded& each) {
        if (each.lastShown == updates_) return false;
        spare += each.bitmap.pixels.size();
        return spare > sparePixels;
    });
}

}  // namespace platform
