/*
 * Runs a board on which two presses, one on a token and one on a neighbour, exchange their faces.
 * `Swapping` gives an unsolved board a `Board` for the visit, which holds the pick. An exchange
 * changes the tokens' frames at once but hides the tokens, while the carriers `t1` and `t2` show
 * the faces crossing; `truefun` then brings the tokens back and tests for the win. `solution`
 * reads the frames and turns each pair from `findSwapRoute` into two presses.
 */
#include "engine/puzzles/SwapPuzzle.h"

#include <algorithm>
#include <memory>

#include "engine/RoomClip.h"
#include "engine/puzzles/SwapRoute.h"

namespace engine {
namespace {

using platform::Clip;
using platform::Event;
using platform::numbered;

using Neighbours = std::vector<std::vector<int>>;

// Visible only during an exchange: the prepare steps hide them, `exchange` shows them and
// `truefun` hides them again.
constexpr std::array slideParts{"t1", "t2", "hide_mc1"};

Name tokenName(const Name& board, int k) {
    return numbered(board + ".a", k);
}

/// The board during one visit.
class Board : public platform::Behaviour {
public:
    Board(RoomClip& room, const Puzzle::Facts& facts, const Neighbours& genarr)
        : room_(room), facts_(facts), genarr_(genarr), clip_(room.at(facts.name)) {
        for (int k = 1; k <= std::ssize(genarr); ++k) {
            tokens_.push_back(&room.at(tokenName(facts.name, k)));
            token(k).bindButton(Event::press, "click_fun", [this, k] { click_fun(k); });
        }
        // A board drawn with a hint shows, twice on each visit or until the first press, a hand that swaps two tokens;
        // then the board is still.
        if (hint_ != nullptr) {
            hint_->show();
            hint_->gotoAndPlay(1);
            hint_->onFrame(hint_->totalFrames(), [hint = hint_, shown = std::make_shared<int>(0)] {
                if (++*shown == 2) stopHint(*hint);
            });
        }
    }

    bool hasPick() const { return picked_.has_value(); }

    // The frames are the only record of the arrangement. Position k - 1 holds the face of token k,
    // the order that `facts_.answer` is compared in.
    std::vector<int> faces() const {
        std::vector<int> shown(tokens_.size());
        std::ranges::transform(tokens_, shown.begin(), &Clip::currentFrame);
        return shown;
    }

private:
    Clip& token(int k) const { return *tokens_[k - 1]; }

    static void stopHint(Clip& hint) {
        hint.gotoAndStop(1);
        hint.hide();
    }

    void click_fun(int k) {
        room_.log().trace(std::to_string(k));
        if (hint_ != nullptr) stopHint(*hint_);
        if (!picked_) {
            picked_ = k;
            return token(k).setGlow(platform::Glow{});
        }
        // The second press spends the pick whatever comes of it, so a press on a token that is not
        // listed merely drops the glow.
        const int first = *std::exchange(picked_, std::nullopt);
        token(first).setGlow(std::nullopt);
        // Only the list of the token picked first counts, so an exchange may be allowed in one
        // order and not in the other.
        if (std::ranges::count(genarr_[first - 1], k) > 0) exchange(token(first), token(k));
    }

    // If the first shows 2 and the second 5, `t1` carries the 5 to the first's place and `t2` the
    // 2 to the second's. Both carriers copy their frames from the tokens, so they must be set up
    // before the tokens change.
    void exchange(Clip& first, Clip& second) {
        const int firstFace = first.currentFrame();
        slide(clip_.at("t1"), second, first, {});
        // Only this slide reports its end, so that `truefun` runs once for each exchange.
        slide(clip_.at("t2"), first, second, [this] { truefun(); });
        first.gotoAndStop(second.currentFrame());
        second.gotoAndStop(firstFace);
        for (const char* part : slideParts) clip_.at(part).show();
    }

    static void slide(Clip& carrier, Clip& from, const Clip& to, platform::Action done) {
        from.hide();
        carrier.gotoAndStop(from.currentFrame());
        carrier.setPosition(from.position());
        carrier.tweenTo(to.position(), std::move(done));
    }

    void truefun() {
        for (const char* part : slideParts) clip_.at(part).hide();
        for (Clip* each : tokens_) each->show();
        // `needs` is tested only here, at the end of an exchange. A board that is right too early
        // stays in play, and must be brought to its goal by a later exchange once they hold.
        if (faces() != facts_.answer || !room_.holds(facts_.needs)) return;
        room_.log().trace("successsssssssssssss");
        for (Clip* each : tokens_) {
            each->setHandCursor(false);
            each->unbind(Event::press, "click_fun");
        }
        room_.run(facts_.onSolved);
    }

    RoomClip& room_;
    const Puzzle::Facts& facts_;
    const Neighbours& genarr_;
    Clip& clip_;
    std::vector<Clip*> tokens_;
    // Declared after `clip_`, because members are initialised in that order and this one is looked
    // up through it. It is null for a board without a hint.
    Clip* hint_ = clip_.find("hint");
    std::optional<int> picked_;
};

class Swapping : public Puzzle {
public:
    Swapping(Facts facts, Neighbours genarr) : Puzzle(std::move(facts)), genarr_(std::move(genarr)) {}

    void place(RoomClip& room) const override {
        if (!room.isSet(facts().solved)) room.at(facts().name).own<Board>(room, facts(), genarr_);
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        const Board* board = room.at(facts().name).behaviour<Board>();
        // With a token already picked, the first press of a route would count as the second of a
        // pair.
        if (board == nullptr || board->hasPick()) return std::nullopt;
        std::vector<Gesture> presses;
        for (const auto& [first, second] : findSwapRoute(board->faces(), facts().answer, genarr_)) {
            presses.insert(presses.end(), {{tokenName(facts().name, first)}, {tokenName(facts().name, second)}});
        }
        return presses.empty() ? std::nullopt : std::optional(presses);
    }

private:
    // `Board` keeps a reference to this list, so it must outlive the visit.
    Neighbours genarr_;
};

}  // namespace

void SwapPuzzle::addTo(Level& level) const {
    const Name& board = puzzle.subject;
    Puzzle::Facts facts{board, goal, solved, needs, {}, Steps{set(solved)} + then + puzzle.start};
    const Frame faces = std::ranges::max(goal);
    facts.clips = {{board + ".t1", faces}, {board + ".t2", faces}};

    Effect tokens;
    for (const char* part : slideParts) tokens.prepare.push_back(hide(board + "." + part));
    // Tokens are counted by `goal` here but by `genarr` in `Board`, so the two must be equally
    // long; `start` may not be shorter, or `at` throws.
    for (int k = 1; k <= std::ssize(goal); ++k) {
        facts.clips.emplace_back(tokenName(board, k), faces);
        tokens.prepare.push_back(setFrame(tokenName(board, k), start.at(k - 1)));
        tokens.restore.push_back(setFrame(tokenName(board, k), goal[k - 1]));
    }
    level.place(view, mirror, tokens + puzzle, {solved});
    level.views[view].puzzles.push_back(std::make_shared<Swapping>(std::move(facts), genarr));
}

}  // namespace engine
