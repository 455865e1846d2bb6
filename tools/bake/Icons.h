// The icon set: silhouettes by name, each drawn in a box of 512 units.
#pragma once

#include <map>

#include "tools/bake/Document.h"

namespace bake {

class Icons {
public:
    static constexpr float side = 512;

    explicit Icons(const Path& file);

    /// The icon's SVG elements, which take the fill of whatever holds them; none for an unknown name.
    const std::string* find(const std::string& name) const;
    std::vector<std::string> namesWith(std::string_view word) const;

private:
    std::map<std::string, std::string> bodies_;
};

}  // namespace bake
