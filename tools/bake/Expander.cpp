/*
 * Turns the placements written in the sources into trees of nodes. expandAll() and expandRepeats()
 * unroll lists, repeats and conditions, expand() makes one node from each resulting placement, and
 * contentOf() picks what fills it: a drawing, a symbol, digits, an item, a view or a group.
 * Symbols and groups lead back into expand(), so the whole is one recursion, with depth_ as its
 * brake. Within a list the nodes made so far are passed along, so that a later placement can refer
 * to earlier ones by name. Prepared drawings are shared through drawings_.
 */
#include "tools/bake/Expander.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using platform::Blend;
using platform::Playback;

constexpr Point iconSize{100, 100};
constexpr float smallestHotspot = 48;

/// The keys of a placement itself. Any other is an argument for its symbol or picture.
bool isPlacementKey(const std::string& key) {
    // A new key must be added here, or expand() takes it for an argument and refuses it or passes
    // it on. `takes` and `stretches` are listed because a symbol's definition goes through
    // expand() like any placement.
    static const std::set<std::string> keys{
        "symbol", "is",        "picture", "icon",      "item",   "place",   "area",   "over",     "digits",
        "view",   "otherwise", "takes",   "stretches", "name",   "id",      "at",     "foot",     "box",
        "quad",   "size",      "width",   "height",    "scale",  "rotate",  "flip",   "alpha",    "shade",
        "finish", "blend",     "clipped", "length",    "labels", "plays",   "frames", "keys",     "pivot",
        "touch",  "mirror",    "passive", "solid",     "button", "glowing", "later",  "oneSided", "clue",
        "repeat", "each",      "step",    "if",        "let",    "rests",   "made",   "stages"};
    return keys.contains(key);
}

template <class T>
T choice(const Value& value, const std::map<std::string, T>& choices) {
    const auto found = choices.find(value.text());
    if (found != choices.end()) return found->second;
    std::string names;
    for (const auto& [name, ignored] : choices) names += " " + name;
    value.fail("'" + value.text() + "' is none of:" + names);
}

// A `width` or `height` does not count: those scale the finished content and do not ask for
// another layout.
std::optional<Point> sizeAskedFor(const Value& placement) {
    if (const auto size = placement.find("size")) return size->point();
    if (const auto box = placement.find("box")) return box->rect().size();
    return std::nullopt;
}

// Every key that isPlacementKey() does not know becomes an argument, so this is where misspelt
// keys come to light.
void refuseArguments(const std::map<std::string, Value>& arguments, const Value& user, auto isKnown) {
    for (const auto& [name, value] : arguments) {
        // A clue's code is for the checks, whether or not the drawing uses it too.
        if (name != "code" && !isKnown(name)) user.fail("nothing here takes '" + name + "'");
    }
}

// Read from the right, the product moves the anchor to the origin, scales, rotates and moves to
// the target. Content of 200 by 100 with `width` 100 and `at` [300, 50] is halved about its centre
// and covers 250 to 350 across and 25 to 75 down. Without a target the anchor stays where it was,
// so the content turns and grows in place.
Transform placementOf(const Value& placement, const Content& content) {
    const Rect own = content.box();
    if (const auto quad = placement.find("quad")) {
        const auto corners = quad->items();
        if (corners.size() != 4) quad->fail("a quad is four corners, clockwise from the top left");
        // The corners settle everything: scale, rotation, flip and the other positions are not
        // read.
        return Transform::onto(own, {corners[0].point(), corners[1].point(), corners[2].point(), corners[3].point()});
    }
    float scale = placement.number("scale", 1);
    Point anchor = own.centre();
    std::optional<Point> target;
    if (const auto box = placement.find("box")) {
        // The smaller ratio fits the content inside the box and keeps its proportions: 200 by 100
        // in a box of 100 by 100 gets 0.5 and is centred.
        scale = std::min(box->rect().width / own.width, box->rect().height / own.height);
        target = box->rect().centre();
    }
    // Later keys win. For the scale that is height over width over box over `scale`, and for the
    // target foot over at over box.
    if (const auto width = placement.find("width")) scale = width->number() / own.width;
    if (const auto height = placement.find("height")) scale = height->number() / own.height;
    if (const auto at = placement.find("at")) target = at->point();
    if (const auto foot = placement.find("foot")) {
        // Only the height of the anchor changes, so `foot` names the middle of the bottom edge.
        anchor.y = own.bottom();
        target = foot->point();
    }
    // Written as a negation so that NaN is refused too, which 0 / 0 gives for content without a
    // size.
    if (!(scale > 0)) placement.fail("a size must be more than nothing");
    return Transform::translation(target.value_or(anchor)) * Transform::rotation(placement.number("rotate", 0)) *
           Transform::scaling(placement.flag("flip") ? -scale : scale, scale) *
           Transform::translation(Point{} - anchor);
}

// For "lamp@3" the puzzle is "lamp" and the first is 3. atoi() gives 0 for anything that is not a
// number, so "lamp@x" is refused below.
platform::Clue clueOf(const Value& placement) {
    const std::string written = placement["clue"].text();
    const std::size_t at = written.find('@');
    platform::Clue clue{.puzzle = written.substr(0, at)};
    if (at != std::string::npos) clue.first = std::atoi(written.c_str() + at + 1);
    if (clue.first < 1) placement.fail("a clue is PUZZLE or PUZZLE@FIRST");
    for (const Value& face : placement["code"].items()) clue.faces.push_back(face.integer());
    return clue;
}

/// The keys that say how the content behaves, whether they stand in a symbol's definition or where it is placed.
void readBehaviour(const Value& placement, Content& content) {
    if (const auto length = placement.find("length")) {
        content.length = length->integer();
        if (content.length < 1) length->fail("a length is at least 1");
    }
    if (const auto labels = placement.find("labels")) {
        for (const auto& [label, frame] : labels->entries()) content.labels[label.text()] = frame.integer();
    }
    if (const auto plays = placement.find("plays")) {
        content.playback = choice<Playback>(*plays, {{"once", Playback::once}, {"loop", Playback::loop}});
    }
    if (const auto touch = placement.find("touch")) {
        // A list is the area itself, true means the whole box, and false gives an empty area,
        // which takes away one that the symbol had set.
        content.touchArea = touch->isList() ? touch->rect() : touch->truth() ? content.box() : Rect{};
    }
    // The checks read a dial of stages by this label, which no rule moves to.
    if (placement.flag("stages")) content.labels["stages"] = 1;
    // Flags and clues add to what the symbol's definition brought along, so a placement cannot
    // switch them off. Length, playback and touch area are replaced instead.
    content.clipped |= placement.flag("clipped");
    content.button |= placement.flag("button");
    if (placement.find("clue")) content.clues.push_back(clueOf(placement));
}

void readTiming(const Value& placement, Node& node) {
    if (const auto keys = placement.find("keys")) node.keys = Keys(*keys);
    if (const auto pivot = placement.find("pivot")) node.pivot = pivot->point();
    if (const auto frames = placement.find("frames")) {
        const auto ends = frames->items();
        if (ends.empty() || ends.size() > 2) frames->fail("frames are N, [FIRST, LAST] or [FIRST, end]");
        // A single N is both front and back, so the node shows on that frame alone. [3, end]
        // starts at 3 and stays.
        node.first = ends.front().integer();
        node.last = ends.back().text() == "end" ? Node::forever : ends.back().integer();
        if (node.first < 1 || node.last < node.first) frames->fail("frames count from 1 and must rise");
    }
}

/// A node as the content of another, without a level in between unless it needs one.
Content contentFrom(Node node) {
    // Returning the bare content drops the node around it, so a node that is moved, named, faded,
    // blended or timed keeps its level. The small tolerance allows for rounding in the placement.
    const bool plain = node.placement.isTranslation() && node.placement.offset().length() < 0.01F &&
                       node.name.empty() && node.alpha == 1 && node.shade == 1 && node.finish.empty() &&
                       node.blend == Blend::normal && node.keys.isStill() && node.first == 1 &&
                       node.last == Node::forever;
    if (plain) return std::move(node.content);
    // The timeline stays with the outer clip, which is the one that gets a name.
    Content outer{.size = node.content.size,
                  .length = std::exchange(node.content.length, 0),
                  .playback = std::exchange(node.content.playback, Playback::still)};
    outer.children.push_back(std::move(node));
    return outer;
}

// The area covers all the named nodes and is at least 48 each way about their centre: over a
// single node of 20 by 100 it becomes 48 by 100.
Rect hotspotOver(const Value& names, const std::vector<Node>& siblings) {
    Rect box;
    for (const Value& name : names.items()) box = box.united(nodeCalled(name, siblings).box());
    return box.united(Rect::around(box.centre(), {smallestHotspot, smallestHotspot}));
}

// The values are put into the SVG's text before it is parsed, where a bare & or < would break the
// markup and a quote would end the attribute.
std::string escapedForXml(const std::string& text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

}  // namespace

// The first match by id or name wins. The reference points into `nodes`, so it holds until that
// vector grows.
const Node& nodeCalled(const Value& name, const std::vector<Node>& nodes) {
    const std::string wanted = name.text();
    const auto found =
        std::ranges::find_if(nodes, [&](const Node& node) { return node.id == wanted || node.name == wanted; });
    if (found == nodes.end()) name.fail("nothing placed before this is called '" + wanted + "'");
    return *found;
}

std::vector<Node> Expander::expandAll(const Value& placements, Point parentSize) {
    std::vector<Node> nodes;
    for (const Value& placement : placements.items()) expandRepeats(placement, parentSize, nodes);
    return nodes;
}

Node Expander::expandSymbol(const std::string& name, const Arguments& arguments) {
    // No source asks for this symbol, so faults in the request are reported against the assets
    // folder.
    const Document user{.place = sources_.assets().string()};
    return {.place = name, .content = symbolContent(valueOf(user), name, arguments, std::nullopt)};
}

Node Expander::expandItem(const Value& number) {
    const auto& items = sources_.section("items");
    const auto found = items.find(number.text());
    if (found == items.end()) number.fail("there is no item " + number.text());
    const Value look = valueOf(*found->second)["look"];
    Node node{.place = look.place()};
    // A look is either a whole placement, written as a map, or just a symbol's name.
    node.content =
        look.isMap() ? contentFrom(expand(look, iconSize, {})) : symbolContent(look, look.text(), {}, std::nullopt);
    // The longer side is made to fill the icon: 200 by 50 gets 0.5, becomes 100 by 25 and is moved
    // down by 37.5 to the middle.
    const float scale = iconSize.x / std::max(node.content.size.x, node.content.size.y);
    node.placement = Transform::translation((iconSize - node.content.size * scale) * 0.5F) * Transform::scaling(scale);
    return groupOf({std::move(node)}, iconSize);
}

// Appends the nodes of one placement to `siblings`: none, one or many. Nested lists are flattened
// into the same vector, so that names in them can be found by later placements, and an empty entry
// adds nothing.
void Expander::expandRepeats(const Value& placement, Point parentSize, std::vector<Node>& siblings) {
    if (placement.isList() || placement.isNull()) {
        for (const Value& inner : placement.items()) expandRepeats(inner, parentSize, siblings);
        return;
    }
    const auto each = placement.find("each");
    const auto repeat = placement.find("repeat");
    const std::vector<Value> items = each ? each->items() : std::vector<Value>{};
    const int count = each ? static_cast<int>(items.size()) : repeat ? repeat->integer() : 1;
    for (int i = 0; i < count; ++i) {
        // `i` counts from 1 and is bound first, then `it`, then the `let` names, so each may be
        // used by what follows.
        Value one = each || repeat ? placement.with({{"i", Value::of(i + 1)}}) : placement;
        if (each) one = one.with({{"it", items[i]}});
        if (const auto let = one.find("let")) {
            // Bound one at a time, so that a name may build on those above it.
            for (const std::string& name : let->keys()) one = one.with({{name, one["let"].entry(name)}});
        }
        // Tested after `let`, whose names it may use. A skipped round still counts, so `step`
        // leaves a gap there.
        if (one.has("if") && !one.flag("if")) continue;
        Node node = expand(one, parentSize, siblings);
        if (const auto step = one.find("step")) {
            // Applied outside the node's own placement, so the step is in the parent's units
            // whatever the scale or rotation. With a step of [10, 0] the first copy stays put and
            // the third moves by 20.
            node.placement = Transform::translation(step->point() * static_cast<float>(i)) * node.placement;
        }
        siblings.push_back(std::move(node));
    }
}

// Makes a node in a fixed order: arguments are sorted out, content and placement are made, and
// behaviour, timing and look are read last, since they change or examine the finished content.
Node Expander::expand(const Value& placement, Point parentSize, const std::vector<Node>& siblings) {
    Arguments arguments;
    for (const auto& [key, value] : placement.entries()) {
        if (!isPlacementKey(key.text())) arguments.emplace(key.text(), value);
    }
    Node node{.place = placement.place(), .name = placement.text("name", ""), .id = placement.text("id", "")};
    if (placement.find("area") || placement.find("over")) {
        refuseArguments(arguments, placement, [](const std::string&) { return false; });
        const Rect area = placement.find("area") ? placement["area"].rect() : hotspotOver(placement["over"], siblings);
        // The touch area starts at 0, 0 because the position goes into the placement.
        node.content = {.size = area.size(), .touchArea = {0, 0, area.width, area.height}};
        node.placement = Transform::translation({area.x, area.y});
    } else {
        node.content = contentOf(placement, parentSize, arguments);
        node.placement = placementOf(placement, node.content);
    }
    if (const auto item = placement.find("item")) {
        // Item 7 is called "itm7" unless a name is given. A name given as empty stays empty, and
        // then neither the item number nor the touch area is set.
        if (!placement.has("name")) node.name = "itm" + item->text();
        if (!node.name.empty()) {  // without a name it is only a likeness
            node.item = item->integer();
            node.content.touchArea = node.content.box();
        }
    }
    // A thing made where it lies carries the library's cue to take it, over its whole box or the part of it that is
    // given, and loses it with itself.
    if (const auto made = placement.find("made"); made && (made->isList() || made->truth())) {
        const Rect over = made->isList() ? made->rect() : node.content.box();
        // The size is passed on so that a stretching cue is laid out to cover the area.
        Node cue{.place = placement.place(),
                 .name = "takeMe",
                 .content = symbolContent(placement, "takeMe", {}, over.size())};
        cue.placement = Transform::translation({over.x, over.y});
        cue.passive = true;
        node.content.children.push_back(std::move(cue));
    }
    // Must follow the item's touch area above, so that a `touch` key can still narrow it or take
    // it away.
    readBehaviour(placement, node.content);
    readTiming(placement, node);
    readLook(placement, node);
    return node;
}

void Expander::readLook(const Value& placement, Node& node) const {
    node.alpha = placement.number("alpha", 1);
    node.shade = placement.number("shade", 1);
    if (const auto blend = placement.find("blend")) {
        node.blend = choice<Blend>(*blend, {{"normal", Blend::normal}, {"add", Blend::add}, {"light", Blend::light}});
    }
    // Icons and plain shapes take their finish inside, where it can also give them its colour.
    const bool finishedInside = node.content.drawing && node.content.drawing->variables.contains("finish") &&
                                (placement.find("icon") || placement.find("picture"));
    // Setting it here as well would apply the finish twice, once in the drawing and once on the
    // node.
    if (!finishedInside) node.finish = placement.text("finish", "");
    try {
        // The result is not needed; parsing now reports a wrong finish at the placement that names
        // it.
        finishes_.parse(node.finish);
    } catch (const std::logic_error& error) {
        placement.fail(error.what());
    }
    node.oneSided = placement.flag("oneSided");
    node.passive = placement.flag("mirror") || placement.flag("passive");
    node.solid = placement.flag("solid");
    node.glowing = placement.flag("glowing");
    node.later = placement.flag("later");
    if (const auto rests = placement.find("rests")) {
        for (const Value& frame : rests->items()) node.rests.push_back(frame.integer());
    }
}

// The order of the tests decides when several keys are present: picture, icon, digits, symbol,
// item, view, then place. Pictures, icons, digits and named symbols take arguments; the rest
// refuse them.
Content Expander::contentOf(const Value& placement, Point parentSize, const Arguments& arguments) {
    if (placement.find("picture")) return pictureContent(placement, parentSize, arguments);
    if (placement.find("icon")) return iconContent(placement, arguments);
    if (const auto digits = placement.find("digits")) return digitsContent(*digits, arguments);
    const auto symbol = placement.find("symbol") ? placement.find("symbol") : placement.find("is");
    if (symbol && !symbol->isMap()) return symbolContent(*symbol, symbol->text(), arguments, sizeAskedFor(placement));

    refuseArguments(arguments, placement, [](const std::string&) { return false; });
    // A symbol written as a map is a placement in its own right, expanded on the spot.
    if (symbol) return contentFrom(expand(*symbol, parentSize, {}));
    if (const auto item = placement.find("item")) return expandItem(*item).content;
    if (const auto view = placement.find("view")) {
        // Without a lookup function, or when it finds nothing, the `otherwise` placement stands in
        // for the view.
        const std::optional<Node> found = findView_ ? findView_(view->text()) : std::nullopt;
        return contentFrom(found ? *found : expand(placement["otherwise"], parentSize, {}));
    }
    if (!placement.has("place"))
        placement.fail("a placement needs one of: symbol, picture, icon, item, place, area, over");
    const auto size = placement.find("size");
    // A group without a size of its own is as large as its parent.
    Content group{.size = size ? size->point() : parentSize};
    if (const auto place = placement.find("place")) group.children = expandAll(*place, group.size);
    return group;
}

// Binds the parameters, settles the size and expands the definition like a placement. `user` is
// the value that asked for the symbol and is blamed for a wrong name or argument.
Content Expander::symbolContent(const Value& user, const std::string& name, const Arguments& arguments,
                                std::optional<Point> size) {
    const auto found = sources_.section("symbols").find(name);
    if (found == sources_.section("symbols").end()) user.fail("there is no symbol '" + name + "'");
    Value definition = valueOf(*found->second);

    // A default may use the parameters listed before it.
    const std::vector<std::string> parameters =
        definition.find("takes") ? definition["takes"].keys() : std::vector<std::string>{};
    refuseArguments(arguments, user, [&](const std::string& key) { return std::ranges::count(parameters, key) > 0; });
    for (const std::string& parameter : parameters) {
        const auto given = arguments.find(parameter);
        // Each round adds one name to the definition's scope, which is how the next default can
        // see it.
        definition = definition.with(
            {{parameter, given != arguments.end() ? given->second : definition["takes"].entry(parameter)}});
    }
    const bool stretches = definition.flag("stretches");
    // Only a stretching symbol takes the size asked for. Asked to fill a box 300 wide it is laid
    // out at 300, and placementOf() then finds a scale of 1. Others keep their own size and are
    // scaled afterwards.
    if (!stretches || !size) size = definition.find("size") ? std::optional(definition["size"].point()) : std::nullopt;
    if (!size && definition.has("place")) definition.fail("a symbol with `place` needs a `size`");
    if (size) definition = definition.with({{"w", Value::of(size->x)}, {"h", Value::of(size->y)}});

    // Counts the symbols currently being expanded, so that one which contains itself ends in an
    // error and not in a stack overflow.
    if (++depth_ > 40) user.fail("'" + name + "' holds itself");
    Content content;
    if (stretches) {
        content = {.size = *size, .children = expandAll(definition["place"], *size)};
        // This branch does not pass through expand(), so the definition's behaviour keys have to
        // be read here.
        readBehaviour(definition, content);
    } else {
        content = contentFrom(expand(definition, size.value_or(Point{}), {}));
    }
    --depth_;
    return content;
}

// "hall#door" means the element with the id door in hall.svg; without a # the whole picture is
// used.
Content Expander::pictureContent(const Value& placement, Point parentSize, const Arguments& arguments) {
    const Value picture = placement["picture"];
    const std::string written = picture.text();
    const std::size_t hash = written.find('#');
    const Path& file = sources_.file(written.substr(0, hash) + ".svg", picture);
    DrawingRequest request{.text = platform::readText(file), .file = file, .size = sizeAskedFor(placement)};
    // The parent's size is a fallback for pictures without a viewBox; for others it makes no
    // difference to their measure.
    if (!request.size && parentSize != Point{}) request.size = parentSize;
    if (hash != std::string::npos) request.part = written.substr(hash + 1);
    for (const auto& [name, value] : arguments) {
        // An argument without a value is held back, so that the default written in the picture
        // applies.
        if (!value.isNull() && name != "code") request.variables[name] = escapedForXml(value.text());
    }
    if (const auto finish = placement.find("finish")) request.variables["finish"] = finish->text();
    try {
        Content content = drawingContent(request);
        // Comes after the drawing is made, since its list of variables is what tells which
        // arguments are known.
        refuseArguments(arguments, placement,
                        [&](const std::string& name) { return content.drawing->variables.contains(name); });
        return content;
    } catch (const SourceError& error) {
        // A fault that lies in some other file already names its place and is passed on unchanged.
        if (!std::string_view(error.what()).starts_with(request.file)) throw;
        placement.fail(error.what());  // the fault may lie in what was passed, so both places are given
    }
}

Content Expander::iconContent(const Value& placement, const Arguments& arguments) {
    refuseArguments(arguments, placement, [](const std::string& name) { return name == "colour"; });
    const std::string& place = placement.place();
    const std::size_t colon = place.rfind(':');
    // The leading lines make a fault in the icon's name or finish point at the placement's own line.
    const std::string lines(std::max(std::atoi(place.c_str() + colon + 1) - 1, 0), '\n');
    return drawingContent({
        .text =
            lines +
            R"svg(<svg viewBox="0 0 100 100"><use href="icon:var(--icon)" class="var(--finish)" fill="var(--colour)"/></svg>)svg",
        .file = place.substr(0, colon),
        .variables = {{"icon", placement["icon"].text()},
                      {"finish", placement.text("finish", "")},
                      {"colour", placement.text("colour", "")}},
    });
}

// Expands the symbol ten times, so that digits[n] shows n. The symbol must list `digit` among its
// parameters, or symbolContent() refuses it. The field takes its size from the 0.
Content Expander::digitsContent(const Value& symbol, Arguments arguments) {
    Content field;
    for (int digit = 0; digit <= 9; ++digit) {
        arguments.insert_or_assign("digit", Value::of(digit));
        field.digits.push_back(
            {.place = symbol.place(), .content = symbolContent(symbol, symbol.text(), arguments, std::nullopt)});
    }
    field.size = field.digits.front().content.size;
    return field;
}

Content Expander::drawingContent(const DrawingRequest& request) {
    const Point size = request.size.value_or(Point{});
    // The key holds everything in the request except the text, so equal requests share one
    // drawing. The size is part of it because a picture without a viewBox takes its measure from
    // there.
    std::string key = fmt::format("{}#{} {} {}", request.file, request.part, size.x, size.y);
    for (const auto& [name, value] : request.variables) key += fmt::format(" {}={}", name, value);
    auto& drawing = drawings_[key];
    // If preparing throws, the entry stays null and the next request tries again. Shared ownership
    // lets nodes outlive this expander, as the still of another module's view does.
    if (!drawing) drawing = std::make_shared<const Drawing>(prepareDrawing(request, icons_, finishes_));
    return {.size = drawing->size, .drawing = drawing};
}

}  // namespace bake
