// One SVG document in librsvg's hands, fitted to a viewport of pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"

namespace bake {

class Rsvg {
public:
    /// Throws if the text is not SVG.
    Rsvg(const std::string& text, const platform::Rect& viewport);

    /// Draws the element with that id, or everything, on a bitmap whose corner lies at `origin` in the viewport.
    void render(platform::Bitmap& target, platform::Point origin, const std::string& id = "") const;
    /// The box around all that the element draws, inside the viewport or not.
    platform::Rect inkOf(const std::string& id) const;

private:
    std::unique_ptr<void, void (*)(void*)> handle_;
    platform::Rect viewport_;
};

}  // namespace bake
