/*
 * Walks the tree of clips and writes it out flat, a clip's own pictures before those of its
 * children, so that later sprites lie on top. Transform, paint and window are passed down by
 * value, each clip adding its share, so siblings do not affect one another. The second half
 * compares two such lists and returns the box to be drawn again.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float pressedShade = 0.78F;
constexpr float hoverShade = 1.18F;

class Lister {
public:
    explicit Lister(const Pointer& pointer) : pointer_(pointer), hovered_(pointer.targetAt(pointer.position())) {}

    /// `sprite` carries what the clip inherits from its parents.
    void add(const Clip& clip, Sprite sprite) {
        if (!clip.isVisible()) return;
        const Symbol& symbol = clip.symbol();
        sprite.transform = sprite.transform * clip.toParent();
        sprite.paint.alpha *= clip.pose().alpha;
        sprite.paint.shade *= clip.pose().shade * feedback(clip);
        // A normal blend keeps the inherited one, so the parts of a glowing light need not repeat
        // it.
        if (symbol.blend != Blend::normal) sprite.paint.blend = symbol.blend;
        if (!symbol.window.empty()) sprite.window = sprite.window.intersection(sprite.transform(symbol.window));
        // A negative determinant means that the clip is seen from behind. Returning here leaves
        // out its children as well.
        if (sprite.paint.alpha <= 0 || (symbol.oneSided && sprite.transform.determinant() < 0)) return;

        // The halo goes in first, so that it lies beneath the whole clip, children included.
        if (clip.glow()) {
            Sprite halo = sprite;
            halo.halo = clip.glow();
            addContents(clip, halo);
        }
        addContents(clip, sprite);
    }

    DisplayList list;

private:
    float feedback(const Clip& clip) const {
        if (!clip.symbol().button) return 1;
        // While the pointer is down, hovering has no effect.
        if (pointer_.isDown()) return clip.contains(pointer_.pressed()) ? pressedShade : 1;
        return clip.contains(&hovered_) ? hoverShade : 1;
    }

    void addContents(const Clip& clip, const Sprite& sprite) {
        if (clip.symbol().picture != noIndex) addPicture(clip, clip.symbol().picture, sprite);
        if (!clip.symbol().digits.empty()) addDigits(clip, sprite);
        for (const auto& child : clip.children()) add(*child, sprite);
    }

    /// The digits stand centred on the field's position.
    void addDigits(const Clip& field, const Sprite& sprite) {
        const float width = field.symbol().digitWidth;
        // Three digits of width 10 stand at -10, 0 and 10. Other characters take up room but add
        // no picture.
        float x = -width * static_cast<float>(field.text().size() - 1) / 2;
        for (const char digit : field.text()) {
            Sprite glyph = sprite;
            glyph.transform = sprite.transform * Transform::translation({x, 0});
            if (digit >= '0' && digit <= '9') addPicture(field, field.symbol().digits[digit - '0'], glyph);
            x += width;
        }
    }

    void addPicture(const Clip& clip, int index, Sprite sprite) {
        // This pointer leads to the picture but shares ownership of the module, which therefore
        // lives as long as the sprite.
        sprite.picture = {clip.module(), &clip.module()->pictures[index]};
        if (!sprite.boxOnStage().empty()) list.push_back(std::move(sprite));
    }

    const Pointer& pointer_;
    const Clip& hovered_;
};

}  // namespace

DisplayList displayListOf(const Stage& stage) {
    Lister lister(stage.pointer());
    lister.add(stage.root(), {.window = stageArea});
    return std::move(lister.list);
}

Rect difference(const DisplayList& before, const DisplayList& after) {
    // Sprites are paired off in order; whatever finds no partner has come, gone or changed.
    Rect changed;
    const auto note = [&](const Sprite& sprite) { changed = changed.united(sprite.boxOnStage().grown(1)); };
    auto unpaired = before.begin();
    for (const Sprite& sprite : after) {
        // The search only goes forward, so a change of order counts too: from A B to B A, B finds
        // its partner and A is noted.
        const auto partner = std::find(unpaired, before.end(), sprite);
        if (partner == before.end()) {
            note(sprite);
        } else {
            std::for_each(unpaired, partner, note);
            unpaired = partner + 1;
        }
    }
    std::for_each(unpaired, before.end(), note);
    return changed.intersection(stageArea);
}

}  // namespace platform
