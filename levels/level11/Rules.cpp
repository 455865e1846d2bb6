// The gun deck: three kegs to blow open, and a blunderbuss for the pirate at the entry port.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag ladderHung = hit(3);
constexpr Flag boardSolved = hit(4);
constexpr Flag shotUncovered = hit(5);
constexpr Flag shotLockerOpen = hit(6);
constexpr Flag leadsDropped = hit(7);
constexpr Flag caskOpen = hit(8);
constexpr Flag crateSmashed = hit(9);
constexpr Flag pinKnockedOut = hit(10);
constexpr Flag cogFitted = hit(11);
constexpr Flag pinFitted = hit(12);
constexpr Flag windlassTurned = hit(13);
constexpr Flag catchSeen = hit(14);
constexpr Flag cupboardOpen = hit(15);
constexpr Flag casketOpen = hit(16);
constexpr Flag chartSeen = hit(17);
constexpr Flag needle1Set = hit(18);
constexpr Flag needle2Set = hit(19);
constexpr Flag needle3Set = hit(20);
constexpr Flag binnacleOpen = hit(21);
constexpr Flag signalRead = hit(22);
constexpr Flag magazineOpen = hit(23);
constexpr Flag fleetSeen = hit(24);
constexpr Flag scuttleOpen = hit(25);
constexpr Flag matchboxOpen = hit(26);
constexpr Flag keg1Loaded = hit(27);
constexpr Flag keg1Lit = hit(28);
constexpr Flag keg2Loaded = hit(29);
constexpr Flag keg2Lit = hit(30);
constexpr Flag keg3Loaded = hit(31);
constexpr Flag keg3Lit = hit(32);
constexpr Flag barrelFitted = hit(33);
constexpr Flag flintlockFitted = hit(34);

/// Frame 2 shows the item in its place; the clip's later frames belong to another row.
Effect placed(const Name& clip) {
    return {{setFrame(clip, 2)}, {setFrame(clip, 2)}};
}

// clang-format off
DragUse loading(const Name& keg, Flag loaded) {
    return {.view = "img24", .mirror = "img1", .slot = sides(15, 17), .on = keg, .target = placed(keg),
            .sets = loaded, .swallows = true};
}

DragUse lighting(const Name& keg, Item inside, Flag loaded, Flag lit) {
    return {.view = "img24", .mirror = "img1",
            .target = PickupHolder{keg, 30, inside}.stoppingAt(2).startingAt(3).locking(3, 30),
            .needs = {loaded}, .sets = lit, .swallows = true};
}

}  // namespace

Level level11() {
    Level room({.slots = 23, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 7, 10, 13, 15, 17, 20, 21}});
    room.add(Hotspots{.view = "img2", .numbers = {6, 8, 14, 18, 22}});

    // The rope ladder leads up to the board, behind which hangs the cutlass.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img1"});
    room.add(DragUse{.view = "img2", .slot = side(1), .target = shown("lader"), .sets = ladderHung});
    room.add(Hotspot{.view = "img2", .name = "lader", .leadsTo = "img4", .needs = {ladderHung}});
    room.add(SwapPuzzle{.view = "img4", .mirror = "img2", .puzzle = PickupHolder{"door1", 15, item(2)},
                        .start = {4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1},
                        .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
                        .genarr = {{13, 2, 16}, {1, 13, 6, 16, 11}, {10, 14, 7, 15, 4}, {14, 3, 15}, {13, 6},
                                   {13, 5, 2, 10}, {11, 8, 15, 3}, {7, 15}, {10, 14}, {9, 6, 14, 3}, {2, 16, 7, 12},
                                   {16, 11}, {1, 2, 6, 5}, {10, 9, 3, 4}, {7, 3, 8, 4}, {12, 11, 2, 1}},
                        .solved = boardSolved});

    // It cuts two lashings. The shot gives the code of the locker with the bar, the leads that of the cog's cask.
    room.add(MultiUse{.slot = side(2),
                      .uses = {{.view = "img5", .mirror = "img1", .on = "srhit",
                                .target = PropChain({{"sr1", 10}, {"sr2", 10}, {"sr3", 10}, {"sr4", 10}}),
                                .sets = shotUncovered},
                               {.view = "img7", .mirror = "img1", .on = "swhit",
                                .target = PropChain({{"sw1", 30}, {"sw2", 18}, {"sw3", 25}, {"sw4", 12}}),
                                .sets = leadsDropped}}});
    room.add(DialLock{.view = "img6", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(3)},
                      .dials = "aol", .targets = {7, 9, 8, 6}, .needs = {shotUncovered}, .done = shotLockerOpen});
    room.add(DialLock{.view = "img8", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(4)},
                      .dials = "bol", .targets = {4, 3, 2, 4}, .needs = {leadsDropped}, .done = caskOpen});

    // The mallet breaks the crate, and knocks the pin out of the shackle that was in it.
    room.add(Pickup{.view = "img9", .item = item(5), .seenFrom = "img2"});
    room.add(DragUse{.view = "img10", .mirror = "img1", .slot = side(5), .target = PickupHolder{"door4", 30, item(6)},
                     .sets = crateSmashed, .keepsSlot = true});
    room.add(SlotView{.slot = side(6), .view = "img11"});
    room.add(DragUse{.view = "img11", .slot = side(5), .target = PickupHolder{"iron", 13, item(7)},
                     .sets = pinKnockedOut});
    room.add(OnPickup{.item = item(7), .then = {hide(side(6))}});

    // Bar, cog and pin make a crank, with which the windlass hauls a casket out of the hold.
    room.add(SlotView{.slot = side(3), .view = "img12"});
    room.add(StagedTarget{.view = "img12", .prop = PickupHolder{"bar", 3, item(8)}.withoutLock(),
                          .stages = {{.slot = side(4), .from = 2, .to = 2, .sets = cogFitted},
                                     {.slot = side(7), .from = 3, .to = 3, .sets = pinFitted}}});
    room.add(OnPickup{.item = item(8), .then = {hide(side(3))}});
    room.add(DragUse{.view = "img13", .mirror = {"img1", "click13"}, .slot = side(8),
                     .target = PickupHolder{"mach", 12, item(9)}, .sets = windlassTurned});

    // The fishing lines give the cupboard's code. Its key opens the casket: three compass needles.
    room.add(ClueView{.view = "img14", .sets = catchSeen});
    room.add(DialLock{.view = "img15", .mirror = "img1", .holder = PickupHolder{"door5", 15, item(10)},
                      .dials = "dol", .targets = {5, 6, 6, 6, 5}, .needs = {catchSeen}, .done = cupboardOpen});
    room.add(SlotView{.slot = side(9), .view = "img16"});
    room.add(DragUse{.view = "img16", .slot = side(10),
                     .target = PickupHolder{"box", 8, {item(11), item(12), item(13)}}, .sets = casketOpen});
    for (const Item needle : {item(11), item(12), item(13)}) {
        room.add(OnPickup{.item = needle,
                          .then = {when({itmtaken(11), itmtaken(12), itmtaken(13)}, {hide(side(9))})}});
    }

    // Set in the binnacle, they steer the chart's course. The signal that it holds opens the magazine.
    room.add(ClueView{.view = "img17", .sets = chartSeen});
    room.add(SocketSet{.view = "img18", .mirror = "img2", .on = "door6",
                       .sockets = {{side(11), placed("door6.wol1"), needle1Set},
                                   {side(12), placed("door6.wol2"), needle2Set},
                                   {side(13), placed("door6.wol3"), needle3Set}}});
    room.add(DialLock{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(14)},
                      .dials = "wol", .targets = {8, 7, 9}, .needs = {chartSeen},
                      .turnsWhen = {needle1Set, needle2Set, needle3Set}, .done = binnacleOpen});
    room.add(SlotView{.slot = side(14), .view = "img19"});
    room.add(ClickProp{.view = "img19", .prop = TwoState{"paper"}, .sets = signalRead});
    room.add(DialLock{.view = "img20", .mirror = "img1",
                      .holder = PickupHolder{"door7", 15, {item(15), item(16), item(17)}},
                      .dials = "gol", .targets = {4, 3, 2, 4, 3, 2}, .needs = {signalRead}, .done = magazineOpen,
                      .consumes = side(14)});

    // The fleet outside gives the scuttle's code, and the scuttle the matches.
    room.add(ClueView{.view = "img21", .sets = fleetSeen});
    room.add(DialLock{.view = "img22", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(18)},
                      .dials = "gol", .targets = {4, 2, 5, 3}, .needs = {fleetSeen}, .done = scuttleOpen});
    room.add(SlotView{.slot = side(18), .view = "img23"});
    room.add(ClickProp{.view = "img23", .prop = PickupHolder{"matchbox", 10, item(19)}, .sets = matchboxOpen});
    room.add(OnPickup{.item = item(19), .then = {hide(side(18))}});

    // Each keg takes a charge and then the match, and gives up a piece of the blunderbuss.
    room.add(Hotspot{.view = "img1", .name = "click24", .leadsTo = "img24",
                     .goneWhen = {itmtaken(20), itmtaken(21), itmtaken(22)}});
    room.add(loading("drum1", keg1Loaded));
    room.add(loading("drum2", keg2Loaded));
    room.add(loading("drum3", keg3Loaded));
    room.add(MultiUse{.slot = side(19),
                      .uses = {lighting("drum1", item(20), keg1Loaded, keg1Lit),
                               lighting("drum2", item(21), keg2Loaded, keg2Lit),
                               lighting("drum3", item(22), keg3Loaded, keg3Lit)}});
    room.add(SlotView{.slot = side(22), .view = "img25"});
    room.add(SocketSet{.view = "img25",
                       .sockets = {{side(20), shown("gun.pic1"), barrelFitted},
                                   {side(21), shown("gun.pic2"), flintlockFitted}},
                       .completes = PickupHolder{"gun", 2, item(23)}});
    room.add(OnPickup{.item = item(23), .then = {hide(side(22))}});

    // Its blast sends the pirate through the doors behind him.
    room.add(EscapeSequence{.slot = side(23),
                            .chain = PropAnimation{"zom", 64}.withoutLock() +
                                     PropChain({{"edoor", 66}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
