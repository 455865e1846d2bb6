// The woodcarver's attic: seven animals for an ark, two rosettes for a horse, and shears for a puppet's strings.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag drawingSeen = hit(3);
constexpr Flag clockOpen = hit(4);
constexpr Flag drawerOpen = hit(5);
constexpr Flag branchTrimmed = hit(6);
constexpr Flag dollCupboardOpen = hit(7);
constexpr Flag brushMade = hit(8);
constexpr Flag brushDipped = hit(9);
constexpr Flag keyFished = hit(10);
constexpr Flag trunkOpen = hit(11);
constexpr Flag logSawn = hit(12);
constexpr Flag nutCracked = hit(13);
constexpr Flag duckAboard = hit(14);
constexpr Flag elephantAboard = hit(15);
constexpr Flag rabbitAboard = hit(16);
constexpr Flag butterflyAboard = hit(17);
constexpr Flag snailAboard = hit(18);
constexpr Flag camelAboard = hit(19);
constexpr Flag seahorseAboard = hit(20);
constexpr Flag arkFull = hit(21);
constexpr Flag paintsMatched = hit(22);
constexpr Flag beadsCounted = hit(23);
constexpr Flag poppySet = hit(24);
constexpr Flag daisySet = hit(25);
constexpr Flag masksSeen = hit(26);
constexpr Flag theatreOpen = hit(27);
constexpr Flag tilesSolved = hit(28);

}  // namespace

// clang-format off
Level level18() {
    Level room({.slots = 23, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 4, 11, 13, 19, 21, 23, 24}});
    room.add(Hotspots{.view = "img2", .numbers = {5, 15, 20, 25, 26, 27}});

    // Four scraps of a drawing give the cuckoo clock's code.
    room.add(Pickup{.view = "img6", .item = item(1), .seenFrom = "img2"});
    room.add(Pickup{.view = "img7", .item = item(2), .seenFrom = "img1"});
    room.add(Pickup{.view = "img8", .item = item(3), .seenFrom = "img2"});
    room.add(Pickup{.view = "img9", .item = item(4), .seenFrom = "img1"});
    room.add(StackCounter{.counter = countNum, .slots = sides(1, 4), .mode = StackCounter::Mode::heldCount});
    room.add(CollectionView{.view = "img10",
                            .pieces = {{"pap1", item(1)}, {"pap2", item(2)}, {"pap3", item(3)}, {"pap4", item(4)}},
                            .sets = drawingSeen});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door1", 15, item(5)},
                      .dials = "aol", .targets = {6, 10, 4, 4, 7}, .needs = {drawingSeen}, .done = clockOpen,
                      .consumes = sides(1, 4)});

    // The saw in the drawer trims a branch to a handle, and cuts an animal off the log.
    room.add(ClickProp{.view = "img13", .mirror = "img1", .prop = PickupHolder{"door2", 15, item(7)},
                       .sets = drawerOpen});
    room.add(Pickup{.view = "img12", .item = item(6), .seenFrom = "img2"});
    room.add(SlotView{.slot = side(6), .view = "img14"});
    room.add(MultiUse{.slot = side(7),
                      .uses = {{.view = "img14", .target = PickupHolder{"stick", 15, item(8)}, .sets = branchTrimmed},
                               {.view = "img21", .mirror = "img1", .target = PickupHolder{"wos", 21, item(15)},
                                .sets = logSawn}}});
    room.add(OnPickup{.item = item(8), .then = {hide(side(6))}});

    // The masks give the theatre's order; the dolls stand on their own cupboard, which holds the glue.
    room.add(ClueView{.view = "img4", .sets = masksSeen});
    room.add(SequencePress{.view = "img5", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(19)},
                           .buttons = 7, .needs = {masksSeen}, .done = theatreOpen});
    room.add(SequencePress{.view = "img15", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(9)},
                           .buttons = 6, .needs = {!dollCupboardOpen}, .done = dollCupboardOpen});

    // Handle and bristles make a brush. Dipped in glue, it lifts a key from under the floor.
    room.add(Pickup{.view = "img16", .item = item(10), .seenFrom = "img2"});
    room.add(SlotView{.slot = side(8), .view = "img17"});
    room.add(DragUse{.view = "img17", .slot = side(10), .target = PickupHolder{"stick1", 2, item(11)},
                     .sets = brushMade});
    room.add(OnPickup{.item = item(11), .then = {hide(side(8))}});
    room.add(SlotView{.slot = side(9), .view = "img18"});
    room.add(DragUse{.view = "img18", .slot = side(11), .target = PickupHolder{"gum", 22, item(12)},
                     .sets = brushDipped});
    room.add(OnPickup{.item = item(12), .then = {hide(side(9))}});
    room.add(DragUse{.view = "img19", .mirror = "img1", .slot = side(12), .target = PickupHolder{"ung", 8, item(13)},
                     .sets = keyFished});

    // The trunk holds an animal, and a walnut with another inside.
    room.add(DragUse{.view = "img20", .mirror = "img2", .slot = side(13),
                     .target = PickupHolder{"door5", 20, {item(14), item(17)}}, .sets = trunkOpen});
    room.add(DragUse{.view = "img23", .mirror = "img1", .slot = side(17),
                     .target = PickupHolder{"ung1", 20, item(18)}, .sets = nutCracked});

    // With the last two animals the ark is full, and shows the codes of both wall cabinets.
    room.add(Pickup{.view = "img22", .item = item(16), .seenFrom = "img2"});
    room.add(SlidePuzzle{.view = "img3", .mirror = "img1", .board = PickupHolder{"m1zm75", 2, item(20)},
                         .solved = tilesSolved});
    room.add(SocketSet{.view = "img24", .mirror = "img1",
                       .sockets = {{side(5), shown("wod1"), duckAboard},
                                   {side(14), shown("wod2"), elephantAboard},
                                   {side(15), shown("wod3"), rabbitAboard},
                                   {side(16), shown("wod4"), butterflyAboard},
                                   {side(18), shown("wod5"), snailAboard},
                                   {side(19), shown("wod6"), camelAboard},
                                   {side(20), shown("wod7"), seahorseAboard}},
                       .completes = TwoState{"wod"}.then({set(arkFull)})});
    room.add(Prop{.view = "img1", .prop = shown("colr"), .doneWhen = hits(duckAboard.number, seahorseAboard.number)});
    const std::vector arkCode{2, 3, 4, 5, 6, 7, 8};
    room.add(DialLock{.view = "img25", .mirror = "img2", .holder = shown(item(21)), .dials = "mol",
                      .targets = arkCode, .needs = {arkFull}, .done = paintsMatched, .restoresDials = true});
    room.add(DialLock{.view = "img26", .mirror = "img2", .holder = shown(item(22)), .dials = "nol",
                      .targets = arkCode, .needs = {arkFull}, .done = beadsCounted, .restoresDials = true});

    // Their rosettes lift the horse's saddle, and the shears under it cut the guard down.
    room.add(SocketSet{.view = "img27", .mirror = "img2",
                       .sockets = {{side(21), TwoState{"door8.flow1"}, poppySet},
                                   {side(22), TwoState{"door8.flow2"}, daisySet}},
                       .completes = PickupHolder{"door8", 15, item(23)}});
    room.add(EscapeSequence{.slot = side(23), .chain = PropChain({{"zom", 50}, {"edoor", 20}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
