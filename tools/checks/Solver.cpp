/*
 * Plays a level by itself, in tours of its main views and the views that open from them. solve()
 * repeats tour(), which goes through tourFrom() to work(), where the most promising of the open
 * moves() is performed until none is left. A tour that adds no flag to everSet_ is idle;
 * idleTours_ counts these in a row, unlocks riskier moves and at last ends the play. A touch can
 * end the level, so isOver() is asked before the room is used again.
 */
#include "tools/checks/Solver.h"

#include <algorithm>

namespace checks {
namespace {

using namespace engine;

// The less promising a kind of move, the more tours without progress it waits for.
constexpr int toursBeforeSpending = 2;
// A solver that may not escape gives up at this count instead, as no further kind of move would
// open to it.
constexpr int toursBeforeEscaping = 4;
constexpr int toursBeforeGivingUp = 12;

// A rule counts as a way if going is its one step; a rule that does more is left to moves().
std::optional<View> destinationOf(const Steps& steps) {
    const auto* move = steps.size() == 1 ? std::get_if<step::GoTo>(&steps.front().what) : nullptr;
    return move != nullptr ? std::optional(move->view) : std::nullopt;
}

}  // namespace

bool isWalking(const Gesture& gesture) {
    const std::set<Name> buttons{"leftbtn", "rightbtn", "downbtn", "closebtn"};
    return gesture.onto.empty() &&
           (gesture.clip.starts_with("click") || gesture.clip.starts_with("side") || buttons.contains(gesture.clip));
}

Solver::Solver(Session& session, Manner manner)
    : session_(session), finger_(session), manner_(std::move(manner)), random_(manner_.seed) {}

bool Solver::solve() {
    if (session_.stage().pointer().isDown()) finger_.release();
    session_.settle();
    if (!isOver() && canTouch("pausemc")) perform({"pausemc"});
    while (!isOver() && idleTours_ < (manner_.escapes ? toursBeforeGivingUp : toursBeforeEscaping)) {
        if (!room().clip().isInputEnabled()) throw Failure("input is off for good in " + room().view());
        const std::size_t before = everSet_.size();
        triedThisTour_.clear();
        tour();
        // A flag set for the first time puts the count back to 0, so the riskier moves must wait
        // their tours again.
        idleTours_ = everSet_.size() == before ? idleTours_ + 1 : 0;
    }
    return session_.game().hasEscaped();
}

std::string Solver::stateOfPlay() const {
    std::string held;
    std::string untaken;
    std::string unsolved;
    for (const auto& [item, rules] : room().level().items) {
        if (room().inventory().holds(side(item.number))) held += " " + side(item.number).name();
        if (!room().isSet(item.taken())) untaken += " " + item.name();
    }
    for (const auto& [view, rules] : room().level().views) {
        for (const auto& puzzle : rules.puzzles) {
            // Puzzles whose needs are not met are left out, as the hold-up then lies elsewhere.
            if (room().isSet(puzzle->facts().solved) || !room().holds(puzzle->facts().needs)) continue;
            const bool known = !manner_.knowsAnswer || manner_.knowsAnswer(*puzzle);
            unsolved += " " + puzzle->facts().name + (known ? "" : " (its clue was never on show)");
        }
    }
    return "holding:" + held + "; not taken:" + untaken + "; ready but unsolved:" + unsolved;
}

void Solver::tour() {
    // The list is copied, as the touches made in the loop may end the level.
    for (const View& main : std::vector(room().level().setup.navigation.mainViews)) {
        returnTo(main);
        if (isOver()) return;
        if (room().view() == main) tourFrom(main);
    }
}

void Solver::tourFrom(const View& main) {
    work();
    if (isOver() || room().view() != main) return;
    const std::vector<View>& mainViews = room().level().setup.navigation.mainViews;
    // Starting with the main views keeps the side trips to other views, and each of those is
    // entered once even if two ways lead there. The ways are listed once, after work(), so a rule
    // whose guard comes to hold during a trip waits for a later tour.
    std::set<View> visited(mainViews.begin(), mainViews.end());
    for (const auto& [way, view] : waysOut()) {
        if (visited.contains(view) || !canTouch(way)) continue;
        visited.insert(view);
        perform({way});
        work();
        returnTo(main);
        if (isOver() || room().view() != main) return;
    }
}

// Main views lie in a line, so the way to one is always a step towards it.
void Solver::returnTo(const View& main) {
    if (!isOver() && canTouch("closebtn")) perform({"closebtn"});
    while (!isOver() && room().view() != main) {
        const std::vector<View>& line = room().level().setup.navigation.mainViews;
        const auto here = std::ranges::find(line, room().view());
        if (here == line.end()) return;
        // The two views differ, so there is a neighbour on that side. In a line A B C D, the way
        // from D to B goes to C first.
        const View next = std::ranges::find(line, main) > here ? here[1] : here[-1];
        const auto ways = waysOut();
        const auto way =
            std::ranges::find_if(ways, [&](const auto& each) { return each.second == next && canTouch(each.first); });
        if (way == ways.end()) return;
        perform({way->first});
        // Landing elsewhere ends the attempt, or the loop might go round for ever. The callers
        // compare the view themselves.
        if (!isOver() && room().view() != next) return;
    }
}

std::vector<std::pair<Name, View>> Solver::waysOut() const {
    const Level& level = room().level();
    std::vector<std::pair<Name, View>> ways;
    for (const Arrow& arrow : level.setup.navigation.arrows) {
        if (arrow.from == room().view()) ways.emplace_back(arrow.button, arrow.to);
    }
    for (const ClickRule& rule : level.views.at(room().view()).clicks) {
        const auto view = destinationOf(rule.steps);
        if (view && room().holds(rule.guard)) ways.emplace_back(rule.clip, *view);
    }
    // Listed whether or not the slot is filled; the callers sort these out with canTouch.
    for (const auto& [slot, view] : level.slotViews) ways.emplace_back(slot.name(), view);
    return ways;
}

void Solver::work() {
    while (!isOver()) {
        const std::vector<Move> open = moves();
        if (open.empty()) return;
        // The kinds compare in the order of their declaration, so that order is the order of
        // preference.
        const Move::Kind best = std::ranges::min(open, {}, &Move::kind).kind;
        std::vector<Move> equals;
        std::ranges::copy_if(open, std::back_inserter(equals), [&](const Move& move) { return move.kind == best; });
        const Move& move = equals[random_.below(equals.size())];
        // Marked before anything is done, even for an idle move that is then left out, so each
        // round takes a rule out of moves() and the loop comes to an end.
        triedThisTour_.insert(move.rule);
        // An idle move may undo another, so leaving some out is what gets such a level anywhere.
        if (best == Move::Kind::idles && !everTried_.insert(move.rule).second && random_.next() < 0.4) continue;
        everTried_.insert(move.rule);
        for (const Gesture& gesture : move.gestures) {
            // A gesture may put the next clip out of reach. The rest is then dropped, and the rule
            // is not offered again in this tour.
            if (isOver() || !canTouch(gesture.clip)) break;
            perform(gesture);
        }
    }
}

std::vector<Solver::Move> Solver::moves() const {
    const Level& level = room().level();
    const ViewRules& rules = level.views.at(room().view());
    std::vector<Move> moves;
    for (const auto& [item, pickup] : level.items) {
        if (pickup.view != room().view() || room().isSet(item.taken()) || !room().holds(pickup.needs)) continue;
        const bool armed = room().at(item.name()).handles(platform::Event::click);
        // A pickup that the manner allows ranks as an advance whatever its steps do; kindOf serves
        // only as a veto.
        if (armed && kindOf(pickup.then, {})) moves.push_back({&pickup, Move::Kind::advances, {{item.name()}}});
    }
    for (const ClickRule& rule : rules.clicks) {
        if (destinationOf(rule.steps) || !room().holds(rule.guard)) continue;
        if (const auto kind = kindOf(rule.steps, {})) moves.push_back({&rule, *kind, {{rule.clip}}});
    }
    for (const DropRule& rule : rules.drops) {
        // The key is the slot's address inside the rule, so a rule with several slots is tried
        // with each, and hasOtherUses can find a one-slot rule by data().
        for (const InventorySlot& slot : rule.slots) {
            if (!room().inventory().holds(slot) || !room().holds(rule.guard)) continue;
            if (const auto kind = kindOf(rule.steps, slot))
                moves.push_back({&slot, *kind, {{slot.name(), rule.target}}});
        }
    }
    addPuzzleMoves(rules, moves);
    std::erase_if(moves, [&](const Move& move) {
        // An escape waits only for a thorough player. Just the first gesture's clip must be in
        // reach here, as work() asks again before each gesture.
        const bool tooSoon = (move.kind == Move::Kind::spendsEarly && idleTours_ < toursBeforeSpending) ||
                             (move.kind == Move::Kind::escapes && manner_.thorough && idleTours_ < toursBeforeEscaping);
        return tooSoon || triedThisTour_.contains(move.rule) || !canTouch(move.gestures.front().clip);
    });
    return moves;
}

void Solver::addPuzzleMoves(const ViewRules& rules, std::vector<Move>& moves) const {
    for (const auto& puzzle : rules.puzzles) {
        const Puzzle::Facts& facts = puzzle->facts();
        if (room().isSet(facts.solved) || !room().holds(facts.needs) || triedThisTour_.contains(puzzle.get())) continue;
        if (manner_.knowsAnswer && !manner_.knowsAnswer(*puzzle)) continue;
        const auto kind = kindOf(facts.onSolved, {});
        auto gestures = puzzle->solution(room());
        if (kind && gestures) moves.push_back({puzzle.get(), *kind, std::move(*gestures)});
    }
}

/// Nothing, if the manner forbids these steps.
std::optional<Solver::Move::Kind> Solver::kindOf(const Steps& steps, std::optional<InventorySlot> dropped) const {
    // Weighs the steps without performing them. The order of the verdicts matters: keep forbids
    // first, then an escape outweighs spending, and spending early outweighs advancing.
    bool advances = false;
    bool escapes = false;
    std::set<Flag> raised = room().flags();
    std::vector<InventorySlot> spent;
    forEachStep(steps, [&](const Step& each) {
        std::visit(Match{
                       [&](const step::SetFlag& s) {
                           advances = advances || (s.value && !everSet_.contains(s.flag));
                           raised.insert(s.flag);
                       },
                       [&](const step::SetInput& s) { escapes = escapes || s.to == step::SetInput::To::offForGood; },
                       [&](const step::UseUpDropped&) { spent.push_back(dropped.value()); },
                       [&](const step::SetSlot& s) { s.held ? void() : spent.push_back(s.slot); },
                       [](const auto&) {},
                   },
                   each.what);
    });
    // Flags can open the way out too: steps that complete escapeWhen count as an escape, unless it
    // held already. The condition must consist of FlagIs tests, as std::get throws on others.
    const Condition& trigger = room().level().escapeWhen;
    const auto wouldHold = [&](const Test& test) { return raised.contains(std::get<FlagIs>(test).flag); };
    escapes = escapes || (!trigger.empty() && std::ranges::all_of(trigger, wouldHold) && !room().holds(trigger));

    if (manner_.keep && std::ranges::count(spent, *manner_.keep) > 0) return std::nullopt;
    if (escapes) return manner_.escapes ? std::optional(Move::Kind::escapes) : std::nullopt;
    // A key used up here, while an untried rule in another view takes that key alone, is spent
    // early.
    const bool early =
        manner_.thorough && std::ranges::any_of(spent, [&](InventorySlot slot) { return hasOtherUses(slot); });
    return early ? Move::Kind::spendsEarly : advances ? Move::Kind::advances : Move::Kind::idles;
}

/// Whether some rule in another view, which takes this slot alone, is yet to be tried.
bool Solver::hasOtherUses(InventorySlot slot) const {
    return std::ranges::any_of(room().level().views, [&](const auto& view) {
        return view.first != room().view() && std::ranges::any_of(view.second.drops, [&](const DropRule& rule) {
                   return rule.slots == Slots{slot} && !everTried_.contains(rule.slots.data());
               });
    });
}

bool Solver::canTouch(const Name& name) const {
    const platform::Clip* clip = room().clip().find(name);
    return clip != nullptr && finger_.reach(*clip);
}

void Solver::perform(const Gesture& gesture) {
    if (manner_.beforeTouch) manner_.beforeTouch(gesture);
    // value() throws for a clip out of reach, so callers ask canTouch first.
    const platform::Point from = finger_.reach(room().at(gesture.clip)).value();
    if (gesture.onto.empty()) {
        finger_.tapAt(from);
    } else {
        finger_.dragOnto(from, room().at(gesture.onto));
    }
    if (!isOver()) session_.settle();
    // Settling may itself end the level, hence the second question; afterSettling is then not
    // called.
    if (isOver()) return;
    // everSet_ only grows here, so a flag that is cleared and set again is no progress.
    everSet_.insert(room().flags().begin(), room().flags().end());
    if (manner_.afterSettling) manner_.afterSettling();
}

}  // namespace checks
