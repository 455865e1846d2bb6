// The treasury: eight silver crowns buy a casket, and the casket holds the miser's missing eye.
#include "ClickSet.h"
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag urnOpen = hit(3);
constexpr Flag stoneMoved = hit(8);
constexpr Flag curtainDrawn = hit(9);
constexpr Flag ledgerOpen = hit(10);
constexpr Flag safeOpen = hit(11);
constexpr Flag pigBroken = hit(12);
constexpr Flag casketSold = hit(13);
constexpr Flag abacusSeen = hit(14);
constexpr Flag cofferOpen = hit(15);
constexpr Flag toadFed = hit(24);
constexpr Flag casketOpen = hit(25);
constexpr Flag handLowered = hit(26);
constexpr Flag eyeSet = hit(27);
constexpr Flag portraitSeen = hit(29);
constexpr Flag boardSolved = hit(30);

constexpr int coins = 8;

constexpr Flag coinPaid(int coin) {
    return hit(15 + coin);
}

}  // namespace

// clang-format off
Level level05() {
    Level room({.slots = 13, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {7, 8, 12, 13, 14, 15, 17, 19, 20}});
    room.add(Hotspots{.view = "img2", .numbers = {5, 6, 9, 10, 11, 16}});

    // Six coins need only finding.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img1"});
    room.add(Pickup{.view = "img4", .item = item(2), .seenFrom = "img1"});
    room.add(ClickProp{.view = "img7", .mirror = "img1", .prop = PickupHolder{"door1", 10, item(3)}, .sets = urnOpen});
    room.add(ClickSet{.view = "img8", .mirror = "img1",
                      .parts = {{"door2.tri1", hit(4)}, {"door2.tri2", hit(5)},
                                {"door2.tri3", hit(6)}, {"door2.tri4", hit(7)}},
                      .completes = PickupHolder{"door2", 10, item(4)}});
    room.add(ClickProp{.view = "img9", .mirror = "img2", .prop = PickupHolder{"stone1", 10, item(5)},
                       .sets = stoneMoved});
    room.add(ClickProp{.view = "img10", .mirror = "img2", .prop = PickupHolder{"door3", 10, item(6)},
                       .sets = curtainDrawn});

    // The ledger, read with the price list, gives the safe's code: the seventh coin.
    room.add(ClickProp{.view = "img11", .mirror = "img2", .prop = TwoState{"ung"}, .sets = ledgerOpen});
    room.add(DialLock{.view = "img12", .mirror = {"img1", "door04"}, .holder = PickupHolder{"door4", 10, item(7)},
                      .dials = "aol", .targets = {6, 10, 9}, .needs = {ledgerOpen}, .done = safeOpen});

    // The abacus gives the coffer's code, the coffer a hammer, and the china pig the eighth coin.
    room.add(ClueView{.view = "img15", .sets = abacusSeen});
    room.add(DialLock{.view = "img16", .mirror = "img2", .holder = PickupHolder{"door6", 8, item(9)}.withoutLock(),
                      .dials = "col", .targets = {5, 5, 7, 5, 7, 6, 8, 4, 2}, .needs = {abacusSeen},
                      .done = cofferOpen});
    room.add(DragUse{.view = "img14", .mirror = "img1", .slot = side(9), .target = PickupHolder{"door5", 23, item(8)},
                     .sets = pigBroken});

    // The machine counts its takings when a coin has dropped, and again on entry: the player may have left before.
    Condition paidInFull;
    for (int coin = 1; coin <= coins; ++coin) {
        room.add(DragUse{.view = "img17", .slot = side(coin), .on = "coin1", .target = {{play("coin1")}, {}},
                         .sets = coinPaid(coin)});
        paidInFull.emplace_back(coinPaid(coin));
    }
    const PropAnimation hatch = TwoState{"box1"}.then({set(casketSold), arm(item(10))});
    room.add(Prop{.view = "img17",
                  .prop = PropAnimation{"coin1", 8}.withoutLock().then({when(paidInFull, {hatch.start()})})});
    room.add(Prop{.view = "img17", .prop = hatch, .doneWhen = paidInFull});
    room.add(OnEntry{.view = "img1", .steps = {when({casketSold}, {hatch.finish()})}});

    // The king's portrait tells which jewel goes in which row. The board holds a fly, and the toad the casket's key.
    room.add(ClueView{.view = "img20", .sets = portraitSeen});
    room.add(SwapPuzzle{.view = "img5", .mirror = "img2", .puzzle = PickupHolder{"puz", 50, item(11)},
                        .start = {4, 3, 4, 3, 4, 1, 3, 4, 3, 3, 4, 2, 2, 1, 2, 1, 2, 1, 2, 1},
                        .goal = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
                        .genarr = {{2, 6}, {1, 3, 7}, {2, 4, 8}, {5, 9, 3}, {4, 10},
                                   {1, 11, 7}, {2, 6, 8, 12}, {7, 13, 9, 3}, {4, 10, 14, 8}, {5, 9, 15},
                                   {6, 12, 16}, {7, 11, 13, 17}, {12, 18, 8, 14}, {9, 15, 19, 13}, {10, 14, 20},
                                   {11, 17}, {12, 18, 16}, {17, 13, 19}, {18, 14, 20}, {15, 19}},
                        .needs = {portraitSeen}, .solved = boardSolved});
    room.add(DragUse{.view = "img6", .mirror = "img2", .slot = side(11), .target = PickupHolder{"ung2", 26, item(12)},
                     .sets = toadFed});
    room.add(SlotView{.slot = side(10), .view = "img18"});
    room.add(DragUse{.view = "img18", .slot = side(12), .target = PickupHolder{"box2", 8, item(13)},
                     .sets = casketOpen});
    room.add(OnPickup{.item = item(13), .then = {hide(side(10))}});

    // With both eyes the miser sees his gold again, and forgets the door.
    room.add(ClickProp{.view = "img19", .mirror = {"img1", "click19.hand1"}, .prop = TwoState{"zom.hand1"},
                       .sets = handLowered});
    room.add(DragUse{.view = "img19", .mirror = {"img1", "click19.eye1"}, .slot = side(13), .on = "zom",
                     .target = PropAnimation{"zom.eye1", 4}.withoutLock(), .needs = {handLowered}, .sets = eyeSet});
    room.add(EscapeSequence{.needs = {eyeSet},
                            .chain = PropChain({PropAnimation{"click19", 40}.at(10, {play("edoor")}), endAnimation()}) +
                                     unstarted(PropAnimation{"edoor", 30}.withoutLock())});
    return room;
}
// clang-format on

}  // namespace levels
