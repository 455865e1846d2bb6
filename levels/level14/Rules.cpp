// The tavern cellar: four bottles for four glasses, and an innkeeper who cannot refuse a drink.
#include "InterlockSwitch.h"
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag leverOn = hit(3);
constexpr Flag valveOn = hit(4);
constexpr Flag leverWasOn = hit(5);
constexpr Flag valveWasOn = hit(6);
constexpr Flag tunOpen = hit(7);
constexpr Flag appleTubOpen = hit(8);
constexpr Flag herringTubOpen = hit(9);
constexpr Flag tillOpen = hit(10);
constexpr Flag leftBatPaid = hit(19);
constexpr Flag rightBatPaid = hit(20);
constexpr Flag candlesLit = hit(21);
constexpr Flag rackOpen = hit(22);
constexpr Flag hookFitted = hit(23);
constexpr Flag hookLashed = hit(24);
constexpr Flag crockFished = hit(25);
constexpr Flag billRead = hit(26);
constexpr Flag pantryOpen = hit(27);
constexpr Flag ballHome = hit(28);
constexpr Flag dresserOpen = hit(29);
constexpr Flag hutchOpen = hit(30);
constexpr Flag cageOpen = hit(35);
constexpr Flag boardSolved = hit(40);

constexpr Flag toothSet(int tooth) {
    return hit(10 + tooth);
}

constexpr Flag glassFilled(int glass) {
    return hit(30 + glass);
}

std::vector<Socket> toothSockets() {
    std::vector<Socket> sockets;
    for (int tooth = 1; tooth <= 8; ++tooth) {
        sockets.push_back({side(tooth + 1), shown("pic" + std::to_string(tooth)), toothSet(tooth)});
    }
    return sockets;
}

/// Nothing is poured until all four glasses stand on the tray.
DragUse pouring(InventorySlot bottle, int glass) {
    return {.view = "img29",
            .slot = bottle,
            .on = "glass",
            .target = PropAnimation{"glass" + std::to_string(glass), 10}.withoutLock(),
            .needs = {itmtaken(21), itmtaken(22), itmtaken(23), itmtaken(24)},
            .sets = glassFilled(glass)};
}

}  // namespace

// clang-format off
Level level14() {
    Level room({.slots = 25, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 12, 14, 17, 22, 24, 25, 28, 30}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 11, 13, 15, 16, 18, 19, 26}});

    // The beer engine's gauges give the tun's code, and the tun the first bottle.
    room.add(InterlockSwitch{.view = "img3", .mirror = "img2",
                             .first = {"sq2", valveOn, valveWasOn}, .second = {"sq1", leverOn, leverWasOn}});
    room.add(DialLock{.view = "img4", .mirror = "img1", .holder = PickupHolder{"door1", 15, item(1)},
                      .dials = "aol", .targets = {8, 4, 6}, .needs = {leverWasOn, valveWasOn}, .done = tunOpen});

    // Eight gold teeth make the skull give up the key of the till.
    room.add(StackCounter{.counter = countNum, .slots = sides(2, 9)});
    room.add(Pickup{.view = "img5", .item = item(2), .seenFrom = "img1"});
    room.add(Pickup{.view = "img6", .item = item(3), .seenFrom = "img1"});
    room.add(Pickup{.view = "img7", .item = item(4), .seenFrom = "img1"});
    room.add(Pickup{.view = "img8", .item = item(5), .seenFrom = "img2"});
    room.add(Pickup{.view = "img9", .item = item(6), .seenFrom = "img2"});
    room.add(Pickup{.view = "img10", .item = item(7), .seenFrom = "img2"});
    room.add(ClickProp{.view = "img11", .mirror = {"img2", "click11"}, .prop = PickupHolder{"drum1", 10, item(8)},
                       .sets = appleTubOpen});
    room.add(ClickProp{.view = "img12", .mirror = {"img1", "click12"}, .prop = PickupHolder{"drum2", 10, item(9)},
                       .sets = herringTubOpen});
    room.add(SocketSet{.view = "img13", .mirror = {"img2", "skul"}, .sockets = toothSockets(),
                       .completes = PickupHolder{"skull", 5, item(10)}.withoutLock()});

    // The till's two coins pay the bats, for the second bottle and a hook.
    room.add(DragUse{.view = "img14", .mirror = "img1", .slot = side(10),
                     .target = PickupHolder{"box1", 22, {item(11), item(12)}}.locking(2, 21), .sets = tillOpen});
    room.add(DragUse{.view = "img15", .mirror = "img2", .slot = sides(11, 12),
                     .target = TwoState{"coin1"} + PickupHolder{"fly1", 2, item(13)}, .sets = leftBatPaid});
    room.add(DragUse{.view = "img16", .mirror = "img2", .slot = sides(11, 12),
                     .target = TwoState{"coin2"} + PickupHolder{"fly2", 2, item(14)}, .sets = rightBatPaid});

    // The candles that catch show which corks to pull for the third bottle.
    Effect candles;
    for (int n = 1; n <= 8; ++n) candles = candles + TwoState{"lit" + std::to_string(n)};
    room.add(ClickProp{.view = "img17", .mirror = "img1", .prop = candles, .clicked = "redbtn", .sets = candlesLit});
    room.add(DialLock{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(15)},
                      .dials = "bol", .targets = {2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1}, .needs = {candlesLit},
                      .done = rackOpen});

    // Each fruit has its own row. Behind them lies the twine that lashes the hook to the pole.
    room.add(SwapPuzzle{.view = "img19", .mirror = "img2", .puzzle = PickupHolder{"puz", 2, item(16)},
                        .start = {3, 4, 1, 2, 4, 3, 4, 1, 2, 3, 2, 1},
                        .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4},
                        .genarr = {{2, 4}, {1, 5, 3}, {6, 2}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9},
                                   {4, 8, 10}, {7, 5, 9, 11}, {6, 8, 12}, {7, 11}, {10, 12, 8}, {11, 9}},
                        .solved = boardSolved});
    room.add(Pickup{.view = "img20", .item = item(17), .seenFrom = "img1"});
    room.add(SlotView{.slot = side(17), .view = "img21"});
    room.add(StagedTarget{.view = "img21", .prop = PickupHolder{"stick", 3, item(18)}.withoutLock(),
                          .stages = {{.slot = side(14), .from = 2, .to = 2, .sets = hookFitted},
                                     {.slot = side(16), .from = 3, .to = 3, .sets = hookLashed}}});
    room.add(OnPickup{.item = item(18), .then = {hide(side(17))}});

    // The gaff fishes a bill out of the crock, and its prices open the pantry: the fourth bottle.
    room.add(DragUse{.view = "img22", .mirror = "img1", .slot = side(18),
                     .target = PickupHolder{"pot", 17, item(19)}, .sets = crockFished});
    for (const char* view : {"img1", "img22"}) room.add(OnEntry{view, {when({itmtaken(19)}, {setFrame("pot", 1)})}});
    room.add(SlotView{.slot = side(19), .view = "img23"});
    room.add(ClickProp{.view = "img23", .prop = TwoState{"paper"}, .sets = billRead});
    room.add(DialLock{.view = "img24", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(20)},
                      .dials = "col", .targets = {3, 6, 4}, .needs = {billRead}, .done = pantryOpen,
                      .consumes = side(19)});

    // The ball uncovers the dresser's code, and the dresser holds the hutch's. Each has two glasses.
    room.add(StepProp{.view = "img25", .mirror = "img1", .prop = {"ball", 36}, .sets = ballHome,
                      .also = TwoState{"sq"}});
    room.add(StackCounter{.counter = countNum1, .slots = sides(21, 24), .mode = StackCounter::Mode::heldCount});
    room.add(DialLock{.view = "img26", .mirror = "img2", .holder = PickupHolder{"door4", 15, {item(21), item(22)}},
                      .dials = "dol", .targets = {5, 4, 3, 7}, .needs = {ballHome}, .done = dresserOpen});
    room.add(DialLock{.view = "img28", .mirror = "img1", .holder = PickupHolder{"door5", 15, {item(23), item(24)}},
                      .dials = "gol", .targets = {4, 2, 5, 3}, .needs = {dresserOpen}, .done = hutchOpen});

    // The measures in the glasses open the cage of the strongest brew, which carries the innkeeper off.
    room.add(CollectionView{.view = "img29", .pieces = {{"glass1", item(21)}, {"glass2", item(22)},
                                                        {"glass3", item(23)}, {"glass4", item(24)}}});
    room.add(pouring(side(1), 1));
    room.add(pouring(side(13), 2));
    room.add(pouring(side(15), 3));
    room.add(pouring(side(20), 4));
    room.add(DialLock{.view = "img30", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(25)},
                      .dials = "kol", .targets = {5, 4, 2, 3},
                      .needs = {glassFilled(1), glassFilled(2), glassFilled(3), glassFilled(4)}, .done = cageOpen,
                      .consumes = sides(21, 24)});
    room.add(EscapeSequence{.slot = side(25), .chain = PropChain({{"zom", 23}, {"edoor", 50}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
