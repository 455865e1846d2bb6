// Runs playtest commands, one a line. docs/playtest.md lists them.
#pragma once

#include <iosfwd>

#include "tools/playtest/Finger.h"

namespace playtest {

class Script {
public:
    Script(Session& session, std::ostream& output) : session_(session), finger_(session), output_(output) {}

    /// Stops at the first line that does not hold, and throws "NAME:LINE: what was expected, and what is there".
    void run(std::istream& lines, const std::string& name);
    Finger& finger() { return finger_; }
    /// The last comment that began with "##": what a walkthrough page says beside the steps that follow.
    const std::string& caption() const { return caption_; }

private:
    class Words;

    void runLine(const std::string& line);
    bool start(const std::string& command, Words& words);
    bool touch(const std::string& command, Words& words);
    bool passTime(const std::string& command, Words& words);
    bool look(const std::string& command, Words& words);
    void expect(Words& words);
    std::string valueOfFlag(const std::string& name);
    void film(const std::string& file, int frames);

    Session& session_;
    Finger finger_;
    std::ostream& output_;
    std::string caption_;
};

}  // namespace playtest
