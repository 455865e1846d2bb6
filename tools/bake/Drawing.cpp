/*
 * Prepares SVG pictures and paints them with their finishes. Preparer fills in variables, parses
 * the text, checks it, writes out each <use>, cuts away what is not wanted and measures the rest;
 * the result is a self-contained Drawing. paintDrawing() frames that in a canvas-sized SVG, splits
 * it into coats with ids of their own and renders these one by one, because a finish works on the
 * pixels of its element alone. The coats are painted in document order, so that what lay on top
 * stays on top.
 */
#include "tools/bake/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "tools/bake/Rsvg.h"

namespace bake {
namespace {

using Element = pugi::xml_node;

bool isOneOf(const Element& element, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, element.name()) != names.end();
}

bool isDefinition(const Element& element) {
    return isOneOf(element,
                   {"defs", "pattern", "clipPath", "mask", "filter", "linearGradient", "radialGradient", "title"});
}

std::string textOf(const Element& element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// Removes the old attribute first, since appending alone would leave two of the same name. Element
// is a handle, so passing it by value still changes the document.
void setAttribute(Element element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

class Preparer {
public:
    Preparer(const DrawingRequest& request, const Icons& icons, const Finishes& finishes)
        : request_(request), icons_(icons), finishes_(finishes) {}

    Drawing prepare() {
        drawing_.place = request_.file + ":1";
        // Kept as a member because fail() counts the line breaks in it to turn an offset into a
        // line. Variables are filled in before parsing and so work in any attribute or text.
        text_ = withVariables(request_.text);
        if (const auto result = document_.load_string(text_.c_str()); !result)
            fail(result.offset, result.description());
        Element root = document_.child("svg");
        if (!root) fail(0, "this is not an SVG picture");
        check(root);
        expand(root, 0);
        // Comes after expand(), as a <use> inside the part may copy something that lies outside
        // it.
        if (!request_.part.empty()) keepOnly(withId(request_.part, root));
        measure(root);
        drawing_.svg = textOf(root);
        return std::move(drawing_);
    }

private:
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& reason) const {
        const auto before = std::string_view(text_).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        throw SourceError(fmt::format("{}:{}", request_.file, std::ranges::count(before, '\n') + 1), reason);
    }

    // In "var(--a, var(--b, red))" the last opening is b's, whose inside is "b, red": comma is 1
    // and fallback 3, which leaves "var(--a, red)" for the next round. Without a comma both
    // positions end up at the size, so the default is empty. Every name met is recorded, given or
    // not, because callers check their arguments against that list.
    std::string withVariables(std::string text) {
        constexpr std::string_view opening = "var(--";
        // From the back, so that a default may itself be a variable.
        for (std::size_t at = 0; (at = text.rfind(opening)) != std::string::npos;) {
            const std::size_t end = text.find(')', at);
            const std::string inside = text.substr(at + opening.size(), end - at - opening.size());
            const std::size_t comma = std::min(inside.find(','), inside.size());
            const std::size_t fallback = std::min(inside.find_first_not_of(", ", comma), inside.size());
            const auto given = request_.variables.find(*drawing_.variables.insert(inside.substr(0, comma)).first);
            text.replace(at, end - at + 1, given != request_.variables.end() ? given->second : inside.substr(fallback));
        }
        return text;
    }

    // `user` is the element that refers to the id; a missing id is reported on its line.
    Element withId(const std::string& id, const Element& user) const {
        const Element found =
            document_.find_node([&](const Element& each) { return id == each.attribute("id").value(); });
        if (!found) fail(user.offset_debug(), "nothing has the id '" + id + "'");
        return found;
    }

    /// Finds the faults while every element still knows its line, and gives shapes their finish's colour.
    void check(Element element) {
        try {
            const Finish finish = finishes_.parse(element.attribute("class").value());
            // An icon placed without a colour arrives with an empty fill. That is taken off so
            // that the finish's colour applies, or the inherited fill if the finish has none. A
            // fill that says something wins over the finish.
            if (std::string_view(element.attribute("fill").value()).empty()) {
                element.remove_attribute("fill");
                if (!finish.colour.empty()) setAttribute(element, "fill", finish.colour);
            }
        } catch (const std::logic_error& error) {
            fail(element.offset_debug(), error.what());
        }
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            const std::string value = attribute.value();
            // For "url(#glow)" the bracket is at 9, so four characters from 5 are taken: "glow".
            if (value.starts_with("url(#")) withId(value.substr(5, value.find(')') - 5), element);
        }
        // librsvg would silently stop drawing at the first thing that it does not understand.
        const std::string path = element.attribute("d").value();
        // A sum like 10*2 is caught by its `*`, but 10-2 passes, being two numbers in a path.
        if (path.find_first_not_of("MmZzLlHhVvCcSsQqTtAaEe0123456789.,+- \t\r\n") != std::string::npos) {
            fail(element.offset_debug(), "'" + path + "' is not a path; work sums out in a `let`");
        }
        const std::string link = element.attribute("href").value();
        if (link.starts_with("icon:") && icons_.find(link.substr(5)) == nullptr) {
            fail(element.offset_debug(), "there is no icon '" + link.substr(5) + "'");
        }
        if (link.starts_with('#')) withId(link.substr(1), element);
        for (const Element& child : element.children()) check(child);
    }

    // A <use> is written out before its children are walked, so that copies within copies are
    // expanded too. One that copies its own surroundings would grow without end, which the depth
    // limit stops.
    void expand(Element element, int depth) {
        if (depth > 64) fail(0, "a <use> holds itself");
        if (isOneOf(element, {"use"})) writeOut(element);
        // librsvg gives anything with an opacity a layer as large as the canvas.
        if (const auto opacity = element.attribute("opacity"); !opacity.empty() && !element.first_child()) {
            // An opacity of 0.5 with a fill-opacity of 0.4 becomes a fill-opacity of 0.2; a
            // missing one counts as 1. Elements with children keep their opacity, as overlapping
            // children would otherwise show through each other.
            for (const char* name : {"fill-opacity", "stroke-opacity"}) {
                setAttribute(element, name, std::to_string(opacity.as_float() * element.attribute(name).as_float(1)));
            }
            element.remove_attribute(opacity);
        }
        for (const Element& child : element.children()) expand(child, depth + 1);
    }

    /// Turns a <use> into a group, so that finishes inside what it copies are found.
    void writeOut(Element use) {
        const std::string link = use.attribute("href").value();
        // SVG applies x and y inside the element's own transform, so the translation is appended
        // behind it.
        std::string transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                            use.attribute("x").as_float(), use.attribute("y").as_float());
        if (link.starts_with("icon:")) {
            // Without a height the icon stays square: the height falls back to the width, and that
            // to 100.
            const float width = use.attribute("width").as_float(100);
            transform += fmt::format(" scale({} {})", width / Icons::side,
                                     use.attribute("height").as_float(width) / Icons::side);
            // check() has already refused unknown icon names in the text, so the result is used
            // without a test.
            const std::string& body = *icons_.find(link.substr(5));
            use.append_buffer(body.data(), body.size());
        } else {
            Element copy = use.append_copy(withId(link.substr(std::min<std::size_t>(link.size(), 1)), use));
            // The id must go on naming a single element, so the copy gives its own up.
            copy.remove_attribute("id");
        }
        use.set_name("g");
        // These are now part of the transform or the children. Class and fill stay, so the group
        // carries the finish of the <use>.
        for (const char* name : {"href", "x", "y", "width", "height"}) use.remove_attribute(name);
        setAttribute(use, "transform", transform);
    }

    // Climbs from the kept element to the root and clears its siblings at each level. The
    // ancestors remain because their transforms and styles still apply, and definitions remain
    // because the part may refer to them.
    static void keepOnly(Element kept) {
        for (; kept.parent().type() == pugi::node_element; kept = kept.parent()) {
            for (Element sibling = kept.parent().first_child(); !sibling.empty();) {
                // The next sibling is fetched before the current one can be removed.
                const Element current = std::exchange(sibling, sibling.next_sibling());
                if (current != kept && !isDefinition(current)) kept.parent().remove_child(current);
            }
        }
    }

    // A viewBox outranks the requested size, which in turn outranks the picture's own width and
    // height.
    void measure(Element root) {
        if (!root.attribute("viewBox")) {
            drawing_.size =
                request_.size.value_or(Point{root.attribute("width").as_float(), root.attribute("height").as_float()});
        } else {
            Point corner;
            std::istringstream(root.attribute("viewBox").value()) >> corner.x >> corner.y >> drawing_.size.x >>
                drawing_.size.y;
        }
        if (drawing_.size.x <= 0 || drawing_.size.y <= 0)
            fail(root.offset_debug(), "a picture needs a viewBox, or a width and height");
        setAttribute(root, "width", std::to_string(drawing_.size.x));
        setAttribute(root, "height", std::to_string(drawing_.size.y));
        // The picture ends up nested in another <svg>, where anything beyond its edges would be
        // clipped by default.
        setAttribute(root, "overflow", "visible");
    }

    const DrawingRequest& request_;
    const Icons& icons_;
    const Finishes& finishes_;
    std::string text_;
    pugi::xml_document document_;
    Drawing drawing_;
};

/// A stretch of the picture that is painted in one go, or a finished element and the coats that make it up.
struct Coat {
    std::string id;
    // Empty for a plain stretch, which is rendered straight into the target.
    std::string classes;
    std::vector<Coat> inner;
};

bool isFinished(const Element& element) {
    return !std::string_view(element.attribute("class").value()).empty();
}

// Two plain shapes, a finished one and another plain one become coat-1, coat-2 and coat-3. A plain
// group with something finished inside gets no coat itself: it stays where it is, so that its
// transform holds, and its children add to the same list. `count` is shared by all levels to keep
// the ids distinct.
void splitIntoCoats(Element parent, std::vector<Coat>& coats, int& count) {
    const auto wrap = [&](const Element& element) {
        Element group = parent.insert_child_before("g", element);
        group.append_attribute("id") = coats.emplace_back(Coat{fmt::format("coat-{}", ++count)}).id.c_str();
        return group;
    };
    Element plain;
    // The loop moves children into new groups, so it walks a copy of the list.
    for (const Element& child : std::vector<Element>(parent.begin(), parent.end())) {
        if (child.type() != pugi::node_element || isDefinition(child)) continue;
        const bool holdsFinished = !child.find_node(isFinished).empty();
        if (!isFinished(child) && !holdsFinished) {
            if (!plain) plain = wrap(child);
            plain.append_move(child);
            continue;
        }
        // Ends the current stretch; later plain shapes must be painted over this one, not with
        // those before it.
        plain = {};
        if (isFinished(child)) {
            wrap(child).append_move(child);
            coats.back().classes = child.attribute("class").value();
        }
        if (holdsFinished) splitIntoCoats(child, isFinished(child) ? coats.back().inner : coats, count);
    }
}

struct CoatPainter {
    const Rsvg& svg;
    const Transform& toPixels;
    const Finishes& finishes;

    // `origin` is where the target's top left corner lies on the whole canvas. A layer with its
    // corner at (40, 30) goes to (30, 20) in a target whose origin is (10, 10).
    void paint(const Coat& coat, Bitmap& target, Point origin) const {
        if (coat.classes.empty()) return svg.render(target, origin, coat.id);
        const Finish finish = finishes.parse(coat.classes);
        const Rect shape = svg.inkOf(coat.id);
        // Finishes are measured in the drawing's units. The root of the determinant is the mean
        // scale: stretching by 2 and 8 counts as 4, and abs() allows for mirroring.
        const float scale = std::sqrt(std::abs(toPixels.determinant()));
        // Hills and hollows need clear ground around the shape to rise from.
        const float ground = std::max(std::max(finish.bevel, finish.inset) * scale,
                                      finish.round != 0 ? std::min(shape.width, shape.height) * 0.1F : 0);
        // With a reach of 5, a scale of 2 and no ground the shape is grown by 12 pixels, then cut
        // to what the target can show.
        const Rect box = platform::wholePixels(shape.grown(finish.reach() * scale + ground + 2))
                             .intersection(Transform::translation(origin)(target.area()));
        if (shape.empty() || box.empty()) return;

        const Point corner{box.x, box.y};
        Bitmap layer(static_cast<int>(box.width), static_cast<int>(box.height));
        if (coat.inner.empty()) svg.render(layer, corner, coat.id);
        // Inner coats get their own finishes first; the outer finish then works on the layer as a
        // whole.
        for (const Coat& inner : coat.inner) paint(inner, layer, corner);
        const Transform toLayer = Transform::translation(Point{} - corner);
        finishes.apply(finish, layer, toLayer * toPixels, toLayer(shape));
        draw(target, target.area(), layer, Transform::translation(corner - origin));
    }
};

}  // namespace

Drawing prepareDrawing(const DrawingRequest& request, const Icons& icons, const Finishes& finishes) {
    return Preparer(request, icons, finishes).prepare();
}

void paintDrawing(Bitmap& canvas, const Drawing& drawing, const Transform& toPixels, const Finishes& finishes) {
    const auto& m = toPixels.m;
    // SVG lists a matrix by columns while m is stored by rows, hence the order 0, 3, 1, 4, 2, 5.
    // The bottom row is left out, which is why the transform must be affine.
    const std::string framed = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
        canvas.width, canvas.height, m[0], m[3], m[1], m[4], m[2], m[5], drawing.svg);
    pugi::xml_document document;
    document.load_string(framed.c_str());
    std::vector<Coat> coats;
    int count = 0;
    // Must come before the text is handed to Rsvg, which finds the coats by the ids written here.
    splitIntoCoats(document.first_child(), coats, count);
    try {
        const Rsvg svg(textOf(document), canvas.area());
        for (const Coat& coat : coats) CoatPainter{svg, toPixels, finishes}.paint(coat, canvas, {});
    } catch (const std::runtime_error& error) {
        throw SourceError(drawing.place, error.what());
    }
}

}  // namespace bake
