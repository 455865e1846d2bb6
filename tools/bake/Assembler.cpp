/*
 * Walks a content tree from the top and turns it into a flat list of symbols and the sprite jobs
 * that they need. `addSymbol` makes one symbol; `addLayers` splits its children into runs of still
 * things, which `stillSymbol` merges into one picture, and live ones, for which `liveLayer` calls
 * `addSymbol` again. A child is therefore numbered before the symbol that refers to it. Equal
 * symbols and equal sprites share a number, and as both lists only grow, a number given out stays
 * valid.
 */
#include "tools/bake/Assembler.h"

#include <algorithm>

namespace bake {
namespace {

using platform::Blend;
using platform::Layer;
using platform::Symbol;

/// What a clip's content inherits from where it stands.
struct Setting {
    Transform toClip;  ///< from the content's units to stage units about the clip's position
    int frames = 1;    ///< of the timeline that it follows, if it has none of its own
    // Set for views alone, to the stage's area; a live clip inside a view starts again without it.
    Rect limit;
    bool passive = false;
    bool isView = false;
};

float areaOf(const Rect& box) {
    return box.width * box.height;
}

/// Rounds away the dust of matrix arithmetic, so that equal things get equal fingerprints.
Transform tidied(Transform transform) {
    const float w = transform.m[8];
    for (std::size_t i = 0; i < transform.m.size(); ++i) {
        // The offsets, entries 2 and 5, are kept to a sixteenth of a unit, so 10.03 becomes 10;
        // the scale and turn entries and the perspective row need finer steps. Adding zero turns a
        // negative zero into a plain one.
        const float steps = i == 2 || i == 5 ? 16 : i < 6 ? 16384 : 1e9F;
        transform.m[i] = std::round(transform.m[i] / w * steps) / steps + 0.F;
    }
    return transform;
}

class Assembler {
public:
    explicit Assembler(const Painter& painter) : painter_(painter) {}

    // The setting is taken by value because its frame count is changed here and then handed to the
    // layers. The symbol may arrive with its blend and flags already filled in.
    int addSymbol(const Content& content, Setting setting, Symbol symbol = {}) {
        // Content without a length of its own takes on its parent's timeline only if a child needs
        // it. Under a parent of 11 frames it then has 11 too, and otherwise 1.
        const bool follows = content.length == 0 && std::ranges::any_of(content.children, &Node::followsTime);
        if (content.length > 0) setting.frames = content.length;
        symbol.frames = content.length > 0 || follows ? setting.frames : 1;
        symbol.playback = follows ? platform::Playback::follow : content.playback;
        symbol.labels = content.labels;
        symbol.touchArea = setting.toClip(content.touchArea);
        symbol.button = content.button;
        symbol.clues = content.clues;
        if (content.clipped) symbol.window = setting.toClip(content.box());

        if (content.drawing) {
            symbol.picture = addSprite(
                {{.place = content.drawing->place, .content = {.size = content.size, .drawing = content.drawing}},
                 setting.toClip,
                 setting.limit,
                 !setting.passive});
        }
        for (const Node& digit : content.digits) symbol.digits.push_back(addSprite({digit, setting.toClip, {}, false}));
        if (!content.digits.empty()) symbol.digitWidth = std::round(setting.toClip(content.box()).width);
        addLayers(content, setting, symbol);
        return add(std::move(symbol));
    }

    Assembly assembly;

private:
    int add(Symbol symbol) {
        // Symbols are compared whole, so two clips that came out alike share one entry.
        const auto twin = std::ranges::find(assembly.symbols, symbol);
        if (twin != assembly.symbols.end()) return static_cast<int>(twin - assembly.symbols.begin());
        assembly.symbols.push_back(std::move(symbol));
        return static_cast<int>(assembly.symbols.size()) - 1;
    }

    int addSprite(SpriteJob job) {
        // The rounding must come before the fingerprint, or tiny differences would give equal
        // pictures separate sprites.
        job.toStage = tidied(job.toStage);
        // The number offered is the place that the job would take. If the fingerprint is known,
        // the old number stands and the job is dropped.
        const auto [known, isNew] = spriteNumbers_.emplace(fingerprintOf(job), assembly.sprites.size());
        if (isNew) assembly.sprites.push_back(std::move(job));
        return known->second;
    }

    void addLayers(const Content& content, const Setting& setting, Symbol& symbol) {
        for (auto child = content.children.begin(); child != content.children.end();) {
            if (child->isLive()) {
                // A live child that begins after the last frame would never be seen, so it gets no
                // layer.
                if (child->first <= setting.frames)
                    symbol.layers.push_back(liveLayer(*child, setting, !content.labels.empty()));
                ++child;
                continue;
            }
            const auto end = endOfRun(child, content.children.end());
            // Still things need a single pose, which holds through all of the symbol's frames.
            symbol.layers.push_back(
                {.symbol = stillSymbol({child, end}, setting), .last = symbol.frames, .poses = {{}}});
            child = end;
        }
    }

    /// Still things are merged while they are alike, and as long as that does not make a large, mostly empty picture.
    template <class Iterator>
    Iterator endOfRun(Iterator first, Iterator limit) const {
        Rect box = painter_.reachOf(*first);
        float filled = areaOf(box);
        // Added light can be worked into a picture only where what lies beneath it is known, which
        // a backdrop that fills the stage ensures.
        const bool backdrop = first->box() == platform::stageArea && first->blend == Blend::normal;
        // A run holds at least its first thing, so the caller always moves on.
        Iterator end = first + 1;
        for (; end != limit && !end->isLive() && first->blend == Blend::normal; ++end) {
            const bool blends = end->blend == Blend::light || (end->blend == Blend::add && !backdrop);
            if (blends || end->density != first->density || end->solid != first->solid ||
                end->passive != first->passive)
                break;
            const Rect reach = painter_.reachOf(*end);
            box = box.united(reach);
            filled += areaOf(reach);
            // Two boxes of 100 by 100 with a gap of 100 span 30,000 against 1.6 * 20,000 = 32,000
            // and are merged; with a gap of 140 they span 34,000 and are not. The thing that did
            // not fit begins the next run.
            if (areaOf(box) > 1.6F * filled) break;
        }
        return end;
    }

    int stillSymbol(std::vector<Node> run, const Setting& setting) {
        // The blend moves from the thing to the symbol, to be applied when the game draws it. Only
        // a run of one can have a blend other than normal.
        Symbol symbol{.blend = std::exchange(run.front().blend, Blend::normal)};
        // In a view, still things take touches only if they are solid; elsewhere being neither
        // passive nor blended is enough.
        const bool touchable = !setting.passive && !run.front().passive && symbol.blend == Blend::normal &&
                               (!setting.isView || run.front().solid);
        // Read before the run is moved away. One value serves all, since a run ends where the
        // density changes.
        const float density = run.front().density;
        Node group = groupOf(std::move(run), {1, 1});
        group.density = density;
        symbol.picture = addSprite({std::move(group), setting.toClip, setting.limit, touchable});
        return add(std::move(symbol));
    }

    Layer liveLayer(const Node& node, const Setting& parent, bool onScreens) {
        if (!node.placement.isAffine()) throw SourceError(node.place, "only still things can be laid in a quad");
        if (node.keys.lastFrame() > parent.frames)
            throw SourceError(node.place, "it has a key after its timeline's last frame");
        // The clip stands on whole units, so that its pictures fall on whole pixels.
        const Point exact = parent.toClip(node.origin());
        const Point position{std::round(exact.x), std::round(exact.y)};
        // Shifts by the exact origin, not the rounded one, so the content sits at the clip's own
        // zero. An origin of 100.4 thus puts the clip at 100 with no fraction left in its picture.
        const Transform toClip = Transform::translation(Point{} - exact) * parent.toClip;
        Setting setting{.toClip = toClip * node.placement,
                        .frames = parent.frames,
                        .passive = parent.passive || node.passive,
                        .isView = onScreens && node.name.empty()};
        if (setting.isView) setting.limit = setting.toClip(platform::stageArea);

        Layer layer{.name = node.name, .first = node.first, .last = std::min(node.last, parent.frames)};
        layer.symbol = addSymbol(finished(node), setting,
                                 {.blend = node.blend, .passive = node.passive, .oneSided = node.oneSided});
        // Screens create and discard their clips. Elsewhere a clip with a name lasts, for the rules hold on to it.
        const bool lasts = !onScreens && node.hasNames();
        // A lasting clip gets poses for the whole timeline. If it is due on frames 3 to 5 of 11,
        // it has all 11 and `present` is true on those three.
        if (lasts) std::tie(layer.first, layer.last) = std::pair{1, parent.frames};
        for (int frame = layer.first; frame <= layer.last; ++frame) {
            const Stance stance = node.keys.at(frame);
            // The motion is given in the parent's units; going back through the inverse and out
            // again expresses it in stage units about the clip.
            const Transform motion = tidied(toClip * node.motionAt(frame) * toClip.inverse());
            // The offset goes into the position and is taken out of the shape, so it is not
            // applied twice.
            layer.poses.push_back({.position = position + motion.offset(),
                                   .shape = Transform::translation(Point{} - motion.offset()) * motion,
                                   .alpha = std::clamp(node.alpha * stance.alpha, 0.F, 1.F),
                                   .shade = node.shade * stance.brightness(),
                                   .present = frame >= node.first && frame <= node.last});
        }
        while (layer.poses.size() > 1 && layer.poses.back() == layer.poses.end()[-2]) layer.poses.pop_back();
        // Equal poses at the end have been dropped, so a clip that never moves keeps just one; the
        // last pose left stands for the remaining frames.
        return layer;
    }

    /// A finish is worked into pixels, so it goes on the still things inside the clip.
    static Content finished(const Node& node) {
        Content content = node.content;
        if (node.finish.empty()) return content;
        if (std::ranges::any_of(content.children, &Node::isLive)) {
            throw SourceError(node.place, "a finish cannot go on a group with moving or named things in it");
        }
        // The drawing and children move into an inner node that carries the finish. That node is
        // still, so it is baked as a picture, while labels, touch area and the rest stay with the
        // outer content.
        Node inner{
            .place = node.place,
            .content = {content.size, std::exchange(content.drawing, nullptr), std::exchange(content.children, {})},
            .finish = node.finish};
        content.children = {std::move(inner)};
        return content;
    }

    const Painter& painter_;
    // From a job's fingerprint to its place in the assembly's sprites.
    std::map<std::string, int> spriteNumbers_;
};

}  // namespace

Assembly assemble(const Content& top, const Painter& painter) {
    Assembler assembler(painter);
    assembler.addSymbol(top, {});
    return std::move(assembler.assembly);
}

}  // namespace bake
