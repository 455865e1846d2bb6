/*
 * Parses SVG text once and then paints or measures it through librsvg, against the same viewport
 * each time. The librsvg calls that can fail go through checked(), which turns a reported GError
 * into an exception, so the constructor, render() and inkOf() either finish or throw. The parsed
 * handle is held as a void pointer with g_object_unref as its deleter, and is cast back where it
 * is used.
 */
#include "tools/bake/Rsvg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace bake {
namespace {

// The deleter is a plain function pointer, so an owner must be given the release function that
// matches its type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Makes a call that reports through a GError, and throws what it reports.
auto checked(auto call) {
    GError* reported = nullptr;
    auto result = call(&reported);
    // Takes ownership before the throw, so the error is freed once its message has been copied
    // into the exception.
    const Owned<GError> error(reported, g_error_free);
    if (error) throw std::runtime_error(error->message);
    return result;
}

RsvgRectangle toRsvg(const platform::Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

Rsvg::Rsvg(const std::string& text, const platform::Rect& viewport)
    : handle_(checked([&](GError** error) {
                  return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), error);
              }),
              g_object_unref),
      viewport_(viewport) {}

void Rsvg::render(platform::Bitmap& target, platform::Point origin, const std::string& id) const {
    // The surface borrows the bitmap's pixels and cairo draws straight into them. Rows are four
    // bytes a pixel with no padding.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            target.width, target.height, target.width * 4),
        cairo_surface_destroy);
    const Owned<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    // With an origin of (30, 10), the viewport's point (30, 10) lands on the bitmap's pixel (0,
    // 0).
    cairo_translate(context.get(), -origin.x, -origin.y);
    const RsvgRectangle viewport = toRsvg(viewport_);
    const std::string fragment = "#" + id;
    checked([&](GError** error) {
        return rsvg_handle_render_layer(static_cast<RsvgHandle*>(handle_.get()), context.get(),
                                        id.empty() ? nullptr : fragment.c_str(), &viewport, error);
    });
    // Finishes any pending drawing, as the pixels are read directly afterwards and not through
    // cairo.
    cairo_surface_flush(surface.get());
}

platform::Rect Rsvg::inkOf(const std::string& id) const {
    const RsvgRectangle viewport = toRsvg(viewport_);
    RsvgRectangle ink{};
    checked([&](GError** error) {
        return rsvg_handle_get_geometry_for_layer(static_cast<RsvgHandle*>(handle_.get()), ("#" + id).c_str(),
                                                  &viewport, &ink, nullptr, error);
    });
    return {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
            static_cast<float>(ink.height)};
}

}  // namespace bake
