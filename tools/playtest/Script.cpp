/*
 * Reads a script line by line and turns each line into calls on a Session and a Finger. A line is
 * cut into words, the first of which is the command; four groups of commands are tried in turn,
 * and the one that knows it takes the words it needs. A command that cannot be carried out, or an
 * expectation that does not hold, throws, and run puts the script's name and the line number
 * before the message. All lines share one session, so a later one builds on the state that earlier
 * ones left.
 */
#include "tools/playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <iostream>
#include <sstream>

#include "platform/render/Codecs.h"
#include "tools/playtest/Sheet.h"

namespace playtest {
namespace {

// The whole word must be a number: 12 and -3.5 pass, while 12px and an empty word give nothing.
// The bound keeps the cast in integer within an int, and turns away inf and nan, which from_chars
// accepts.
std::optional<double> numberIn(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && std::abs(number) < 2e9 ? std::optional(number)
                                                                                              : std::nullopt;
}

void require(const std::string& what, const std::string& wanted, const std::string& found) {
    if (wanted != found)
        throw Failure(fmt::format("expected {} {}, but it is {}", what, wanted, found.empty() ? "nothing" : found));
}

}  // namespace

// The words of one line, taken from the front as the command is carried out, so that whatever is
// left at the end can be reported.
class Script::Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line.substr(0, line.find('#')));
        for (std::string word; stream >> word;) words_.push_back(word);
    }

    bool empty() const { return words_.empty(); }
    // Only looks at the word, so that the command can still take it, as a coordinate or as a name.
    bool startWithNumber() const { return !empty() && numberIn(words_.front()); }

    std::string next() {
        if (empty()) throw Failure("expected another word, but the line ends");
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }

    double number() {
        const std::string word = next();
        if (const auto number = numberIn(word)) return *number;
        throw Failure("expected a number, but there is " + word);
    }

    // Drops a fraction: 2.9 becomes 2.
    int integer() { return static_cast<int>(number()); }
    int integer(int otherwise) { return empty() ? otherwise : integer(); }
    // Braces evaluate from left to right, so x is taken before y.
    Point point() { return {static_cast<float>(number()), static_cast<float>(number())}; }
    // Empties the words as it joins them, so runLine finds nothing left over. Several spaces in
    // the script become one.
    std::string rest() { return fmt::format("{}", fmt::join(std::exchange(words_, {}), " ")); }

private:
    std::deque<std::string> words_;
};

void Script::run(std::istream& lines, const std::string& name) {
    int number = 0;
    // The flush after each line lets a program that feeds commands through a pipe read the answer
    // before it sends the next.
    for (std::string line; std::getline(lines, line); output_.flush()) {
        try {
            ++number;
            runLine(line);
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("{}:{}: {}", name, number, failure.what()));
        }
    }
}

void Script::runLine(const std::string& line) {
    // The cut at '#' leaves such a line without words, so it goes no further than the check for
    // empty.
    if (line.starts_with("## ")) caption_ = line.substr(3);
    Words words(line);
    if (words.empty()) return;
    const std::string command = words.next();
    // A group that does not know the command returns false without having taken a word, so the
    // next one finds them all.
    if (!start(command, words) && !touch(command, words) && !passTime(command, words) && !look(command, words)) {
        throw Failure("expected a command, but there is " + command);
    }
    // Checked after the command has run: "tap door 2 3" taps twice and then fails.
    if (!words.empty()) throw Failure("expected the line to end, but there is " + words.rest());
}

bool Script::start(const std::string& command, Words& words) {
    if (command == "record") {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed; two calls of next in one call could swap key and value.
        const std::string key = words.next();
        session_.store(key, words.next());
    } else if (command == "start") {
        session_.start(words.integer(15));
    } else if (command == "level") {
        finger_.enterLevel(words.integer());
    } else if (command == "seed") {
        session_.random = platform::Random(words.integer());
    } else if (command == "withhold") {
        // The null entry makes Modules::readModule throw when this module is next asked for.
        session_.modules.replace(words.next(), nullptr);
    } else {
        return false;
    }
    return true;
}

bool Script::touch(const std::string& command, Words& words) {
    const bool byPoint = words.startWithNumber();
    if (command == "tap" && byPoint) {
        const Point at = words.point();
        finger_.tap(at, words.integer(1));
    } else if (command == "tap") {
        const std::string name = words.next();
        finger_.tap(name, words.integer(1));
    } else if (command == "taps") {
        while (!words.empty()) finger_.tap(words.next());
    } else if (command == "drag" && byPoint) {
        const Point from = words.point();
        finger_.drag(from, words.point());
    } else if (command == "drag") {
        const std::string name = words.next();
        finger_.drag(name, words.next());
    } else if (command == "press") {
        finger_.press(byPoint ? words.point() : finger_.pointOn(words.next()));
    } else if (command == "move") {
        finger_.move(byPoint ? words.point() : finger_.aimAt(finger_.get(words.next())));
    } else if (command == "release") {
        // What is held decides how a name is understood: with a clip in hand, its middle is laid
        // on the target's; with none, the finger goes to where the target can be touched. With no
        // words at all, the finger lifts where it is.
        const bool dragging = session_.stage().pointer().dragged() != nullptr;
        if (byPoint) finger_.move(words.point());
        if (!words.empty())
            finger_.move(dragging ? finger_.aimAt(finger_.get(words.next())) : finger_.pointOn(words.next()));
        finger_.release();
    } else {
        return false;
    }
    return true;
}

bool Script::passTime(const std::string& command, Words& words) {
    using platform::AppEvent;
    static const std::map<std::string, AppEvent> events{{"idle", AppEvent::idle},
                                                        {"present", AppEvent::present},
                                                        {"deactivate", AppEvent::deactivate},
                                                        {"activate", AppEvent::activate}};
    if (command == "frames") {
        session_.frames(words.integer());
    } else if (command == "wait") {
        session_.wait(platform::Time{words.number()});
    } else if (command == "settle") {
        session_.settle();
    } else if (command == "back") {
        session_.stage().raise(AppEvent::backKey);
        session_.settle();
    } else if (command == "event") {
        const std::string name = words.next();
        // Asked first, so that a wrong word is answered with the choices and not with the
        // out_of_range of at.
        if (!events.contains(name))
            throw Failure("expected idle, present, deactivate or activate, but there is " + name);
        session_.stage().raise(events.at(name));
    } else {
        return false;
    }
    return true;
}

bool Script::look(const std::string& command, Words& words) {
    if (command == "expect") {
        expect(words);
    } else if (command == "list") {
        for (const Clip* clip : finger_.touchable()) {
            // Lists just the part on the stage, so a clip that reaches past the edge shows a
            // smaller box than its bounds.
            const Rect box = clip->bounds().intersection(platform::stageArea);
            output_ << fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}\n", clip->path(), box.x, box.y, box.width,
                                   box.height);
        }
    } else if (command == "shot" || command == "glance") {
        platform::replaceFile(words.next(), encodePng(session_.picture(command == "shot" ? 2 : 1)));
    } else if (command == "film") {
        const std::string file = words.next();
        film(file, words.integer());
    } else {
        return false;
    }
    return true;
}

void Script::expect(Words& words) {
    const std::string what = words.next();
    // This and the next take no name, so they must come before one is demanded below.
    if (what == "escaped") return require("the level", "escaped", session_.game().hasEscaped() ? "escaped" : "not");
    if (what == "exited")
        return require("the game", "exited", session_.game().stage().hasExited() ? "exited" : "running");

    const std::string name = words.next();
    if (what == "screen") return require(what, name, std::string(session_.game().screen()));
    if (what == "view") return require(what, name, session_.room().view());
    if (what == "input") return require(what, name, session_.room().clip().isInputEnabled() ? "on" : "off");
    if (what == "flag") return require(name, words.next(), valueOfFlag(name));
    if (what == "record") return require(name, words.next(), session_.stored(name));
    // The words are joined by single spaces, so the clip's text must be spaced likewise. With no
    // words after the name, the text must be empty.
    if (what == "text") return require(name + " to read", words.rest(), finger_.get(name).text());
    if (what == "frame")
        return require(name + " on frame", words.next(), std::to_string(finger_.get(name).currentFrame()));
    if (what == "sound")
        return require("channels of " + name, words.next(),
                       std::to_string(session_.game().audio().channelsPlaying(name)));
    if (what == "shown" || what == "hidden") {
        const Clip* clip = finger_.find(name);
        const bool shown = clip != nullptr && clip->isShown();
        // A clip that does not exist counts as hidden. Where it was expected to be shown, the
        // message says absent, to tell it from one that exists but is hidden.
        return require(name, what, shown ? "shown" : clip != nullptr || what == "hidden" ? "hidden" : "absent");
    }
    if (what == "trace") {
        const std::string wanted = words.empty() ? name : name + " " + words.rest();
        const std::vector<std::string>& traces = session_.traces;
        const std::string last = traces.empty() ? "nothing" : traces.back();
        // Any trace since the game started will do, not just the last, but it must match in full.
        // The last one is given only to make the failure easier to understand.
        return require("the debug trace", wanted, std::ranges::count(traces, wanted) > 0 ? wanted : last);
    }
    if (what == "opened") {
        const std::string wanted = words.empty() ? name : name + " " + words.rest();
        const std::string& address = session_.browser.lastAddress;
        // Part of the last address is enough to match; on failure the whole address is given.
        return require("an address with", wanted, address.find(wanted) != std::string::npos ? wanted : address);
    }
    throw Failure("expected something that can be expected, but there is " + what);
}

std::string Script::valueOfFlag(const std::string& name) {
    const engine::RoomClip& room = session_.room();
    if (name == "soundStatus") return room.soundStatus() ? "1" : "0";
    for (const engine::Counter counter : {engine::countNum, engine::countNum1, engine::countNum2}) {
        if (name == counter.name()) return std::to_string(room.inventory().count(counter));
    }
    // Splits off the number: "hit12" gives 12. Without a digit, find_first_of returns npos, on
    // which substr would throw; min makes it the length, and the empty rest becomes 0.
    const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
    const int number = static_cast<int>(numberIn(name.substr(digits)).value_or(0));
    // Builds each kind of flag with that number and compares full names, so a wrong prefix matches
    // none and ends in the failure below.
    for (const engine::Flag flag : {engine::hit(number), engine::hitt(number), engine::itmtaken(number)}) {
        if (name == flag.name()) return room.isSet(flag) ? "1" : "0";
    }
    throw Failure("expected a flag, but there is none called " + name);
}

void Script::film(const std::string& file, int frames) {
    constexpr int stills = 12;
    Sheet sheet(3, stills);
    for (int still = 0, shown = 0; still < stills; ++still) {
        // Multiplies before dividing, so rounding does not add up: 30 frames give stills at 0, 2,
        // 5, 8 and so on to exactly 30. The first still is taken before any frame passes.
        const int due = frames * still / (stills - 1);
        // The exchange yields the frame of the still before, so only the difference is run.
        session_.frames(due - std::exchange(shown, due));
        sheet.add(session_.picture(1));
    }
    sheet.save(file);
}

}  // namespace playtest
