// Keeps a bitmap of the stage up to date, drawing only what changed and decoding pictures as they are needed.
// A window or the playtest driver owns one.
#pragma once

#include "platform/Log.h"
#include "platform/render/DisplayList.h"

namespace platform {

class Compositor {
public:
    /// `scale` is the number of pixels to a stage unit: 1 or 2.
    Compositor(int scale, const Log& log);

    /// Returns the pixels that were drawn again, which are none while the stage is at rest.
    Rect update(const Stage& stage);
    /// Has the next update draw everything.
    void invalidate() { invalid_ = true; }
    const Bitmap& canvas() const { return canvas_; }
    int scale() const { return scale_; }

private:
    struct Decoded {
        std::weak_ptr<const Picture> picture;
        std::optional<Glow> halo;
        Bitmap bitmap;
        std::uint64_t lastShown = 0;

        bool serves(const Sprite& sprite) const { return halo == sprite.halo && picture.lock() == sprite.picture; }
    };

    void paint(const Sprite& sprite, const Rect& within);
    const Bitmap& bitmapOf(const Sprite& sprite);
    Bitmap decode(const Sprite& sprite) const;
    Point fullSize(const Sprite& sprite) const;
    bool keptSmall(const Sprite& sprite) const;
    void forgetOldPictures();

    int scale_;
    const Log& log_;
    Bitmap canvas_;
    DisplayList shown_;
    std::vector<Decoded> decoded_;
    std::uint64_t updates_ = 0;
    bool invalid_ = true;
};

}  // namespace platform
