// Keeps a bitmap of the stage up to date, drawing only what changed and decoding pictures as they are needed.
// A window or the playtest driver owns one.
#pragma once

#include "platform/Log.h"
#include "platform/Workers.h"
#include "platform/render/DisplayList.h"

namespace platform {

class Compositor {
public:
    /// `scale` is the number of pixels to a stage unit: 1 or 2. The helpers decode and draw beside the calling
    /// thread; the picture is the same with any number of them.
    Compositor(int scale, const Log& log, int helpers = Workers::spare());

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

    /// A sprite to be drawn, with its picture decoded.
    struct Painting {
        const Sprite* sprite;
        const Bitmap* bitmap;
    };

    void paint(const Painting& painting, const Rect& within);
    /// Decodes, all at once, whatever the sprites need that is not decoded yet.
    std::vector<Painting> decodedFor(const std::vector<const Sprite*>& sprites);
    Bitmap decode(const Sprite& sprite, std::string& fault) const;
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
    Workers workers_;
};

}  // namespace platform
