// Where the game's messages go. The application owns one and hands it in.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    /// A missing sink drops its messages.
    explicit Log(Sink problems = {}, Sink traces = {}) : problems_(std::move(problems)), traces_(std::move(traces)) {}

    /// Something went wrong that the game survives.
    void problem(const std::string& message) const {
        if (problems_) problems_(message);
    }

    void trace(const std::string& message) const {
        if (traces_) traces_(message);
    }

private:
    Sink problems_;
    Sink traces_;
};

}  // namespace platform
