// The conservatory: four coins, a locked casket, and gravy for a hungry plant.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag bulb1Planted = hit(3);
constexpr Flag bulb2Planted = hit(4);
constexpr Flag bulb3Planted = hit(5);
constexpr Flag bulb4Planted = hit(6);
constexpr Flag hiveOpen = hit(7);
constexpr Flag liliesOpen = hit(8);
constexpr Flag slateSeen = hit(9);
constexpr Flag urnOpen = hit(10);
constexpr Flag clockSeen = hit(11);
constexpr Flag birdhouseOpen = hit(12);
constexpr Flag coin1Paid = hit(13);
constexpr Flag coin2Paid = hit(14);
constexpr Flag coin3Paid = hit(15);
constexpr Flag coin4Paid = hit(16);
constexpr Flag casketOpen = hit(18);
constexpr Flag chartUnfolded = hit(19);
constexpr Flag cupboardOpen = hit(20);
constexpr Flag herbariumSeen = hit(21);
constexpr Flag meatSafeOpen = hit(22);
constexpr Flag hamLoaded = hit(23);
constexpr Flag mincerTurned = hit(24);
constexpr Flag bottleFilled = hit(25);

}  // namespace

// clang-format off
Level level09() {
    Level room({.slots = 15, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {7, 11, 13, 15, 21, 22}});
    room.add(Hotspots{.view = "img2", .numbers = {8, 9, 12, 16, 19, 20}});

    // Four bulbs bloom in the trough, and their petals open the hive: the first coin.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img1"});
    room.add(Pickup{.view = "img4", .item = item(2), .seenFrom = "img1"});
    room.add(Pickup{.view = "img5", .item = item(3), .seenFrom = "img1"});
    room.add(Pickup{.view = "img6", .item = item(4), .seenFrom = "img1"});
    room.add(SocketSet{.view = "img7", .mirror = "img1", .on = "flow",
                       .sockets = {{side(1), TwoState{"flow1"}, bulb1Planted},
                                   {side(2), TwoState{"flow2"}, bulb2Planted},
                                   {side(3), TwoState{"flow3"}, bulb3Planted},
                                   {side(4), TwoState{"flow4"}, bulb4Planted}}});
    room.add(DialLock{.view = "img8", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(5)},
                      .dials = "aol", .targets = {9, 7, 6, 8},
                      .needs = {bulb1Planted, bulb2Planted, bulb3Planted, bulb4Planted}, .done = hiveOpen});

    // Lilies that match their reflections yield a slate, whose snails open the urn: the second coin.
    room.add(DialLock{.view = "img9", .mirror = "img2", .holder = shown(item(6)),
                      .dials = "rol", .targets = {4, 4, 4, 1, 4, 4, 4, 1}, .done = liliesOpen, .restoresDials = true});
    room.add(SlotView{.slot = side(6), .view = "img10"});
    room.add(ClueView{.view = "img10", .sets = slateSeen});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(7)},
                      .dials = "bol", .targets = {8, 4, 6, 4}, .needs = {slateSeen}, .done = urnOpen,
                      .consumes = side(6)});

    // The clock opens the birdhouse, the last coin hangs in a web, and all four buy a key.
    room.add(ClueView{.view = "img12", .sets = clockSeen});
    room.add(DialLock{.view = "img13", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(8)},
                      .dials = "vol", .targets = {8, 10}, .needs = {clockSeen}, .done = birdhouseOpen,
                      .restoresDials = true});
    room.add(Pickup{.view = "img14", .item = item(9), .seenFrom = "img1"});
    room.add(SocketSet{.view = "img15", .mirror = "img1",
                       .sockets = {{side(5), TwoState{"door4.coin1"}, coin1Paid},
                                   {side(7), TwoState{"door4.coin2"}, coin2Paid},
                                   {side(8), TwoState{"door4.coin3"}, coin3Paid},
                                   {side(9), TwoState{"door4.coin4"}, coin4Paid}},
                       .completes = PickupHolder{"door4", 15, item(10)}});

    // The potting rack hides a casket for that key. The chart in it opens the cupboard with the bottle.
    room.add(TokenBoard{.view = "img16", .mirror = "img2", .reward = PickupHolder{"tra", 30, item(11)}});
    room.add(SlotView{.slot = side(11), .view = "img17"});
    room.add(DragUse{.view = "img17", .slot = side(10), .target = PickupHolder{"boz", 8, item(12)},
                     .sets = casketOpen});
    room.add(OnPickup{.item = item(12), .then = {hide(side(11))}});
    room.add(SlotView{.slot = side(12), .view = "img18"});
    room.add(ClickProp{.view = "img18", .prop = TwoState{"paper"}, .sets = chartUnfolded});
    room.add(DialLock{.view = "img19", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(13)},
                      .dials = "gol", .targets = {6, 7, 8, 8, 7, 8}, .needs = {chartUnfolded}, .done = cupboardOpen,
                      .consumes = side(12)});

    // The herbarium opens the meat safe.
    room.add(ClueView{.view = "img20", .sets = herbariumSeen});
    room.add(DialLock{.view = "img21", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(14)},
                      .dials = "nol", .targets = {9, 7, 10, 6}, .needs = {herbariumSeen}, .done = meatSafeOpen});

    // The mincer takes the ham, a turn of its crank, and the bottle. The crank does not wait for the ham.
    room.add(Prop{.view = "img22", .mirror = "img1",
                  .prop = PickupHolder{"triger", 23, item(15)}.stoppingAt(2).stoppingAt(13)
                              .locking(3, 13).alsoLocking(14, 23)});
    const auto mincing = [](Step start, Frame end) { return Effect({std::move(start)}, {setFrame("triger", end)}); };
    room.add(DragUse{.view = "img22", .mirror = "img1", .slot = side(14), .on = "triger",
                     .target = mincing(setFrame("triger", 2), 2), .sets = hamLoaded});
    room.add(ClickProp{.view = "img22", .mirror = "img1", .prop = mincing(play("triger", 3), 13),
                       .clicked = "triger.trig", .sets = mincerTurned});
    room.add(DragUse{.view = "img22", .mirror = "img1", .slot = side(13), .on = "triger",
                     .target = mincing(play("triger", 14), 23), .needs = {mincerTurned}, .sets = bottleFilled});

    // A gardener in gravy is more than the plant can resist.
    room.add(EscapeSequence{.slot = side(15),
                            .chain = PropAnimation{"zom", 76}.withoutLock() +
                                     PropChain({{"edoor", 92}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
