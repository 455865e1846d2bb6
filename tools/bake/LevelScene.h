// Builds a level's module from its `views` and `items`: the level root, the room with one frame for each view,
// the close-ups that look nearer at a main view, the light, the inventory and the controls.
#pragma once

#include "tools/bake/Expander.h"

namespace bake {

class LevelScene {
public:
    explicit LevelScene(Expander& expander) : expander_(expander) {}

    Content levelRoot();
    /// A main view as it first looks, down to the inventory bar.
    Node stillOf(const std::string& view);

private:
    Value viewNamed(const std::string& name, const std::string& place) const;
    Node view(const std::string& name);
    std::vector<Node> nearerLook(const Value& view, std::vector<Node>& light);
    std::vector<Node> listOf(const Value& view, std::string_view key);
    std::vector<Node> inventory();

    Expander& expander_;
};

}  // namespace bake
