/*
 * Loads the icon set from a JSON file and finds its drawings by full name, or their names by a
 * word.
 */
#include "tools/bake/Icons.h"

#include <nlohmann/json.hpp>

namespace bake {

Icons::Icons(const Path& file) {
    constexpr std::string_view ownFill = R"( fill="currentColor")";
    const auto set = nlohmann::json::parse(platform::readText(file));
    for (const auto& [name, icon] : set.at("icons").items()) {
        std::string body = icon.at("body");
        // A fill of its own would override the one that the icon should take from the element
        // around it.
        for (std::size_t at = 0; (at = body.find(ownFill, at)) != std::string::npos;) body.erase(at, ownFill.size());
        bodies_.emplace(name, std::move(body));
    }
}

const std::string* Icons::find(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found != bodies_.end() ? &found->second : nullptr;
}

std::vector<std::string> Icons::namesWith(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : bodies_) {
        // The added dashes let only whole words match: "sword" is found in "broad-sword" but not
        // in "swordfish".
        if (("-" + name + "-").find("-" + std::string(word) + "-") != std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace bake
