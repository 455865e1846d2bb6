// An SVG picture made ready to paint: its variables filled in, its icons and copies written out,
// and all but the wanted part removed.
#pragma once

#include <set>

#include "tools/bake/Finish.h"
#include "tools/bake/Icons.h"

namespace bake {

struct Drawing {
    std::string svg;
    std::string place;
    Point size;
    std::set<std::string> variables;  ///< every var(--name) in the file
};

struct DrawingRequest {
    std::string text;
    std::string file;  ///< for messages
    std::string part;  ///< an element's id; empty for the whole picture
    std::map<std::string, std::string> variables;
    std::optional<Point> size;  ///< for a picture without a viewBox, which fills whatever size it is given
};

Drawing prepareDrawing(const DrawingRequest& request, const Icons& icons, const Finishes& finishes);

/// Paints it, finishes and all. `toPixels` is affine.
void paintDrawing(Bitmap& canvas, const Drawing& drawing, const Transform& toPixels, const Finishes& finishes);

}  // namespace bake
