// A YAML source as an immutable tree in which every value knows where it was written.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/Files.h"

namespace bake {

using platform::Path;

/// A fault in an art source. The message reads "FILE:LINE: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}
};

struct Document {
    enum class Kind { null, scalar, list, map };

    Kind kind = Kind::null;
    std::string scalar;
    std::vector<Document> items;  ///< a list's items, or a map's values
    std::vector<Document> keys;   ///< a map's keys, in the order written
    std::string place;            ///< "FILE:LINE"

    static Document read(const Path& file);
    const Document* find(std::string_view key) const;
};

}  // namespace bake
