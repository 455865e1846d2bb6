/*
 * Turns the stage into a display list, finds the box where it differs from the list last shown,
 * and draws that box again from the bottom sprite up. `update` leads: it drops old decoded
 * pictures, decodes the missing ones on the workers, then has the workers paint bands of rows. The
 * new list and the raised update count must be in place before old pictures are dropped, because
 * their age is judged by both. Paintings point into `decoded_`, so that vector must not change
 * until the bands are done.
 */
#include "platform/render/Compositor.h"

#include <algorithm>
#include <numeric>

#include "platform/render/Codecs.h"

namespace platform {
namespace {

/// How much is kept decoded beyond what the stage shows.
constexpr std::size_t sparePixels = 1'000'000;
/// A smaller band is not worth handing to another thread. A few to a thread even out their costs.
constexpr std::size_t pixelsInABand = 40'000;
constexpr std::size_t bandsAThread = 3;

// An empty alpha stands for a picture that is opaque throughout. With plain paint and no turning,
// its pixels can replace what lies below without blending.
bool isPlainlyOpaque(const Sprite& sprite) {
    return sprite.picture->alpha.empty() && !sprite.halo && sprite.paint == Paint{} && sprite.transform.isTranslation();
}

bool hidesTheWholeStage(const Sprite& sprite) {
    return isPlainlyOpaque(sprite) && sprite.boxOnStage() == stageArea;
}

}  // namespace

Compositor::Compositor(int scale, const Log& log, int helpers)
    : scale_(scale),
      log_(log),
      canvas_(static_cast<int>(stageArea.width) * scale, static_cast<int>(stageArea.height) * scale),
      workers_(helpers) {}

Rect Compositor::update(const Stage& stage) {
    DisplayList list = displayListOf(stage);
    // The search runs from the top down, so it finds the highest sprite that hides everything.
    // `base()` points one past it: for a find at index 3, `base() - 1` is 3 again, and sprites 0
    // to 2 are dropped.
    const auto floor = std::find_if(list.rbegin(), list.rend(), hidesTheWholeStage);
    const bool covered = floor != list.rend();
    if (covered) list.erase(list.begin(), floor.base() - 1);

    const Rect changed = std::exchange(invalid_, false) ? stageArea : difference(shown_, list);
    shown_ = std::move(list);
    if (changed.empty()) return {};
    ++updates_;
    forgetOldPictures();

    std::vector<const Sprite*> touched;
    for (const Sprite& sprite : shown_) {
        // Rounding to whole pixels and the soft edges of turned pictures reach a little past a
        // sprite's box, so near neighbours are drawn too.
        if (sprite.boxOnStage().overlaps(changed.grown(2))) touched.push_back(&sprite);
    }
    const std::vector<Painting> paintings = decodedFor(touched);

    // In bands of rows, which the helpers draw side by side; a small change is drawn in one.
    const Rect pixels = wholePixels(Transform::scaling(static_cast<float>(scale_))(changed));
    const auto rows = static_cast<std::size_t>(pixels.height);
    const auto area = static_cast<std::size_t>(pixels.width * pixels.height);
    // A change of 1000 by 400 pixels gives 10 bands if there are three helpers, whose limit is 12.
    // One of 200 by 100 gives 0, raised to 1.
    const std::size_t bands = std::clamp<std::size_t>(std::min(area / pixelsInABand, rows), 1,
                                                      bandsAThread * static_cast<std::size_t>(workers_.count() + 1));
    workers_.share(bands, [&](std::size_t band) {
        // Each band ends on the row where the next begins, so no two threads write the same row:
        // 10 rows in 3 bands split at 3 and 6.
        const auto top = static_cast<int>(pixels.y) + static_cast<int>(rows * band / bands);
        const auto bottom = static_cast<int>(pixels.y) + static_cast<int>(rows * (band + 1) / bands);
        for (int y = top; !covered && y < bottom; ++y) {
            std::fill_n(canvas_.row(y) + static_cast<int>(pixels.x), static_cast<int>(pixels.width), 0xFF000000);
        }
        const Rect strip{pixels.x, static_cast<float>(top), pixels.width, static_cast<float>(bottom - top)};
        for (const Painting& painting : paintings) paint(painting, strip);
    });
    return pixels;
}

std::vector<Compositor::Painting> Compositor::decodedFor(const std::vector<const Sprite*>& sprites) {
    const auto decodedOf = [&](const Sprite& sprite) {
        return std::ranges::find_if(decoded_, [&](const Decoded& each) { return each.serves(sprite); });
    };
    // Each picture that is missing is entered once, to be decoded on its first sprite's terms.
    const std::size_t known = decoded_.size();
    std::vector<const Sprite*> missing;
    for (const Sprite* sprite : sprites) {
        if (decodedOf(*sprite) != decoded_.end()) continue;
        // The empty entry makes a second sprite with the same picture find it and not ask for
        // another decoding. All entries are added before the workers start, so the vector does not
        // move under them, and `missing[i]` belongs to `decoded_[known + i]`.
        decoded_.push_back({sprite->picture, sprite->halo, {}, updates_});
        missing.push_back(sprite);
    }
    // Each decoding has a string of its own to write to; the log is used afterwards, from the
    // calling thread.
    std::vector<std::string> faults(missing.size());
    // The largest first, so that none is left to start alone at the end.
    std::vector<std::size_t> order(missing.size());
    std::iota(order.begin(), order.end(), 0);
    const auto pixelsOf = [&](std::size_t index) {
        return missing[index]->picture->width * missing[index]->picture->height;
    };
    std::ranges::sort(order, std::greater(), pixelsOf);
    workers_.share(order.size(), [&](std::size_t at) {
        const std::size_t index = order[at];
        decoded_[known + index].bitmap = decode(*missing[index], faults[index]);
    });
    for (const std::string& fault : faults) {
        if (!fault.empty()) log_.problem(fault);
    }

    std::vector<Painting> paintings;
    paintings.reserve(sprites.size());
    for (const Sprite* sprite : sprites) paintings.push_back({sprite, &decodedOf(*sprite)->bitmap});
    return paintings;
}

void Compositor::paint(const Painting& painting, const Rect& within) {
    const Sprite& sprite = *painting.sprite;
    const Bitmap& bitmap = *painting.bitmap;
    const auto scale = static_cast<float>(scale_);
    const Rect area = sprite.area();
    const Transform toPixels = Transform::scaling(scale);
    // Read from right to left: bitmap pixels become picture units, move to the area's corner, go
    // through the sprite's transform and become canvas pixels. At scale 2, with the area at (10,
    // 5) and the sprite moved by (100, 50), bitmap pixel (4, 0) lands on (224, 110).
    const Transform placed =
        toPixels * sprite.transform * Transform::translation({area.x, area.y}) * Transform::scaling(1 / scale);
    const Rect open = within.intersection(wholePixels(toPixels(sprite.window)));
    const Point size = fullSize(sprite);
    // A bitmap narrower than the full size was kept small and is enlarged here. An empty one, left
    // by a failed decoding, is not, which avoids a division by zero.
    if (static_cast<float>(bitmap.width) < size.x && !bitmap.pixels.empty()) {
        if (sprite.transform.isTranslation())
            return drawResized(canvas_, open, bitmap, size, placed.offset(), sprite.paint);
        // A turned sprite can meet a small bitmap, because `serves` compares picture and halo but
        // not the transform.
        const Transform enlarged =
            Transform::scaling(size.x / static_cast<float>(bitmap.width), size.y / static_cast<float>(bitmap.height));
        draw(canvas_, open, bitmap, placed * enlarged, sprite.paint);
    } else if (isPlainlyOpaque(sprite)) {
        copy(canvas_, open, bitmap, placed.offset());
    } else {
        draw(canvas_, open, bitmap, placed, sprite.paint);
    }
}

Point Compositor::fullSize(const Sprite& sprite) const {
    const Point size = sprite.picture->area.size() * static_cast<float>(scale_);
    return {std::floor(size.x), std::floor(size.y)};
}

// Backdrops and light are baked small and shown large. Enlarged as they are drawn, they keep only their own pixels.
bool Compositor::keptSmall(const Sprite& sprite) const {
    // A halo is left out because its blur is measured in full-size pixels.
    const Point size = fullSize(sprite);
    return !sprite.halo && sprite.transform.isTranslation() && static_cast<float>(sprite.picture->width) < size.x &&
           static_cast<float>(sprite.picture->height) < size.y;
}

Bitmap Compositor::decode(const Sprite& sprite, std::string& fault) const {
    const Point size =
        keptSmall(sprite) ? Point{static_cast<float>(sprite.picture->width), static_cast<float>(sprite.picture->height)}
                          : fullSize(sprite);
    Bitmap bitmap;
    try {
        bitmap = decodePicture(*sprite.picture, static_cast<int>(size.x), static_cast<int>(size.y));
    } catch (const std::runtime_error& error) {
        // The bitmap stays empty and its entry stays in the list, so the fault is not met again at
        // each update while the entry is kept.
        fault = error.what();
    }
    if (!sprite.halo) return bitmap;
    // The margin is about one and a half blurs and the deviation below is half a blur, so the halo
    // has three deviations in which to fade. A blur of 4 at scale 2 gives 12 pixels and a
    // deviation of 4.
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
    // The entries now run from the latest shown to the oldest, and those in use are not counted.
    // Spares of 600,000, 300,000 and 200,000 pixels keep the first two; the third passes the
    // limit, and all older ones go with it.
    std::erase_if(decoded_, [&](const Decoded& each) {
        if (each.lastShown == updates_) return false;
        spare += each.bitmap.pixels.size();
        return spare > sparePixels;
    });
}

}  // namespace platform
