/*
 * Plans exchanges by settling one place after another: the nearest wanted face is brought in step
 * by step along linked places, and a settled place is not touched again. What is left to move
 * shrinks until the goal stands. `findSwapRoute` runs a new `Router` for each choice of the place
 * to settle last and keeps the shortest result.
 */
#include "engine/puzzles/SwapRoute.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Places count from 0 here.
class Router {
public:
    Router(std::vector<int> faces, const std::vector<std::vector<int>>& genarr)
        : faces_(std::move(faces)), genarr_(genarr), settled_(faces_.size()), cameFrom_(faces_.size()) {}

    /// Settles the places farthest from `last` first, which never cuts the rest of the board in two.
    /// Parts of the board that are not linked to `last` follow, each in the same way.
    std::optional<Exchanges> route(int last, const std::vector<int>& goal) {
        std::vector<int> order = nearestFirst(last);
        for (int place = 0; place < std::ssize(faces_); ++place) {
            if (std::ranges::count(order, place) > 0) continue;
            const std::vector<int> part = nearestFirst(place);
            // Goes in front because the order is read from its back, so this part is settled after
            // those already listed.
            order.insert(order.begin(), part.begin(), part.end());
        }
        for (auto place = order.rbegin(); place != order.rend(); ++place) {  // NOLINT(modernize-loop-convert)
            const std::vector<int> near = nearestFirst(*place);
            // The search begins with the place itself, so a face that is already right costs no
            // exchange.
            const auto source = std::ranges::find_if(near, [&](int other) { return faces_[other] == goal[*place]; });
            if (source == near.end()) return std::nullopt;
            // Each exchange brings the face one link nearer. On a row of three showing 1, 2, 3, a
            // 3 wanted at the first place gives 1, 3, 2 and then 3, 1, 2.
            for (int at = *source; at != *place; at = cameFrom_[at]) exchange(at, cameFrom_[at]);
            settled_[*place] = true;
        }
        return faces_ == goal ? std::optional(exchanges_) : std::nullopt;
    }

private:
    bool lists(int first, int second) const { return std::ranges::count(genarr_[first], second + 1) > 0; }

    std::vector<int> nearestFirst(int from) {
        std::vector<int> reached{from};
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const int place = reached[next];
            for (int other = 0; other < std::ssize(faces_); ++other) {
                const bool linked = lists(place, other) || lists(other, place);
                // Settled places are walls here, so no later path runs through them.
                if (!linked || settled_[other] || std::ranges::count(reached, other) > 0) continue;
                cameFrom_[other] = place;
                reached.push_back(other);
            }
        }
        return reached;
    }

    void exchange(int a, int b) {
        std::swap(faces_[a], faces_[b]);
        // A link may be listed on one side only, and the token pressed first must be the one that
        // lists the other.
        exchanges_.push_back(lists(a, b) ? std::pair{a + 1, b + 1} : std::pair{b + 1, a + 1});
    }

    std::vector<int> faces_;
    const std::vector<std::vector<int>>& genarr_;
    std::vector<bool> settled_;
    std::vector<int> cameFrom_;
    Exchanges exchanges_;
};

}  // namespace

Exchanges findSwapRoute(const std::vector<int>& faces, const std::vector<int>& goal,
                        const std::vector<std::vector<int>>& genarr) {
    std::optional<Exchanges> best;
    for (int last = 0; last < std::ssize(faces); ++last) {
        auto route = Router(faces, genarr).route(last, goal);
        if (route && (!best || route->size() < best->size())) best = std::move(route);
    }
    return best.value_or(Exchanges{});
}

}  // namespace engine
