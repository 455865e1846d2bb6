/*
 * Runs a board of nine tokens that are dragged into nine cells. `Tokens` binds the dragging at
 * each visit to an unsolved board; a drop that lands in an empty cell hides the token, shows its
 * kind as the cell's frame and sets a flag for that pair. Each such drop then tests all the cells
 * for the win. `emptied` undoes all of this, both on entering and at a click on `refbtn`.
 */
#include "engine/puzzles/TokenBoard.h"

#include <algorithm>
#include <array>

#include "engine/RoomClip.h"
#include "platform/Stage.h"

namespace engine {
namespace {

using platform::Clip;
using platform::Event;

// Tokens and cells are counted from 0 here. A kind is the frame on which a cell shows it.
constexpr int count = 9;
constexpr int emptyFrame = 1;
constexpr int lastKind = 4;
constexpr int kinds = lastKind - emptyFrame;
constexpr std::array<int, count> kindOfToken{4, 2, 3, 2, 4, 4, 3, 3, 2};
constexpr std::array<int, count> goal{4, 2, 3, 2, 4, 4, 3, 3, 2};
/// Cells that may hold each other's kinds.
constexpr std::array interchangeable{0, 1, 3, 4};

Name tokenName(int token) {
    return platform::numbered("sid", token + 1);
}

Name cellName(int cell) {
    return platform::numbered("box", cell + 1);
}

Flag cellHolds(int cell, int kind) {
    // Each cell has three flags in a row, the highest kind first: cell 0 uses 1 for kind 4, 2 for
    // kind 3 and 3 for kind 2, and cell 1 begins at 4. The empty frame must not be passed, as it
    // would give the next cell's first flag.
    return hitt(kinds * cell + 1 + lastKind - kind);
}

// Cells 0, 1, 3 and 4 each take a 4 or a 2, without any count. None is needed: once the other five
// cells are right, the tokens left are two of each.
bool accepts(int cell, int kind) {
    if (std::ranges::count(interchangeable, cell) == 0) return kind == goal[cell];
    return std::ranges::any_of(interchangeable, [&](int other) { return kind == goal[other]; });
}

Steps emptied() {
    Steps steps;
    for (int k = 0; k < count; ++k) {
        // Clears the flags of all kinds, so that it need not know what the cell held.
        for (int kind = emptyFrame + 1; kind <= lastKind; ++kind) steps.push_back(clear(cellHolds(k, kind)));
        steps.insert(steps.end(), {show(tokenName(k)), setFrame(cellName(k), emptyFrame)});
    }
    return steps;
}

class Tokens : public Puzzle {
public:
    using Puzzle::Puzzle;

    void place(RoomClip& room) const override {
        room.run(emptied());
        if (room.isSet(facts().solved)) return;
        for (int k = 0; k < count; ++k) {
            Clip& token = room.at(tokenName(k));
            token.bindButton(Event::press, "mpresss", [&token] { token.stage().pointer().startDrag(token); });
            // `home` is where the token stood when it was bound. It goes back there even when a
            // cell took it and it is hidden, so that `emptied` has only to show it again.
            token.bind(Event::release, "mlesss", [this, &room, &token, k, home = token.position()] {
                // Must come before the move home, because `drop` tests the token where it was let
                // go.
                drop(room, token, kindOfToken[k]);
                token.setPosition(home);
            });
        }
        room.at("refbtn").bindButton(Event::click, "refbtnfun", [this, &room] {
            if (!room.isSet(facts().solved)) room.run(emptied());
        });
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        static_assert(kindOfToken == goal, "each token goes to the cell of its own number");
        std::vector<Gesture> gestures;
        for (int k = 0; k < count; ++k) {
            // A hidden token already lies in a cell, perhaps a wrong one, so a solution is given
            // only while all nine are out.
            if (!room.at(tokenName(k)).isVisible()) return std::nullopt;
            gestures.push_back({tokenName(k), cellName(k)});
        }
        return gestures;
    }

private:
    /// The first cell that the token touches decides, even if it is full and a later one is not.
    void drop(RoomClip& room, Clip& token, int kind) const {
        int cell = 0;
        while (cell < count && !token.overlaps(room.at(cellName(cell)))) ++cell;
        if (cell == count || room.at(cellName(cell)).currentFrame() != emptyFrame) return;
        token.hide();
        room.run(Steps{setFrame(cellName(cell), kind), set(cellHolds(cell, kind))});
        // Comes after the steps above, since the test reads the cells' frames. A cell still empty
        // shows 1, which is no cell's goal.
        if (meetsGoal(room)) room.run(facts().onSolved);
    }

    static bool meetsGoal(const RoomClip& room) {
        for (int cell = 0; cell < count; ++cell) {
            if (!accepts(cell, room.at(cellName(cell)).currentFrame())) return false;
        }
        return true;
    }
};

}  // namespace

void TokenBoard::addTo(Level& level) const {
    Puzzle::Facts facts{.name = "box",
                        .answer = {goal.begin(), goal.end()},
                        .solved = solved,
                        .clips = {{"refbtn", 1}},
                        .onSolved = Steps{set(solved)} + reward.start};
    Effect filled;
    for (int k = 0; k < count; ++k) {
        facts.clips.insert(facts.clips.end(), {{tokenName(k), 1}, {cellName(k), lastKind}});
        // Restoring shows `goal` itself, whichever way the player filled the interchangeable
        // cells.
        filled.restore.insert(filled.restore.end(), {hide(tokenName(k)), setFrame(cellName(k), goal[k])});
    }
    level.place(view, mirror, filled + reward, {solved});
    level.views[view].puzzles.push_back(std::make_shared<Tokens>(std::move(facts)));
}

}  // namespace engine
