// The armoury: four knives for two shields, and a cat that sits on the key.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag bannerSeen = hit(3);
constexpr Flag cabinetOpen = hit(4);
constexpr Flag rackSeen = hit(5);
constexpr Flag chestOpen = hit(6);
constexpr Flag leftRingHung = hit(7);
constexpr Flag rightRingHung = hit(8);
constexpr Flag knife1Set = hit(9);
constexpr Flag knife2Set = hit(10);
constexpr Flag knife3Set = hit(11);
constexpr Flag knife4Set = hit(12);
constexpr Flag larderOpen = hit(13);
constexpr Flag catFed = hit(14);
constexpr Flag boardSolved = hit(15);
constexpr Flag winchUnlocked = hit(16);
constexpr Flag winchTurned = hit(17);

}  // namespace

// clang-format off
Level level02() {
    Level room({.slots = 9, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 6, 13, 16}});
    room.add(Hotspots{.view = "img2", .numbers = {4, 5, 8, 11, 12, 14, 15}});

    // The banner gives the cabinet's code, and the cabinet the first knife.
    room.add(ClueView{.view = "img3", .sets = bannerSeen});
    room.add(DialLock{.view = "img4", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(1)},
                      .dials = "aol", .targets = {5, 3, 4, 3, 4, 2}, .needs = {bannerSeen}, .done = cabinetOpen});

    // The arrow rack gives the chest's code. Its ring and a loose one open the bulls' doors: the second knife.
    room.add(ClueView{.view = "img5", .sets = rackSeen});
    room.add(DialLock{.view = "img6", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(2)},
                      .dials = "bol", .targets = {4, 2, 3, 7, 2, 6}, .needs = {rackSeen}, .done = chestOpen});
    room.add(Pickup{.view = "img7", .item = item(3), .seenFrom = "img1"});
    room.add(SocketSet{.view = "img8", .mirror = "img2",
                       .sockets = {{side(2), TwoState{"door3.ring1"}, leftRingHung},
                                   {side(3), TwoState{"door3.ring2"}, rightRingHung}},
                       .completes = PickupHolder{"door3", 15, item(4)}});

    // Two more knives lie about. Each shield takes any two, and then shows half of the larder's code.
    room.add(Pickup{.view = "img9", .item = item(5), .seenFrom = "img1"});
    room.add(Pickup{.view = "img10", .item = item(6), .seenFrom = "img1"});
    const Slots knives{side(1), side(4), side(5), side(6)};
    room.add(AnyOfUse{.view = "img11", .mirror = "img2", .group = knives,
                      .sockets = {{shown("knife1"), knife1Set}, {shown("knife2"), knife2Set}},
                      .completes = PropAnimation{"shild1", 15}});
    room.add(AnyOfUse{.view = "img12", .mirror = "img2", .group = knives,
                      .sockets = {{shown("knife3"), knife3Set}, {shown("knife4"), knife4Set}},
                      .completes = PropAnimation{"shild2", 15}});

    // The larder holds a fish, for which the cat gets up off the key.
    room.add(DialLock{.view = "img13", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(7)},
                      .dials = "col", .targets = {3, 4, 2, 5},
                      .needs = {knife1Set, knife2Set, knife3Set, knife4Set}, .done = larderOpen});
    room.add(DragUse{.view = "img14", .mirror = {"img2", "click14"}, .slot = side(7),
                     .target = PickupHolder{"cat", 29, item(8)}, .sets = catFed});

    // Two armies must change sides through one pass, token 7. Behind the board lies the crank.
    room.add(SwapPuzzle{.view = "img15", .mirror = "img2", .puzzle = PickupHolder{"puz", 15, item(9)},
                        .start = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                        .goal = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                        .genarr = {{2, 3, 5}, {1, 4, 3, 6}, {1, 2, 4, 5, 6, 8}, {2, 3, 7, 6, 9}, {1, 3, 8, 10, 6},
                                   {2, 3, 4, 5, 8, 9, 11, 7}, {4, 14, 6, 16, 9, 18}, {3, 5, 6, 9, 10, 11},
                                   {7, 4, 6, 11, 8}, {5, 8, 11}, {6, 8, 9, 10}, {13, 15, 16, 14}, {12, 15, 17},
                                   {7, 18, 16, 15, 12}, {12, 13, 14, 16, 17, 19}, {12, 14, 15, 7, 17, 18, 19, 20},
                                   {13, 15, 16, 19, 21}, {7, 14, 16, 19, 20}, {15, 16, 17, 18, 20, 21},
                                   {18, 16, 19, 21}, {17, 19, 20}},
                        .solved = boardSolved});

    // The key frees the winch and the crank turns it: the weight falls on the guard, and the gate rises.
    room.add(DragUse{.view = "img16", .mirror = "img1", .slot = side(8), .target = PropAnimation{"key1", 19},
                     .sets = winchUnlocked});
    room.add(DragUse{.view = "img16", .mirror = "img1", .slot = side(9),
                     .target = PropAnimation{"triger1", 28}.then({goTo("img1")}),
                     .needs = {winchUnlocked}, .sets = winchTurned});
    room.add(EscapeSequence{.needs = {winchTurned},
                            .chain = PropAnimation{"zom1", 55}.at(20, {play("gate1")}) +
                                     unstarted(PropChain({{"gate1", 35}, endAnimation()}))});
    return room;
}
// clang-format on

}  // namespace levels
