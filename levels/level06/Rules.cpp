// The astronomer's tower: a broken lens to mend, four gems for the orrery, and a rocket for the guard.
#include <numeric>

#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag holderOpen(int door) {
    return hit(2 + door);
}
constexpr Flag sunsSeen = hit(9);
constexpr Flag slidersSet = hit(10);
constexpr Flag skySeen = hit(11);
constexpr Flag cabinetOpen = hit(12);
constexpr Flag gemSet(int gem) {
    return hit(12 + gem);
}
constexpr Flag casketOpen = hit(17);
constexpr Flag shardSet(int shard) {
    return hit(17 + shard);
}
constexpr Flag dotsMagnified = hit(24);
constexpr Flag snakeWoken = hit(25);
constexpr Flag safeOpen = hit(26);
constexpr Flag cometsSeen = hit(27);
constexpr Flag cometBoxOpen = hit(28);
constexpr Flag lionWhole = hit(29);
constexpr Flag paperUnrolled = hit(31);
constexpr Flag paperInked = hit(32);
constexpr Flag strongboxOpen = hit(33);

/// Tile k belongs in place k, and they start in reverse.
SwapPuzzle lionMosaic() {
    std::vector<int> inOrder(26);
    std::iota(inOrder.begin(), inOrder.end(), 1);
    // clang-format off
    return {.view = "img23", .mirror = "img2", .puzzle = PickupHolder{"lion", 2, item(17)}.locking({}, 2),
            .start = {inOrder.rbegin(), inOrder.rend()}, .goal = inOrder,
            // Neighbours in a row or a column. 17 also reaches 19, though 19 does not reach 17.
            .genarr = {{2, 5}, {1, 3, 6}, {2, 7},
                       {5, 9}, {1, 4, 6, 10}, {2, 5, 11, 7}, {3, 6, 8, 12}, {7, 13},
                       {4, 10, 14}, {5, 9, 11, 15}, {6, 12, 16, 10}, {7, 11, 13, 17}, {12, 18, 8},
                       {9, 15, 19}, {10, 14, 20, 16}, {11, 15, 21, 17}, {12, 18, 16, 19, 22}, {17, 13, 23},
                       {14, 20}, {15, 21, 19, 24}, {16, 25, 22, 20}, {17, 21, 26, 23}, {18, 22},
                       {20, 25}, {21, 24, 26}, {22, 25}},
            .solved = lionWhole};
    // clang-format on
}

}  // namespace

// clang-format off
Level level06() {
    Level room({.slots = 18, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 4, 5, 6, 12, 14, 18, 20, 21, 25}});
    room.add(Hotspots{.view = "img2", .numbers = {7, 8, 11, 13, 15, 16, 19, 23}});

    // Six things open at a touch, and each holds a shard of the lens.
    std::vector<Socket> shards;
    for (int k = 1; k <= 6; ++k) {
        room.add(ClickProp{.view = "img" + std::to_string(k + 2), .mirror = k <= 4 ? "img1" : "img2",
                           .prop = PickupHolder{"door" + std::to_string(k), 10, item(k)}, .sets = holderOpen(k)});
        shards.push_back({side(k), shown("lens.pic" + std::to_string(k)), shardSet(k)});
    }

    // Two gems lie about. The hanging suns lead to the third, and the telescope to the fourth.
    room.add(StackCounter{.counter = countNum, .slots = sides(7, 10)});
    room.add(Pickup{.view = "img9", .item = item(7), .seenFrom = "img1"});
    room.add(Pickup{.view = "img10", .item = item(8), .seenFrom = "img1"});
    room.add(ClueView{.view = "img11", .sets = sunsSeen});
    room.add(DialLock{.view = "img12", .mirror = "img1", .holder = shown(item(9)),
                      .dials = "pol", .targets = {3, 4, 4, 3, 3, 4}, .needs = {sunsSeen}, .done = slidersSet,
                      .restoresDials = true});
    room.add(ClueView{.view = "img13", .sets = skySeen});
    room.add(DialLock{.view = "img14", .mirror = "img1", .holder = PickupHolder{"door7", 15, item(10)},
                      .dials = "nol", .targets = {5, 9, 7, 10}, .needs = {skySeen}, .done = cabinetOpen});

    // For four gems the orrery gives up the key to the casket, where the lens's frame lies.
    room.add(SocketSet{.view = "img15", .mirror = "img2", .on = "diahit",
                       .sockets = {{side(7), TwoState{"dia1"}, gemSet(1)}, {side(8), TwoState{"dia2"}, gemSet(2)},
                                   {side(9), TwoState{"dia3"}, gemSet(3)}, {side(10), TwoState{"dia4"}, gemSet(4)}},
                       .completes = shown(item(11))});
    room.add(DragUse{.view = "img16", .mirror = {"img2", "click16"}, .slot = side(11),
                     .target = PickupHolder{"woodbox", 19, item(12)}, .sets = casketOpen});
    room.add(SlotView{.slot = side(12), .view = "img17"});
    room.add(SocketSet{.view = "img17", .sockets = shards, .completes = PickupHolder{"lens", 2, item(13)}});
    room.add(OnPickup{.item = item(13), .then = {hide(side(12))}});

    // The lens shows the snake's code for as long as one looks, and may be used again until the snake wakes.
    room.add(DragUse{.view = "img18", .slot = side(13), .target = unrestored(PropAnimation{"dots", 16}),
                     .sets = dotsMagnified, .keepsSlot = true, .repeats = true});
    room.add(DialLock{.view = "img19", .mirror = "img2", .holder = PickupHolder{"snake", 20, item(14)},
                      .dials = "aol", .targets = {5, 7, 4, 6, 3}, .needs = {dotsMagnified}, .done = snakeWoken,
                      .consumes = side(13), .restoresDials = true});

    // The snake's crescent opens the safe. In it is the comet box, and in that a scroll.
    room.add(DragUse{.view = "img20", .mirror = "img1", .slot = side(14),
                     .target = PickupHolder{"door8", 15, item(15)}, .sets = safeOpen});
    room.add(ClueView{.view = "img21", .sets = cometsSeen});
    room.add(SlotView{.slot = side(15), .view = "img22"});
    room.add(DialLock{.view = "img22", .holder = PickupHolder{"wood", 15, item(16)},
                      .dials = "bol", .targets = {2, 3, 7, 4}, .needs = {cometsSeen}, .done = cometBoxOpen,
                      .restoresDials = true});
    room.add(OnPickup{.item = item(16), .then = {hide(side(15))}});

    // The lion's ink brings out the scroll's moons, which open the strongbox.
    room.add(lionMosaic());
    room.add(SlotView{.slot = side(16), .view = "img24"});
    room.add(StagedTarget{.view = "img24", .prop = PropAnimation{"paper", 25}.locking(3, 25),
                          .stages = {{.from = 2, .to = 2, .sets = paperUnrolled},
                                     {.slot = side(17), .from = 3, .to = 25, .sets = paperInked}}});
    room.add(DialLock{.view = "img25", .mirror = "img1", .holder = PickupHolder{"door10", 15, item(18)},
                      .dials = "col", .targets = {3, 4, 5, 6}, .needs = {paperInked}, .done = strongboxOpen,
                      .consumes = side(16)});

    // The rocket takes the guard out through the dome, while the door opens.
    room.add(EscapeSequence{.slot = side(18),
                            .chain = PropAnimation{"zom", 50}.withoutLock() +
                                     PropChain({{"edoor", 25}, endAnimation("eanim", 70)})});
    return room;
}
// clang-format on

}  // namespace levels
