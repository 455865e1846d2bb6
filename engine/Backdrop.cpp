#include "engine/Backdrop.h"

#include <charconv>
#include <functional>

namespace engine {
namespace {

using platform::Clip;

/// The named clips inside a thing, at any depth.
std::vector<Clip*> namedInside(const Clip& thing) {
    std::vector<Clip*> found;
    const std::function<void(const Clip&)> collect = [&](const Clip& clip) {
        for (const auto& child : clip.children()) {
            if (!child->name().empty()) found.push_back(child.get());
            collect(*child);
        }
    };
    collect(thing);
    return found;
}

/// Which frame of its stand-in shows a thing or a part that stands on this frame. The stand-in's looks, one to a
/// frame, are named after the frames on which it can rest, in order; the last of them up to this frame is the one.
int lookFor(const Clip& standIn, int frame) {
    int chosen = 1;
    int look = 0;
    for (const auto& child : standIn.children()) {
        const std::string& name = child->name();
        if (!name.starts_with('@')) continue;
        ++look;
        int rest = 0;
        std::from_chars(name.data() + 1, name.data() + name.size(), rest);
        if (rest <= frame) chosen = look;
    }
    return chosen;
}

}  // namespace

void Backdrop::remember(const platform::Clip& view) {
    for (const auto& thing : view.children()) {
        if (thing->name().empty()) continue;
        Thing& kept = things_["~" + thing->name()] = {{thing->isVisible(), thing->currentFrame()}, {}};
        for (const Clip* part : namedInside(*thing)) {
            kept.parts.emplace("~" + part->name(), Look{part->isVisible(), part->currentFrame()});
        }
    }
}

void Backdrop::dress(const platform::Clip& view) const {
    for (const auto& standIn : view.children()) {
        const auto kept = things_.find(standIn->name());
        if (kept == things_.end()) continue;
        const Thing& thing = kept->second;
        standIn->setVisible(thing.look.visible);
        standIn->gotoAndStop(lookFor(*standIn, thing.look.frame));
        for (Clip* part : namedInside(*standIn)) {
            const auto look = thing.parts.find(part->name());
            if (look == thing.parts.end()) continue;
            part->setVisible(look->second.visible);
            part->gotoAndStop(lookFor(*part, look->second.frame));
        }
    }
}

}  // namespace engine
