#include "engine/Backdrop.h"

namespace engine {

void Backdrop::remember(const platform::Clip& view) {
    for (const auto& thing : view.children()) {
        if (thing->name().empty()) continue;
        looks_["~" + thing->name()] = {thing->isVisible(), thing->currentFrame() == thing->totalFrames()};
    }
}

void Backdrop::dress(const platform::Clip& view) const {
    for (const auto& standIn : view.children()) {
        const auto look = looks_.find(standIn->name());
        if (look == looks_.end()) continue;
        standIn->setVisible(look->second.visible);
        standIn->gotoAndStop(look->second.finished ? 2 : 1);
    }
}

}  // namespace engine
