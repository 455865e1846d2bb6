// The mine's engine house: start the dynamo, cast a spanner from what the stores hold, and hand the miner a bang.
#include "CodeWheelLock.h"
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag chartSeen = hit(3);
constexpr Flag lockerOpen = hit(4);
constexpr Flag sheetUnfolded = hit(5);
constexpr Flag sheetRubbed = hit(6);
constexpr Flag wallBoxOpen = hit(7);
constexpr Flag pumpWorked = hit(8);
constexpr Flag tankDrained = hit(9);
constexpr Flag hammerMade = hit(10);
constexpr Flag kegStoveIn = hit(11);
constexpr Flag boulderSplit = hit(12);
constexpr Flag fireboxOpen = hit(13);
constexpr Flag letterRead = hit(14);
constexpr Flag codeShown = hit(15);
constexpr Flag engineSet = hit(16);
constexpr Flag dynamoOn = hit(17);
constexpr Flag storesOpen = hit(18);
constexpr Flag lampCupboardOpen = hit(19);
constexpr Flag cageUncovered = hit(20);
constexpr Flag ventOpen = hit(21);
constexpr Flag hoistCalled = hit(22);
constexpr Flag trunkOpen = hit(23);
constexpr Flag jawLaid = hit(24);
constexpr Flag neckLaid = hit(25);
constexpr Flag ringLaid = hit(26);
constexpr Flag gripLaid = hit(27);
constexpr Flag piecesMelted = hit(28);
constexpr Flag spannerCast = hit(29);
constexpr Flag magazineOpen = hit(30);

/// A piece dropping into the mould, where a later visit finds it lying.
Effect piece(const Name& name) {
    return PropAnimation{name, 8}.withoutLock();
}

}  // namespace

// clang-format off
Level level08() {
    Level room({.slots = 19, .navigation = Navigation::singleToggle()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 13, 17}});
    room.add(Hotspots{.view = "img2", .numbers = {8, 9, 10, 12, 14, 16}});
    room.add(Hotspot{.view = "img2", .name = "click04", .leadsTo = "img4"});

    // The chart of the shafts gives the locker's code, and the locker the pump's handle.
    room.add(ClueView{.view = "img3", .sets = chartSeen});
    room.add(DialLock{.view = "img4", .mirror = "img2", .holder = PickupHolder{"door1", 2, item(1)},
                      .dials = "aol", .targets = {8, 6, 9, 5}, .needs = {chartSeen}, .done = lockerOpen});

    // A pencil rubbed over a blank sheet gives the wall box's code, and the box a valve wheel.
    room.add(Pickup{.view = "img5", .item = item(2), .seenFrom = "img2"});
    room.add(Pickup{.view = "img6", .item = item(3), .seenFrom = "img1"});
    room.add(SlotView{.slot = side(3), .view = "img7"});
    room.add(ClickProp{.view = "img7", .prop = TwoState{"paper"}, .sets = sheetUnfolded});
    room.add(DragUse{.view = "img7", .slot = side(2), .on = "paper", .target = PropAnimation{"anim1", 45},
                     .needs = {sheetUnfolded}, .sets = sheetRubbed});
    room.add(DialLock{.view = "img8", .mirror = "img2", .holder = PickupHolder{"door2", 2, item(4)},
                      .dials = "col", .targets = {8, 6, 7, 5}, .needs = {sheetRubbed}, .done = wallBoxOpen,
                      .consumes = side(3), .restoresDials = true});

    // The pump floats up a haft, and the drained tank gives up its head.
    room.add(DragUse{.view = "img9", .mirror = "img2", .slot = side(1),
                     .target = PickupHolder{"pump1", 5, item(5)}.withoutLock(), .sets = pumpWorked});
    room.add(DragUse{.view = "img10", .mirror = "img2", .slot = side(4),
                     .target = PickupHolder{"pump2", 5, item(6)}.withoutLock(), .sets = tankDrained});
    room.add(SlotView{.slot = side(5), .view = "img11"});
    room.add(DragUse{.view = "img11", .slot = side(6), .target = PickupHolder{"hamer", 2, item(7)},
                     .sets = hammerMade});
    room.add(OnPickup{.item = item(7), .then = {hide(side(5))}});

    // Hammer on keg, pick on boulder, crystal on firebox: in it lies a letter.
    room.add(DragUse{.view = "img12", .mirror = "img2", .slot = side(7),
                     .target = PickupHolder{"drum", 25, item(8)}.locking(2, 24), .sets = kegStoveIn});
    room.add(DragUse{.view = "img13", .mirror = "img1", .slot = side(8),
                     .target = PickupHolder{"mutai", 20, item(9)}.locking(2, 19), .sets = boulderSplit});
    const PickupHolder firebox{"door3", 2, item(10)};
    const PropAnimation crystal = PropAnimation{"anim2", 25}.locking(2, 24).then({firebox.start()});
    room.add(DragUse{.view = "img14", .mirror = {"img2", "door3"}, .slot = side(9),
                     .target = unstarted(firebox) + unrestored(crystal), .sets = fireboxOpen});

    // The letter gives the engine's setting, and the dynamo wants the same.
    room.add(SlotView{.slot = side(10), .view = "img15"});
    room.add(ClickProp{.view = "img15", .prop = TwoState{"paper1"}, .sets = letterRead});
    room.add(CodeWheelLock{.view = "img16", .mirror = "img2", .wheels = "bol", .code = {2, 3}, .needs = {letterRead},
                           .codeShown = codeShown, .done = engineSet, .consumes = side(10)});
    room.add(DialLock{.view = "img17", .mirror = "img1", .holder = TwoState{"rig"},
                      .dials = "dol", .targets = {2, 3}, .needs = {engineSet}, .done = dynamoOn,
                      .restoresDials = true});

    // The current raises the stores' grille. It runs again on every later entry, unseen.
    const PropAnimation power = PropAnimation{"spark.power", 20}.startingAt(1).then({set(storesOpen)});
    room.add(Prop{.view = "img1", .prop = power});
    room.add(OnEntry{"img1", {when({dynamoOn}, {setFrame("spark", 2), power.start()}),
                              when({storesOpen}, {hide("spark")})}});
    for (const std::string n : {"18", "19", "20", "21", "22", "24"}) {
        room.add(Hotspot{.view = "img1", .name = "click" + n, .leadsTo = "img" + n, .needs = {storesOpen}});
    }
    room.add(Hotspot{.view = "img1", .name = "click25", .leadsTo = "img25", .needs = {storesOpen},
                     .goneWhen = {itmtaken(17)}});

    // The stores hold a blowlamp, the four pieces of a spanner, its mould and a can of water.
    room.add(ClickProp{.view = "img18", .mirror = {"img1", "click18"}, .prop = PickupHolder{"chadi1", 10, item(11)},
                       .sets = lampCupboardOpen});
    room.add(ClickProp{.view = "img19", .mirror = "img1", .prop = PickupHolder{"door4", 10, item(12)},
                       .sets = cageUncovered});
    room.add(ClickProp{.view = "img20", .mirror = "img1", .prop = PickupHolder{"door5", 10, item(13)},
                       .sets = ventOpen});
    room.add(ClickProp{.view = "img21", .mirror = "img1",
                       .prop = PickupHolder{"door6", 10, item(14)} + TwoState{"triger"}, .clicked = "triger",
                       .sets = hoistCalled});
    room.add(ClickProp{.view = "img22", .mirror = "img1", .prop = PickupHolder{"door7", 10, {item(15), item(16)}},
                       .sets = trunkOpen});
    room.add(Pickup{.view = "img25", .item = item(17)});

    // The pieces are laid in the mould, melted and quenched.
    room.add(SlotView{.slot = side(15), .view = "img23"});
    room.add(SocketSet{.view = "img23", .on = "paana",
                       .sockets = {{side(12), piece("anim1"), jawLaid}, {side(13), piece("anim2"), neckLaid},
                                   {side(14), piece("anim4"), ringLaid}, {side(17), piece("anim3"), gripLaid}}});
    const PropAnimation mould = PickupHolder{"paana", 63, item(18)}.locking(2, 25).stoppingAt(25).alsoLocking(26, 63);
    room.add(DragUse{.view = "img23", .slot = side(11), .on = "paana", .target = {{mould.start()}, {setFrame("paana", 25)}},
                     .needs = {jawLaid, neckLaid, ringLaid, gripLaid}, .sets = piecesMelted});
    room.add(DragUse{.view = "img23", .slot = side(16), .target = mould.startingAt(26), .needs = {piecesMelted},
                     .sets = spannerCast});
    room.add(OnPickup{.item = item(18), .then = {hide(side(15))}});

    // The spanner undoes the powder magazine, and its dynamite both the miner and the door.
    room.add(DragUse{.view = "img24", .mirror = "img1", .slot = side(18),
                     .target = PickupHolder{"chadi2", 27, item(19)}, .sets = magazineOpen});
    room.add(EscapeSequence{.slot = side(19),
                            .chain = PropAnimation{"zom", 70}.withoutLock() +
                                     PropChain({{"edoor", 70}, endAnimation("eanim", 35)})});
    return room;
}
// clang-format on

}  // namespace levels
