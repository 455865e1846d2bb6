#include "tools/bake/LevelScene.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>

namespace bake {
namespace {

using platform::stageArea;

constexpr Rect roomArea{0, 0, 800, 412};       // the stage above the inventory bar
constexpr Rect closeUpArea{90, 22, 620, 368};  // clear of the controls
constexpr float largestZoom = 4;
constexpr int startFrame = 6;
constexpr int goverFrame = 11;

/// The nodes as a still picture of that frame, without what the player may take or has yet to bring.
std::vector<Node> stillsOf(const std::vector<Node>& nodes, int frame = 1, bool fromBehind = false) {
    std::vector<Node> stills;
    for (const Node& node : nodes) {
        const Transform motion = node.motionAt(frame);
        const bool turnedAway = fromBehind != (motion.determinant() < 0);
        if (node.item != 0 || node.later || frame < node.first || frame > node.last) continue;
        if (node.oneSided && turnedAway) continue;
        const Stance stance = node.keys.at(frame);
        Node still{
            .place = node.place,
            .content = {.size = node.content.size,
                        .drawing = node.content.drawing,
                        .children = stillsOf(node.content.children, node.content.length > 0 ? 1 : frame, turnedAway),
                        .clipped = node.content.clipped},
            .placement = motion * node.placement,
            .alpha = node.alpha * stance.alpha,
            .shade = node.shade * stance.brightness(),
            .finish = node.finish,
            .blend = node.blend};
        if (still.alpha > 0 && (still.content.drawing || !still.content.children.empty()))
            stills.push_back(std::move(still));
    }
    return stills;
}

/// One of a view's own things as it stands on a frame of its own timeline; nothing, if it draws nothing there.
std::vector<Node> stillOfThing(Node thing, int frame) {
    thing.item = 0;
    thing.later = false;
    thing.content.length = 0;
    return stillsOf({thing}, frame);
}

/// A named thing inside one of a view's things that the rules show, hide or turn: what a socket holds, a dial, a part
/// that goes from one look to another. The backdrop keeps it apart, so that the room can set it as in the main view.
bool isPart(const Node& node) {
    // A dial or a token stands on its first face unless the art says where else it may rest.
    const bool touched = node.content.button || !node.content.touchArea.empty();
    const bool turns = node.content.length >= 2 && (!touched || !node.rests.empty());
    return !node.name.empty() && node.item == 0 && (node.later || turns);
}

/// The frames on which the rules may leave a thing or a part: its first, its last and those that the art names, such
/// as the faces of an open lock's code.
std::set<int> restsOf(const Node& node) {
    std::set<int> rests(node.rests.begin(), node.rests.end());
    rests.insert({1, std::max(node.content.length, 1)});
    return rests;
}

/// A stand-in with one look for each of these frames, named after it ("@20") so that the room can tell which to show.
Node standInWith(const std::string& name, const std::set<int>& frames, const std::function<Node(int)>& lookOn) {
    Node standIn = groupOf({}, stageArea.size());
    standIn.name = "~" + name;
    standIn.passive = true;
    for (const int frame : frames) {
        Node& look = standIn.content.children.emplace_back(lookOn(frame));
        look.name = "@" + std::to_string(frame);
        look.first = look.last = static_cast<int>(standIn.content.children.size());
    }
    standIn.content.length = static_cast<int>(frames.size());
    return standIn;
}

/// The thing without its parts. The parts of a part go with it.
Node withoutParts(Node thing) {
    std::erase_if(thing.content.children, isPart);
    for (Node& child : thing.content.children) child = withoutParts(std::move(child));
    return thing;
}

/// The paths to the thing's parts, each a list of child indices.
void findParts(const Node& thing, std::vector<std::size_t>& path, std::vector<std::vector<std::size_t>>& found) {
    for (std::size_t i = 0; i < thing.content.children.size(); ++i) {
        path.push_back(i);
        const Node& child = thing.content.children[i];
        isPart(child) ? found.push_back(path) : findParts(child, path, found);
        path.pop_back();
    }
}

/// Only the part at the end of the path, in its place in the thing, as it stands on frame `own` of its own timeline.
Node onlyPart(Node thing, std::span<const std::size_t> path, int own) {
    Node kept = std::move(thing.content.children[path.front()]);
    thing.content.drawing = nullptr;
    thing.content.digits.clear();
    if (path.size() > 1) {
        kept = onlyPart(std::move(kept), path.subspan(1), own);
    } else {
        kept.later = false;
        if (kept.content.length > 0) {
            kept.content.children = stillsOf(kept.content.children, own);
            kept.content.length = 0;
        }
    }
    thing.content.children = {std::move(kept)};
    return thing;
}

/// Paints stills as a backdrop paints them: softly, through the close-up's camera.
using Softening = std::function<Node(std::vector<Node>)>;

/// A part as it lies in its thing on the thing's frame `frame`. One that the rules show later has nothing, "@0", first.
Node partStandIn(const Node& thing, const std::vector<std::size_t>& where, int frame, const Softening& soften) {
    const Node* part = &thing;
    for (const std::size_t i : where) part = &part->content.children[i];
    std::set<int> looks = restsOf(*part);
    if (part->later) looks.insert(0);
    return standInWith(part->name, looks, [&](int own) {
        const std::vector<Node> still =
            own == 0 ? std::vector<Node>{} : stillOfThing(onlyPart(thing, where, own), frame);
        return still.empty() ? groupOf({}, stageArea.size()) : soften(still);
    });
}

/// What stands in a backdrop for one of the main view's named things, parts and all.
Node standInOf(const Node& thing, const Softening& soften) {
    std::vector<std::vector<std::size_t>> parts;
    std::vector<std::size_t> path;
    findParts(thing, path, parts);
    const Node bare = withoutParts(thing);
    const auto lookOn = [&](int frame) {
        std::vector<Node> look{soften(stillOfThing(bare, frame))};
        for (const auto& where : parts) look.push_back(partStandIn(thing, where, frame, soften));
        return groupOf(std::move(look), stageArea.size());
    };
    if (thing.content.length >= 2) return standInWith(thing.name, restsOf(thing), lookOn);
    Node standIn = lookOn(1);
    standIn.name = "~" + thing.name;
    standIn.passive = true;
    return standIn;
}

Transform cameraOf(const Value& view, const Rect& subject) {
    if (subject.empty() && !view.find("centre")) view.fail("a close-up needs `on`, or a `centre` and a `zoom`");
    const float fitting =
        std::min({closeUpArea.width / subject.width, closeUpArea.height / subject.height, largestZoom});
    const float zoom = std::max(view.number("zoom", fitting), 1.F);
    const Point centre = view.find("centre") ? view["centre"].point() : subject.centre();
    // The camera never looks past the edge of the main view.
    const Point shift = closeUpArea.centre() - centre * zoom;
    return Transform::translation({std::clamp(shift.x, roomArea.width - stageArea.width * zoom, 0.F),
                                   std::clamp(shift.y, roomArea.height - stageArea.height * zoom, 0.F)}) *
           Transform::scaling(zoom);
}

/// Seen through a camera, a node is still one of the view's own, with its keys in the main view's units.
Node through(const Transform& camera, Node node) {
    if (!node.keys.isStill())
        throw SourceError(node.place, "a view has one frame, so nothing in it can have keys of its own");
    if (node.pivot) node.pivot = camera(*node.pivot);
    node.placement = camera * node.motionAt(1) * node.placement;
    node.keys = {};
    return node;
}

Node filling(std::vector<Node> nodes) {
    Node group = groupOf(std::move(nodes), stageArea.size());
    group.content.clipped = true;
    return group;
}

/// What lies behind a close-up's subject. Things that the rules can change are kept apart, as stand-ins that the room
/// sets to match the main view, and so is any scenery that stands in front of one.
std::vector<Node> backdropOf(const std::vector<Node>& scenery, const Transform& camera, float blur, Node ground) {
    const auto softened = [&](Node group, float density) {
        if (blur > 0) group.finish = "blur-" + std::to_string(blur);
        if (blur > 0) group.density = density;
        return group;
    };
    const auto framed = [&](std::vector<Node> stills) {
        return through(camera, groupOf(std::move(stills), stageArea.size()));
    };
    const auto apart = [&](std::vector<Node> stills) { return softened(filling({framed(std::move(stills))}), 0.5F); };

    std::vector<Node> merged;
    std::vector<Node> layers(1);
    std::vector<Rect> covered;
    for (const Node& thing : scenery) {
        const std::vector<Node> first = thing.name.empty() ? stillsOf({thing}) : stillOfThing(thing, 1);
        Rect box = camera(groupOf(first, {}).content.extent());
        // A thing of the rules is in view if it is on any frame that it can rest on, as a door that swings into it.
        if (!thing.name.empty()) {
            for (const int frame : restsOf(thing))
                box = box.united(camera(groupOf(stillOfThing(thing, frame), {}).content.extent()));
        }
        if (first.empty() || !box.grown(40).overlaps(roomArea)) continue;
        if (thing.name.empty() &&
            std::ranges::none_of(covered, [&](const Rect& other) { return other.overlaps(box); })) {
            merged.push_back(first.front());
            continue;
        }
        covered.push_back(box);
        layers.push_back(standInOf(thing, apart));
    }
    layers.front() = softened(filling({std::move(ground), framed(std::move(merged))}), 1);
    return layers;
}

Node placedAt(Node node, Point centre, float scale) {
    node.placement = Transform::translation(centre - node.content.size * (scale / 2)) * Transform::scaling(scale);
    return node;
}

}  // namespace

Content LevelScene::levelRoot() {
    Node room = groupOf({}, stageArea.size());
    room.name = "room";
    room.pivot = Point{};
    room.first = startFrame;
    room.content.length = 1;  // the initialisation's frame
    for (const auto& [name, document] : expander_.sources().section("views")) {
        Node& shown = room.content.children.emplace_back(view(name));
        shown.first = shown.last = room.content.labels[name] = ++room.content.length;
    }
    std::ranges::move(inventory(), std::back_inserter(room.content.children));
    return {.size = stageArea.size(),
            .children = {room},
            .length = goverFrame,
            .labels = {{"start", startFrame}, {"gover", goverFrame}}};
}

Node LevelScene::stillOf(const std::string& name) {
    Node still = filling(stillsOf(view(name).content.children));
    still.content.size = roomArea.size();
    return still;
}

Value LevelScene::viewNamed(const std::string& name, const std::string& place) const {
    const auto& views = expander_.sources().section("views");
    if (!views.contains(name)) throw SourceError(place, "there is no view '" + name + "'");
    return expander_.valueOf(*views.at(name));
}

std::vector<Node> LevelScene::listOf(const Value& view, std::string_view key) {
    const auto list = view.find(key);
    return list ? expander_.expandAll(*list, stageArea.size()) : std::vector<Node>{};
}

Node LevelScene::view(const std::string& name) {
    const std::string place = expander_.sources().assets();
    expander_.setNear(viewNamed(name, place).has("near"));
    const Value view = viewNamed(name, place);
    view.allowOnly({"place", "light", "near", "on", "without", "centre", "zoom", "blur", "under"});

    std::vector<Node> light;
    std::vector<Node> nodes =
        view.has("near") ? nearerLook(view, light) : std::vector{expander_.expandSymbol("darkness")};
    std::ranges::move(listOf(view, "place"), std::back_inserter(nodes));
    std::ranges::move(listOf(view, "light"), std::back_inserter(light));
    if (!light.empty()) {
        light.insert(light.begin(), expander_.expandSymbol("evenLight"));
        Node lamp = filling(std::move(light));
        lamp.blend = platform::Blend::light;
        lamp.density = view.has("near") ? 0.25F : 0.5F;
        nodes.insert(std::stable_partition(nodes.begin(), nodes.end(), std::not_fn(&Node::glowing)), std::move(lamp));
    }
    Node result = groupOf(std::move(nodes), stageArea.size());
    result.place = view.place();
    result.pivot = Point{};
    result.content.length = 1;
    return result;
}

// The subject is seen from near by. The backdrop is the main view as it stands, so that nothing in it tells more than
// the main view does.
std::vector<Node> LevelScene::nearerLook(const Value& view, std::vector<Node>& light) {
    expander_.setNear(false);
    const Value main = viewNamed(view["near"].text(), view.place());
    std::vector<Node> scenery = listOf(main, "place");
    expander_.setNear(true);
    std::vector<Node> nearScenery = listOf(viewNamed(view["near"].text(), view.place()), "place");
    const auto take = [&](const Value& name) {
        const auto at = scenery.begin() + (&nodeCalled(name, scenery) - scenery.data());
        scenery.erase(at);
        return nodeCalled(name, nearScenery);
    };

    std::vector<Node> subjects;
    Rect subjectBox;
    for (const Value& entry : view.find("on") ? view["on"].items() : std::vector<Value>{}) {
        const bool renamed = entry.isMap() && entry.entries().size() == 1;
        Node subject = take(renamed ? entry.entries().front().first : entry);
        if (subject.item != 0) subject.name = "itm" + std::to_string(subject.item);
        if (renamed) subject.name = entry.text(entry.keys().front(), "");
        subject.passive = false;
        subjectBox = subjectBox.united(subject.box());
        subjects.push_back(std::move(subject));
    }
    for (const Value& name : view.find("without") ? view["without"].items() : std::vector<Value>{}) take(name);

    const Transform camera = cameraOf(view, subjectBox);
    light = {through(camera, groupOf(listOf(main, "light"), stageArea.size())), expander_.expandSymbol("closeUpLight")};

    std::vector<Node> nodes =
        backdropOf(scenery, camera, view.number("blur", 1.6F), expander_.expandSymbol("darkness"));
    std::ranges::move(listOf(view, "under"), std::back_inserter(nodes));
    for (Node& subject : subjects) nodes.push_back(through(camera, std::move(subject)));
    return nodes;
}

std::vector<Node> LevelScene::inventory() {
    expander_.setNear(true);
    const auto& items = expander_.sources().section("items");
    int cells = 12;
    for (const auto& [number, document] : items) {
        cells = std::max(cells, static_cast<int>(expander_.valueOf(*document).number("cell", 0)));
    }
    const float pitch = (stageArea.width - (cells > 12 ? 2 : 20)) / static_cast<float>(cells);
    const float side = std::min(pitch, 60.F);
    std::vector<Node> nodes =
        expander_.expandSymbol("inventoryBar", {{"cells", Value::of(cells)}, {"pitch", Value::of(pitch)}})
            .content.children;
    std::ranges::move(expander_.expandSymbol("roomControls").content.children, std::back_inserter(nodes));

    std::map<std::string, Node> counters;
    for (const auto& [number, document] : items) {
        const Value item = expander_.valueOf(*document);
        item.allowOnly({"look", "cell", "count"});
        if (!item.find("cell")) continue;  // it goes into another item's slot
        const Point centre{
            std::round(stageArea.centre().x + (item["cell"].number() - static_cast<float>(cells + 1) / 2) * pitch),
            (roomArea.bottom() + stageArea.bottom()) / 2 + 2};
        Node slot = groupOf(
            {placedAt(expander_.expandItem(Value::of(std::stoi(number))), {side / 2, side / 2}, (side - 8) / 100)},
            {side, side});
        slot.content.children.push_back(placedAt(expander_.expandSymbol("slotViewMark"), {11, side - 11}, 1));
        slot.content.children.back().name = "slotViewMark";
        slot.name = "side" + number;
        slot.content.touchArea = slot.content.box().grown(-0.5F);
        nodes.push_back(placedAt(std::move(slot), centre, 1));
        if (const auto field = item.find("count")) {
            Node count = placedAt(expander_.expandSymbol("itemCount"), centre + Point{side / 2 - 11, 17}, 1);
            count.name = field->text();
            count.passive = true;
            counters[count.name] = count;
        }
    }
    for (auto& [name, count] : counters) nodes.push_back(std::move(count));
    std::ranges::move(expander_.expandSymbol("pauseCover").content.children, std::back_inserter(nodes));
    return nodes;
}

}  // namespace bake
