// The water mill: seven locks among the machinery, and a miller who cannot abide mice.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag boardSolved = hit(3);
constexpr Flag cogFitted = hit(4);
constexpr Flag cogsTurning = hit(5);
constexpr Flag toolChestOpen = hit(6);
constexpr Flag hopperFed = hit(7);
constexpr Flag caskOpen = hit(8);
constexpr Flag satchelOpen = hit(9);
constexpr Flag hatchPrised = hit(10);
constexpr Flag creelOpen = hit(11);
constexpr Flag lanternLit = hit(12);
constexpr Flag ovenOpen = hit(13);
constexpr Flag flourSifted = hit(14);
constexpr Flag plateSeenWhole = hit(15);
constexpr Flag modelOpen = hit(16);
constexpr Flag arkOpen = hit(18);
constexpr Flag noteRead = hit(19);
constexpr Flag clockOpen = hit(20);
constexpr Flag wallBroken = hit(21);
constexpr Flag lockerOpen = hit(22);
constexpr Flag flourDug = hit(23);
constexpr Flag brakeOff = hit(24);
constexpr Flag sacksHoisted = hit(25);
constexpr Flag crateOpen = hit(26);

/// Machinery that, once started, runs for as long as it is in view. Nothing waits for it.
PropAnimation freeRunning(Name name, Frame loopStart, Frame last) {
    return PropAnimation(std::move(name), last).withoutLock().loopingFrom(loopStart);
}

}  // namespace

// clang-format off
Level level15() {
    Level room({.slots = 19, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 6, 11, 12, 14, 17, 19, 22, 23}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 5, 7, 10, 13, 18, 21}});

    // Behind the board lies the missing cog. The gears then let down the tallies that open the tool chest.
    room.add(SwapPuzzle{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 15, item(1)},
                        .start = {6, 4, 2, 5, 7, 3, 2, 1, 5}, .goal = {1, 2, 3, 4, 5, 2, 5, 6, 7},
                        .genarr = {{2}, {1, 3}, {2, 4, 6}, {3, 5}, {4}, {3, 7}, {6, 8}, {7, 9}, {8}},
                        .solved = boardSolved});
    room.add(DragUse{.view = "img4", .mirror = "img1", .slot = side(1), .target = shown("whel1"), .sets = cogFitted});
    room.add(ClickProp{.view = "img4", .mirror = "img1",
                       .prop = freeRunning("whel1", 2, 50) + freeRunning("whel2", 2, 50) + shown("numb"),
                       .clicked = "redbtn", .needs = {cogFitted}, .sets = cogsTurning});
    room.add(DialLock{.view = "img5", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(2)},
                      .dials = "aol", .targets = {9, 8, 7, 6}, .needs = {cogsTurning}, .done = toolChestOpen});

    // Grain in the hopper fills three gauges, whose levels open the cask.
    room.add(DragUse{.view = "img6", .mirror = "img1", .slot = side(2), .on = "ty",
                     .target = PropChain({PropAnimation{"ty1", 25}.locking(2, {}),
                                          PropAnimation{"ty2", 25}.withoutLock(),
                                          PropAnimation{"ty3", 25}.locking({}, 25)}),
                     .sets = hopperFed});
    room.add(DialLock{.view = "img7", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(3)},
                      .dials = "bol", .targets = {3, 5, 7}, .needs = {hopperFed}, .done = caskOpen});

    // The satchel holds a crowbar, which serves for the fishing hatch now and for the crate at the end.
    room.add(Pickup{.view = "img8", .item = item(4), .seenFrom = "img1"});
    room.add(SlotView{.slot = side(3), .view = "img9"});
    room.add(DragUse{.view = "img9", .slot = side(4), .target = PickupHolder{"val", 2, item(5)}, .sets = satchelOpen});
    room.add(OnPickup{.item = item(5), .then = {hide(side(3))}});
    room.add(MultiUse{.slot = side(5),
                      .uses = {{.view = "img10", .mirror = "img2", .target = PropAnimation{"door3", 64},
                                .sets = hatchPrised},
                               {.view = "img24", .target = PickupHolder{"boxx", 17, item(19)}, .sets = crateOpen}}});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(6)},
                      .dials = "col", .targets = {3, 2, 4, 4}, .needs = {hatchPrised}, .done = creelOpen});

    // The lantern's shadows open the oven, and its sieve finds a pouch in the flour.
    room.add(DragUse{.view = "img12", .mirror = "img1", .slot = side(6), .target = PropAnimation{"bulb", 13},
                     .sets = lanternLit});
    room.add(DialLock{.view = "img13", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(7)},
                      .dials = "dol", .targets = {6, 4, 5}, .needs = {lanternLit}, .done = ovenOpen});
    room.add(DragUse{.view = "img14", .mirror = "img1", .slot = side(7), .on = "sand",
                     .target = PickupHolder{"anim1", 15, item(8)}, .sets = flourSifted});

    // The four shards in the pouch make a plate, which opens the model windmill.
    room.add(SlotView{.slot = side(8), .view = "img15"});
    const Condition pouchEmpty{itmtaken(9), itmtaken(10), itmtaken(11), itmtaken(12)};
    for (const Item shard : {item(9), item(10), item(11), item(12)}) {
        room.add(Pickup{.view = "img15", .item = shard});
        room.add(OnPickup{.item = shard, .then = {when(pouchEmpty, {hide(side(8))})}});
    }
    room.add(CollectionView{.view = "img16",
                            .pieces = {{"sr1", item(9)}, {"sr2", item(10)}, {"sr3", item(11)}, {"sr4", item(12)}},
                            .sets = plateSeenWhole});
    room.add(DialLock{.view = "img17", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "gol", .targets = {2, 4, 3, 5}, .needs = {plateSeenWhole}, .done = modelOpen,
                      .consumes = sides(9, 12)});

    // With its brake off and a drop of oil, the hoist shows the ark's pattern, as often as the player likes.
    room.add(ClickProp{.view = "img18", .mirror = "img2", .prop = TwoState{"triger"}, .sets = brakeOff});
    room.add(DragUse{.view = "img18", .slot = side(13),
                     .target = unrestored(PropChain({{"ts1", 30}, {"ts2", 30}, {"ts3", 30}, {"ts4", 30}, {"ts5", 30},
                                                     {"ts6", 30}, freeRunning("ts7", 30, 90)})),
                     .needs = {brakeOff}, .sets = sacksHoisted, .keepsSlot = true, .repeats = true});
    room.add(DialLock{.view = "img19", .mirror = "img1", .holder = PickupHolder{"door7", 15, item(14)},
                      .dials = "kol", .targets = {2, 1, 2, 1, 1, 2, 2, 2, 2, 1, 2, 2, 1, 2}, .needs = {sacksHoisted},
                      .done = arkOpen, .consumes = side(13)});

    // The miller's note opens the clock. From there: mallet, key, shovel, crate, mouse.
    room.add(SlotView{.slot = side(14), .view = "img20"});
    room.add(ClueView{.view = "img20", .sets = noteRead});
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(15)},
                      .dials = "jol", .targets = {7, 8, 9, 10}, .needs = {noteRead}, .done = clockOpen,
                      .consumes = side(14)});
    room.add(DragUse{.view = "img22", .mirror = "img1", .slot = side(15), .target = PickupHolder{"wall", 25, item(16)},
                     .sets = wallBroken});
    room.add(DragUse{.view = "img23", .mirror = "img1", .slot = side(16), .target = PickupHolder{"door9", 15, item(17)},
                     .sets = lockerOpen});
    room.add(DragUse{.view = "img14", .mirror = {"img1", "click14"}, .slot = side(17),
                     .target = PickupHolder{"sand", 25, item(18)}, .sets = flourDug});
    room.add(SlotView{.slot = side(18), .view = "img24"});
    room.add(OnPickup{.item = item(19), .then = {hide(side(18))}});
    room.add(EscapeSequence{.slot = side(19), .chain = PropChain({{"zom", 20}, {"edoor", 36}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
