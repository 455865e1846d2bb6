/*
 * Loads YAML through yaml-cpp and copies it into a Document tree, so that later stages need
 * neither the library nor the file. Parse errors and repeated keys both come out as a SourceError
 * with file and line.
 */
#include "tools/bake/Document.h"

#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

// yaml-cpp counts lines from 0, editors from 1.
std::string placeOf(const Path& file, const YAML::Mark& mark) {
    return file.string() + ":" + std::to_string(mark.line + 1);
}

Document convert(const YAML::Node& node, const Path& file) {
    Document result{.place = placeOf(file, node.Mark())};
    if (node.IsScalar()) {
        result.kind = Document::Kind::scalar;
        result.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        result.kind = Document::Kind::list;
        for (const YAML::Node& item : node) result.items.push_back(convert(item, file));
    } else if (node.IsMap()) {
        result.kind = Document::Kind::map;
        for (const auto& entry : node) {
            Document key = convert(entry.first, file);
            // find() returns the first match, so a second entry with the same key would be lost
            // without a word.
            if (result.find(key.scalar) != nullptr) throw SourceError(key.place, "'" + key.scalar + "' is given twice");
            result.keys.push_back(std::move(key));
            result.items.push_back(convert(entry.second, file));
        }
    }
    return result;
}

}  // namespace

Document Document::read(const Path& file) {
    try {
        return convert(YAML::Load(platform::readText(file)), file);
    } catch (const YAML::Exception& error) {
        throw SourceError(placeOf(file, error.mark), error.msg);
    }
}

// The pointer lives as long as this tree; a list or scalar has no keys and gives nullptr.
const Document* Document::find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].scalar == key) return &items[i];
    }
    return nullptr;
}

}  // namespace bake
