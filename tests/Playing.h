// A fixture that plays the real game from lines of playtest script.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "tools/playtest/Script.h"

class Playing : public testing::Test {
protected:
    /// A semicolon ends a line too.
    void play(std::string lines) {
        std::replace(lines.begin(), lines.end(), ';', '\n');
        std::istringstream stream(lines);
        script.run(stream, "script");
    }

    playtest::Session session;
    std::ostringstream printed;
    playtest::Script script{session, printed};
};

/// A copy with a few bytes changed, removed or added.
template <class Bytes>
Bytes damaged(Bytes bytes, platform::Random& random) {
    for (int faults = 1 + random.below(4); faults > 0 && !bytes.empty(); --faults) {
        const auto at = bytes.begin() + random.below(bytes.size());
        const auto noise = static_cast<typename Bytes::value_type>(
            random.below(2) == 0 ? random.below(256) : bytes[random.below(bytes.size())]);
        switch (random.below(8)) {
            case 0: bytes.erase(at, bytes.end()); break;
            case 1: bytes.erase(at); break;
            case 2: bytes.insert(at, noise); break;
            default: *at = noise;
        }
    }
    return bytes;
}
