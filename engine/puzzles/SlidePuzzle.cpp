/*
 * Runs a board on which a click slides a tile into the gap. `addTo` registers a `Sliding`, which
 * gives an unsolved board a `Tiles` for the visit; the slide that reaches the goal makes a `Win`,
 * which sets the flag and starts the opening after a pause. The arrangement is kept in `faces_`,
 * apart from the clips, whose frames catch up when a slide ends. `solution` searches onward from
 * those faces.
 */
#include "engine/puzzles/SlidePuzzle.h"

#include <algorithm>
#include <queue>

#include "engine/RoomClip.h"

namespace engine {
namespace {

using platform::Clip;
using platform::Event;
using platform::numbered;

using Faces = std::vector<int>;

constexpr std::chrono::milliseconds pauseBeforeOpening{100};
constexpr platform::Glow slidingGlow{.colour = 0xFFFF00, .blur = 20, .strength = 2};

Name tileName(const SlidePuzzle& row, int k) {
    return numbered(row.board.subject + ".q", k);
}

/// The blank tile, if it lies beside tile `k`.
std::optional<int> gapBeside(const SlidePuzzle& row, const Faces& faces, int k) {
    const std::vector<int>& beside = row.neighbours[k - 1];
    // With the default row at its start, the blank face 3 is on tile 1. Tile 2 has tile 1 beside
    // it, so the result is 1; tile 4 has only 3 and 5, which show 2 and 6, so there is none.
    const auto gap = std::ranges::find(beside, row.blank, [&](int tile) { return faces[tile - 1]; });
    return gap == beside.end() ? std::nullopt : std::optional(*gap);
}

/// The fewest clicks that lead to the goal; none if it is shown already, or out of reach.
std::vector<Gesture> shortestRoute(const SlidePuzzle& row, const Faces& from) {
    // A breadth-first search, so the first route found to an arrangement is a shortest one. The
    // map also marks what has been reached, which keeps the search finite.
    std::map<Faces, std::vector<Gesture>> routes{{from, {}}};
    for (std::queue<Faces> open({from}); !open.empty() && !routes.contains(row.goal); open.pop()) {
        for (int k = 1; k <= std::ssize(from); ++k) {
            Faces next = open.front();
            const auto gap = gapBeside(row, next, k);
            if (!gap) continue;
            std::swap(next[k - 1], next[*gap - 1]);
            if (routes.contains(next)) continue;
            routes[next] = routes[open.front()] + std::vector<Gesture>{{tileName(row, k)}};
            open.push(std::move(next));
        }
    }
    // If the goal was never reached, the lookup adds an empty route and returns that.
    return routes[row.goal];
}

/// Made by the winning slide. It belongs to the room, so the win counts even if the view is left before the board
/// opens.
class Win : public platform::Behaviour {
public:
    Win(RoomClip& room, const SlidePuzzle& row) {
        room.clip().after(pauseBeforeOpening, [&room, &row] {
            room.log().trace("succes----------------");
            room.run(set(row.solved));
            // The flag is set wherever the player is by now, but the board's clip is only started
            // while its view is the current one.
            if (room.view() == row.view) room.run(row.board.start);
        });
    }
};

/// The board during one visit.
class Tiles : public platform::Behaviour {
public:
    // `faces_` begins with the same `start` that `addTo` puts in the prepare steps, so that it
    // agrees with the frames shown.
    Tiles(RoomClip& room, const SlidePuzzle& row) : room_(room), row_(row), faces_(row.start) {
        for (int k = 1; k <= std::ssize(faces_); ++k) {
            tile(k).bindButton(Event::click, "tilefun", [this, k] { slide(k); });
        }
    }

    const Faces& faces() const { return faces_; }

private:
    Clip& tile(int k) const { return room_.at(tileName(row_, k)); }

    void slide(int k) {
        const auto gap = gapBeside(row_, faces_, k);
        // The flag is set only after the pause, so until then it is the `Win` that shows the board
        // is finished and refuses further slides.
        if (!gap || room_.clip().behaviour<Win>() != nullptr) return;
        room_.log().trace(numbered("t1=", row_.blank));
        room_.log().trace(numbered("t2=", faces_[k - 1]));
        room_.run(inputOff());
        tile(k).setGlow(slidingGlow);
        tilesMoving_ = 2;
        // Exchanged as the slide begins, while the clips keep their old frames until `endSlide`.
        // From the default start, a click on tile 2 gives 4, 3, 2, 1, 6, 5.
        std::swap(faces_[k - 1], faces_[*gap - 1]);
        // Called by both tweens; only the second arrival ends the slide and gives the input back.
        const auto arrive = [this, k, other = *gap] {
            if (--tilesMoving_ == 0) endSlide(k, other);
        };
        tile(*gap).tweenTo(tile(k).pose().position, arrive);
        tile(k).tweenTo(tile(*gap).pose().position, arrive);
    }

    /// The two tiles go home, each with the other's face.
    void endSlide(int first, int second) {
        for (const int k : {first, second}) {
            tile(k).setPosition(tile(k).pose().position);
            tile(k).gotoAndStop(faces_[k - 1]);
            tile(k).setGlow(std::nullopt);
        }
        room_.run(inputOn());
        if (faces_ == row_.goal) room_.clip().own<Win>(room_, row_);
    }

    RoomClip& room_;
    const SlidePuzzle& row_;
    Faces faces_;
    int tilesMoving_ = 0;
};

class Sliding : public Puzzle {
public:
    Sliding(Facts facts, SlidePuzzle row) : Puzzle(std::move(facts)), row_(std::move(row)) {}

    void place(RoomClip& room) const override {
        if (!room.isSet(row_.solved)) room.at(facts().name).own<Tiles>(room, row_);
    }

    std::optional<std::vector<Gesture>> solution(const RoomClip& room) const override {
        const Tiles* tiles = room.at(facts().name).behaviour<Tiles>();
        if (tiles == nullptr) return std::nullopt;
        const std::vector<Gesture> clicks = shortestRoute(row_, tiles->faces());
        return clicks.empty() ? std::nullopt : std::optional(clicks);
    }

private:
    // `Tiles` and `Win` hold references to this copy, so the puzzle must outlive them.
    SlidePuzzle row_;
};

}  // namespace

void SlidePuzzle::addTo(Level& level) const {
    Puzzle::Facts facts{board.subject, goal, solved, {}, {}, Steps{set(solved)} + board.start};
    Effect tiles;
    for (int k = 1; k <= std::ssize(goal); ++k) {
        const Name tile = tileName(*this, k);
        facts.clips.emplace_back(tile, std::ranges::max(goal));
        // `at` throws if `start` is shorter than `goal`, whose length sets the number of tiles.
        tiles.prepare.push_back(setFrame(tile, start.at(k - 1)));
        tiles.restore.push_back(setFrame(tile, goal[k - 1]));
    }
    level.place(view, mirror, tiles + board, {solved});
    level.views[view].puzzles.push_back(std::make_shared<Sliding>(std::move(facts), *this));
}

}  // namespace engine
