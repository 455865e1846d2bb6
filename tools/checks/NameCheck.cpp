/*
 * Holds the rules of a level against its art without playing it. checkNames puts the room on a
 * stage of its own, moves it to one view after another and lets a ViewCheck look up the clips and
 * frames that the view's rules name. checkClues then compares the clues of the whole module with
 * the puzzles' answers. All write into one set of faults and go on after a fault, so that one run
 * reports many.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "tools/checks/ArtCheck.h"

namespace checks {
namespace {

using namespace engine;
using platform::Clip;

/// Whether the dial shows the library's stop on its last face, and on no other, so that all dials end alike.
bool stopsAtItsEnd(const Clip& dial) {
    const int last = dial.totalFrames();
    return std::ranges::any_of(dial.symbol().layers, [&](const platform::Layer& layer) {
        if (layer.name != "dialStop") return false;
        for (int frame = 1; frame <= last; ++frame) {
            // The stop shows where the layer spans the frame and its pose there is present. On a
            // dial of 6 faces, a stop that appears from frame 5 on fails at 5, and one missing
            // from 6 fails at 6.
            const bool present = frame >= layer.first && frame <= layer.last && layer.poseAt(frame).present;
            if (present != (frame == last)) return false;
        }
        return true;
    });
}

/// A dial whose faces are the stages of a thing, a bud that opens or a cork that burns, ends at its last stage and
/// shows no stop. So does any dial of two faces.
bool isOfStages(const Clip& dial) {
    return dial.totalFrames() <= 2 || dial.symbol().labels.contains("stages");
}

// Finds clips in the room as it stands, so the caller must have moved the room to this view first.
class ViewCheck {
public:
    ViewCheck(const Clip& room, const View& view, const ViewRules& rules, Faults& faults)
        : room_(room), view_(view), rules_(rules), faults_(faults) {}

    void checkRules() {
        for (const PropAnimation& prop : rules_.props) {
            const Clip* clip = need(prop.name());
            if (clip != nullptr && clip->totalFrames() != prop.last()) {
                fault("{} has {} frames, but the rules give it {}", prop.name(), clip->totalFrames(),
                      prop.last().number);
            }
            for (const auto& [frame, steps] : prop.frameActions()) check(steps);
        }
        for (const auto& puzzle : rules_.puzzles) {
            for (const auto& [name, frame] : puzzle->facts().clips) {
                const Clip* clip = need(name, frame);
                if (clip == nullptr || !puzzle->facts().dials) continue;
                if (!isOfStages(*clip) && !stopsAtItsEnd(*clip))
                    fault("the dial {} shows no dialStop on its last face alone", name);
                if (isOfStages(*clip) && clip->find("dialStop") != nullptr)
                    fault("the dial {} is of stages, and shows a dialStop", name);
            }
            check(puzzle->facts().onSolved);
        }
        for (const ClickRule& rule : rules_.clicks) {
            need(rule.clip);
            // Joined in one when, the guard's frame tests go through check along with the steps.
            check({when(rule.guard, rule.steps)});
        }
        for (const DropRule& rule : rules_.drops) {
            need(rule.target);
            check({when(rule.guard, rule.steps)});
        }
        check(rules_.entry);
    }

    // The default frame asks for no more than that the clip exists. A clip of 3 frames asked for
    // frame 4 is a fault, unless it is a prop, whose length checkRules compares by itself. The
    // result is null only for a missing clip: one that is too short is reported and still
    // returned.
    const Clip* need(const Name& name, Frame frame = 1) {
        const Clip* clip = room_.find(name);
        // A move past a prop's end is a way of saying its last frame.
        const bool isProp = std::ranges::count(rules_.props, name, &PropAnimation::name) > 0;
        if (clip == nullptr) {
            fault("there is no clip {}", name);
        } else if (frame > clip->totalFrames() && !isProp) {
            fault("{} has no frame {}", name, frame.number);
        }
        return clip;
    }

    void check(const Steps& steps) {
        // NextFrame asks for frame 2, since a clip of one frame has no next. Steps of the kinds
        // not listed fall to the last, empty case.
        const Match checkNames{
            [&](const step::MoveClip& s) { need(s.clip, s.frame); },
            [&](const step::NextFrame& s) { need(s.clip, 2); },
            [&](const step::Stop& s) { need(s.clip); },
            [&](const step::SetVisible& s) { need(s.clip); },
            [&](const step::SetSlot& s) { need(s.slot.name()); },
            [&](const step::When& s) {
                for (const Test& test : s.condition) {
                    // A range is looked up by its first frame alone.
                    if (const auto* frames = std::get_if<FrameIn>(&test)) need(frames->clip, frames->first);
                }
            },
            [](const auto&) {},
        };
        forEachStep(steps, [&](const Step& each) { std::visit(checkNames, each.what); });
    }

private:
    template <class... Arguments>
    void fault(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        faults_.insert(view_ + ": " + fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    const Clip& room_;
    const View& view_;
    const ViewRules& rules_;
    Faults& faults_;
};

// Works both ways: a puzzle needs clues for its whole answer, and a clue must agree with some
// puzzle. Clues count here wherever they are in the module; whether a player gets to see them is
// left to the play.
void checkClues(const Level& level, const platform::Module& module, Faults& faults) {
    std::vector<platform::Clue> clues;
    for (const platform::Symbol& symbol : module.symbols) clues = clues + symbol.clues;
    std::vector<bool> agreeing(clues.size());

    for (const auto& [view, rules] : level.views) {
        for (const auto& puzzle : rules.puzzles) {
            std::set<int> told;
            for (std::size_t c = 0; c < clues.size(); ++c) {
                const std::vector<int> places = placesTold(clues[c], *puzzle);
                told.insert(places.begin(), places.end());
                if (!places.empty()) agreeing[c] = true;
            }
            const Puzzle::Facts& facts = puzzle->facts();
            // told holds only places of this answer, so equal sizes mean that all are given. Clues
            // for places 1-2 and 2-3 of an answer of 4 make {1, 2, 3}, reported as 3 of the 4.
            if (told.size() == facts.answer.size()) continue;
            faults.insert(fmt::format("{}: the clues give {} of the {} faces of {}", view, told.size(),
                                      facts.answer.size(), facts.name));
        }
    }
    for (std::size_t c = 0; c < clues.size(); ++c) {
        if (agreeing[c]) continue;
        faults.insert(fmt::format("a clue says {} for {}, which disagrees with the rules",
                                  fmt::join(clues[c].faces, " "), clues[c].puzzle));
    }
}

}  // namespace

// One wrong face voids the whole clue. For the answer 3 1 4, a clue with first 2 and faces 1 4
// gives the places 2 and 3; with faces 1 5 it gives none. The place is compared with the answer's
// size before it serves as an index. A clue without faces gives none either, so checkClues reports
// it as disagreeing.
std::vector<int> placesTold(const platform::Clue& clue, const Puzzle& puzzle) {
    const std::vector<int>& answer = puzzle.facts().answer;
    std::vector<int> places;
    for (const int face : clue.faces) {
        const int place = clue.first + static_cast<int>(places.size());
        if (clue.puzzle != puzzle.facts().name || place > std::ssize(answer) || answer[place - 1] != face) return {};
        places.push_back(place);
    }
    return places;
}

Faults checkNames(const Level& level, const std::shared_ptr<const platform::Module>& module) {
    platform::Stage stage;
    Clip& root = stage.root().attach(std::make_unique<Clip>(stage, module));
    root.gotoAndStop("start");
    Clip& room = root.at("room");

    Faults faults;
    // Views are matched in both directions: labels without rules here, rules without a label in
    // the loop below.
    for (const auto& [label, frame] : room.symbol().labels) {
        if (!level.views.contains(label)) faults.insert(label + ": the rules know nothing of this view");
    }
    for (const auto& [view, rules] : level.views) {
        if (!room.symbol().labels.contains(view)) {
            faults.insert(view + ": the art has no such view");
            // The room cannot be moved to a view it lacks, so nothing more is checked of that
            // view.
            continue;
        }
        room.gotoAndStop(view);
        ViewCheck check(room, view, rules, faults);
        check.checkRules();
        const bool isSlotView = std::ranges::count(level.slotViews | std::views::values, view) > 0;
        // Items belong to the level and not to the view's rules, so checkRules does not see them.
        for (const auto& [item, pickup] : level.items) {
            if (pickup.view != view) continue;
            const Clip* clip = check.need(item.name());
            // Whatever lies in the close-up of a thing in the hand was made there, and is easily taken for part of it.
            if (clip != nullptr && isSlotView && clip->find("takeMe") == nullptr)
                faults.insert(fmt::format("{}: {} is made in the hand, and lacks the cue to take it (made: true)", view,
                                          item.name()));
            check.need(level.slotOf(item).name());
            check.check(pickup.then);
        }
    }
    for (const auto& [counter, group] : level.counters) {
        if (room.find(counter.field()) == nullptr) faults.insert("no item has `count: " + counter.field() + "`");
    }
    checkClues(level, *module, faults);
    return faults;
}

}  // namespace checks
