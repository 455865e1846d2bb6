// Where a record's text is kept between runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Storage {
public:
    using Check = std::function<bool(const std::string&)>;

    virtual ~Storage() = default;
    /// The newest stored text that passes the check, if there is one.
    virtual std::optional<std::string> read(const Check& isSound) = 0;
    /// Replaces the text as a whole, or throws and leaves the old one.
    virtual void write(const std::string& text) = 0;
};

}  // namespace platform
