// The nursery: five bears to put to bed, and a rocket for Nanny.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag drawersOpen = hit(7);
constexpr Flag jackWound = hit(8);
constexpr Flag blindDrawn = hit(9);
constexpr Flag seatOpen = hit(10);
constexpr Flag flamesSeen = hit(11);
constexpr Flag stoveOpen = hit(12);
constexpr Flag panOnFire = hit(13);
constexpr Flag iceMelted = hit(14);
constexpr Flag catWoken = hit(15);
constexpr Flag timetableRead = hit(16);
constexpr Flag clockOpen = hit(17);
constexpr Flag dollsUnpacked = hit(18);
constexpr Flag hatboxOpen = hit(19);
constexpr Flag houseOpen = hit(23);
constexpr Flag curtainsOpen = hit(34);
constexpr Flag matchboxOpen = hit(35);
constexpr Flag rocketTied = hit(40);
constexpr Flag boardSolved = hit(43);

// These count from 1.
constexpr Flag flowerOpen(int n) {
    return hit(2 + n);
}
constexpr Flag lampLit(int n) {
    return hit(19 + n);
}
constexpr Flag bearInBed(int n) {
    return hit(23 + n);
}
constexpr Flag capOn(int n) {
    return hit(28 + n);
}

Condition all(Flag (*flag)(int), int count) {
    return hits(flag(1).number, flag(count).number);
}

Name nth(const Name& prefix, int n) {
    return prefix + std::to_string(n);
}

/// The bears go in first, then their caps. A trail of stars joins each cap to the next; the last has one of its own.
void addBed(Level& room, const Slots& bears, const Slots& caps) {
    Steps showTrails;
    for (int n = 1; n <= 5; ++n) {
        const Effect trail = shown(nth("st", n));
        const Condition joined = n < 5 ? Condition{capOn(n), capOn(n + 1)} : Condition{capOn(n)};
        room.add(Prop{.view = "img20", .mirror = "img1", .prop = trail, .doneWhen = joined});
        showTrails.push_back(when(joined, trail.start));
    }
    SocketSet pillows{.view = "img20", .mirror = "img1", .on = "toy"};
    SocketSet heads{.view = "img20", .mirror = "img1", .on = "toy", .needs = all(bearInBed, 5)};
    for (int n = 1; n <= 5; ++n) {
        pillows.sockets.push_back({bears[n - 1], TwoState{nth("toy", n)}, bearInBed(n)});
        heads.sockets.push_back({caps[n - 1], shown(nth("cap", n)) + Effect(showTrails, {}), capOn(n)});
    }
    room.add(pillows);
    room.add(heads);
}

}  // namespace

// clang-format off
Level level13() {
    Level room({.slots = 20, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 6, 8, 12, 16, 17, 18, 20}});
    room.add(Hotspots{.view = "img2", .numbers = {4, 7, 9, 14, 21, 26, 27}});

    const Slots bears{side(1), side(4), side(5), side(8), side(10)};
    const Slots caps{side(3), side(12), side(13), side(14), side(18)};
    room.add(StackCounter{.counter = countNum, .slots = bears});
    room.add(StackCounter{.counter = countNum1, .slots = caps});
    room.add(StackCounter{.counter = countNum2, .slots = sides(15, 17)});

    // One bear rides the rocking horse. The flowers, the blind and the fire each give a code that frees another.
    room.add(Pickup{.view = "img13", .item = item(10), .seenFrom = "img1"});
    for (int n = 1; n <= 4; ++n) {
        room.add(ClickProp{.view = "img3", .mirror = "img1", .prop = TwoState{nth("fl", n)}, .sets = flowerOpen(n)});
    }
    room.add(DialLock{.view = "img4", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(1)},
                      .dials = "aol", .targets = {9, 6, 8, 4}, .needs = all(flowerOpen, 4), .done = drawersOpen});
    room.add(ClickProp{.view = "img6", .mirror = "img1", .prop = PropAnimation{"paper", 15}, .sets = blindDrawn});
    room.add(DialLock{.view = "img7", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(4)},
                      .dials = "bol", .targets = {3, 4, 2, 5, 8, 9, 6, 7}, .needs = {blindDrawn}, .done = seatOpen});
    room.add(StepProp{.view = "img8", .prop = {"fire1", 6}, .control = "bluebtn", .cycles = true, .sets = flamesSeen});
    room.add(DialLock{.view = "img9", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(5)},
                      .dials = "col", .targets = {4, 3, 6, 5}, .needs = {flamesSeen}, .done = stoveOpen});

    // The fifth is frozen into the wash basin, and must be thawed in the pan.
    room.add(Pickup{.view = "img10", .item = item(6), .seenFrom = "img1"});
    room.add(Pickup{.view = "img11", .item = item(7), .seenFrom = "img2"});
    room.add(StagedTarget{.view = "img8", .mirror = "img1", .prop = PickupHolder{"anim1", 10, item(8)}.locking(3, 10),
                          .stages = {{.slot = side(7), .on = "fire1", .from = 2, .to = 2, .sets = panOnFire},
                                     {.slot = side(6), .on = "fire1", .from = 3, .to = 10, .sets = iceMelted}}});

    // The nightcaps: on the jack-in-the-box, in the smallest doll, in the hatbox, and in the clock.
    room.add(Pickup{.view = "img5", .item = item(2), .seenFrom = "img1"});
    room.add(DragUse{.view = "img2", .slot = side(2), .target = PickupHolder{"beem", 35, item(3)}, .sets = jackWound});
    room.add(StepProp{.view = "img17", .mirror = "img1", .prop = PickupHolder{"pots", 12, item(13)}, .revealsAt = 5,
                      .sets = dollsUnpacked});
    room.add(ClickProp{.view = "img18", .mirror = "img1", .prop = PickupHolder{"door5", 15, item(14)},
                       .sets = hatboxOpen});
    room.add(ClickProp{.view = "img14", .mirror = {"img2", "click14"}, .prop = PickupHolder{"cat", 10, item(11)},
                       .sets = catWoken});
    room.add(SlotView{.slot = side(11), .view = "img15"});
    room.add(ClickProp{.view = "img15", .prop = TwoState{"paper2"}, .sets = timetableRead});
    room.add(DialLock{.view = "img16", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(12)},
                      .dials = "dol", .targets = {4, 6, 5, 3}, .needs = {timetableRead}, .done = clockOpen,
                      .consumes = side(11)});

    // The last is in the doll's house, whose code the night-lights throw on the wall.
    room.add(Pickup{.view = "img23", .item = item(15), .seenFrom = "img1"});
    room.add(Pickup{.view = "img24", .item = item(16), .seenFrom = "img1"});
    room.add(Pickup{.view = "img25", .item = item(17), .seenFrom = "img2"});
    for (int n = 1; n <= 3; ++n) {
        room.add(DragUse{.view = "img26", .mirror = {"img2", nth("lamp0", n)}, .slot = side(14 + n), .on = "lamp",
                         .target = PropAnimation{nth("lamp", n), n == 1 ? 28 : 30}, .sets = lampLit(n)});
    }
    room.add(DialLock{.view = "img27", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(18)},
                      .dials = "nol", .targets = {5, 4, 3}, .needs = all(lampLit, 3), .done = houseOpen});

    // The caps spell the word that opens the puppet theatre, where the rocket is.
    addBed(room, bears, caps);
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(19)},
                      .dials = "mol", .targets = {12, 11, 9, 8, 4}, .needs = all(capOn, 5), .done = curtainsOpen});

    // The matches are kept out of reach, behind the picture wheel.
    room.add(SwapPuzzle{.view = "img12", .mirror = "img1", .puzzle = PickupHolder{"puz", 2, item(9)},
                        .start = {4, 5, 7, 2, 8, 3, 8, 1, 2, 6, 7, 4, 1, 5, 3, 6},
                        .goal = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},
                        .genarr = {{2, 15, 3}, {1}, {1, 5, 4}, {3}, {3, 6, 7}, {5}, {9, 5, 8}, {7},
                                   {11, 10, 7}, {9}, {9, 12, 13}, {11}, {11, 14, 15}, {13}, {1, 13, 16}, {15}},
                        .solved = boardSolved});
    room.add(SlotView{.slot = side(9), .view = "img22"});
    room.add(ClickProp{.view = "img22", .prop = PickupHolder{"matchbox", 10, item(20)}, .sets = matchboxOpen});
    room.add(OnPickup{.item = item(20), .then = {hide(side(9))}});

    // Nanny takes the rocket, and the match sends her through the roof.
    const PropAnimation nanny =
        PropAnimation{"zom", 30}.locking(2, 13).stoppingAt(13).alsoLocking(14, 30).then({play("edoor")});
    room.add(DragUse{.view = "img1", .slot = side(19), .target = unrestored(nanny), .sets = rocketTied});
    room.add(EscapeSequence{.slot = side(20), .on = "zom", .needs = {rocketTied},
                            .chain = Effect({play("zom", 14)}, {}) +
                                     unstarted(PropChain({{"edoor", 36}, endAnimation()}))});
    return room;
}
// clang-format on

}  // namespace levels
