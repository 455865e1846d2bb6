// The clockmaker's workshop: every toy that is set going tells the code of the next lock.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag drawerOpen = hit(3);
constexpr Flag cuckooOpen = hit(4);
constexpr Flag toyBoxOpen = hit(5);
constexpr Flag squirrelSeated = hit(6);
constexpr Flag acorn1Eaten = hit(7);
constexpr Flag acorn2Eaten = hit(8);
constexpr Flag weightsSeen = hit(9);
constexpr Flag safeOpen = hit(10);
constexpr Flag chartWound = hit(11);
constexpr Flag bureauOpen = hit(12);
constexpr Flag ballPlaced = hit(13);
constexpr Flag ballRolled = hit(14);
constexpr Flag domeRaised = hit(15);
constexpr Flag tallCaseOpen = hit(16);
constexpr Flag pendulumHung = hit(17);
constexpr Flag clockStruck = hit(18);
constexpr Flag planChestOpen = hit(19);
constexpr Flag matTurned = hit(20);
constexpr Flag tilesSorted = hit(21);
constexpr Flag leftScrapLaid = hit(22);
constexpr Flag rightScrapLaid = hit(23);
constexpr Flag casketOpen = hit(24);

}  // namespace

// clang-format off
Level level04() {
    Level room({.slots = 11, .navigation = Navigation::rightFirst(), .clickSound = true});
    room.add(Hotspots{.view = "img1", .numbers = {3, 4, 5, 6, 9, 10, 13, 15, 19}});
    room.add(Hotspots{.view = "img2", .numbers = {7, 8, 11, 12, 14, 16, 17}});

    // Two acorns and a squirrel. It eats them in either order, and after the second the oak shows a time of day.
    room.add(ClickProp{.view = "img3", .mirror = "img1", .prop = PickupHolder{"door1", 10, item(1)},
                       .sets = drawerOpen});
    room.add(ClickProp{.view = "img4", .mirror = "img1", .prop = PickupHolder{"door2", 10, item(2)},
                       .sets = cuckooOpen});
    room.add(ClickProp{.view = "img5", .mirror = "img1", .prop = PickupHolder{"door3", 10, item(3)},
                       .sets = toyBoxOpen});
    const Condition squirrelFed{acorn1Eaten, acorn2Eaten};
    room.add(StagedTarget{.view = "img6", .mirror = "img1",
                          .prop = PropAnimation{"dais", 79}.locking(3, 19).alsoLocking(20, 79).stoppingAt(19)
                                      .at(19, {when(squirrelFed, {play("dais", 20)})}),
                          .stages = {{.slot = side(3), .from = 2, .to = 2, .sets = squirrelSeated}}});
    const Effect nibble({play("dais", 3)}, {});
    room.add(DragUse{.view = "img6", .slot = side(1), .on = "dais", .target = nibble, .needs = {squirrelSeated},
                     .sets = acorn1Eaten});
    room.add(DragUse{.view = "img6", .slot = side(2), .on = "dais", .target = nibble, .needs = {squirrelSeated},
                     .sets = acorn2Eaten});
    room.add(Prop{.view = "img6", .mirror = "img1", .prop = Effect({}, {setFrame("dais", 79)}),
                  .doneWhen = squirrelFed});

    // The weights give the safe's code. Its key winds the chart on, and the chart gives the bureau's.
    room.add(ClueView{.view = "img8", .sets = weightsSeen});
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"door4", 10, item(4)},
                      .dials = "bol", .targets = {7, 6, 6, 7}, .needs = {weightsSeen}, .done = safeOpen});
    room.add(DragUse{.view = "img10", .mirror = {"img1", "click10"}, .slot = side(4),
                     .target = PropAnimation{"roleon", 45}, .sets = chartWound});
    room.add(DialLock{.view = "img11", .mirror = "img2", .holder = PickupHolder{"door5", 10, item(5)},
                      .dials = "vol", .targets = {2, 3, 4, 5}, .needs = {chartWound}, .done = bureauOpen});

    // The ball's run gives the dome's code, and the key under the dome frees the pendulum.
    room.add(StagedTarget{.view = "img12", .mirror = "img2", .prop = PropAnimation{"ironball", 53}.locking(3, 53),
                          .stages = {{.slot = side(5), .from = 2, .to = 2, .sets = ballPlaced},
                                     {.on = "balll", .from = 3, .to = 53, .sets = ballRolled, .repeats = true}}});
    room.add(DialLock{.view = "img13", .mirror = "img1", .holder = PickupHolder{"door6", 10, item(6)},
                      .dials = "wol", .targets = {2, 3, 4, 5}, .needs = {ballRolled}, .done = domeRaised});
    room.add(DragUse{.view = "img14", .mirror = "img2", .slot = side(6),
                     .target = PickupHolder{"door7", 15, item(7)}, .sets = tallCaseOpen});

    // With its pendulum the great clock can be set. It strikes at the oak's time, and shows the plan chest's code.
    room.add(StagedTarget{.view = "img7", .mirror = "img2", .prop = PropAnimation{"clock", 64}.locking(3, 64),
                          .stages = {{.slot = side(7), .from = 2, .to = 2, .sets = pendulumHung}}});
    room.add(DialLock{.view = "img7", .mirror = "img2", .holder = Effect({play("clock", 3)}, {setFrame("clock", 64)}),
                      .dials = "rol", .targets = {6, 6}, .needs = squirrelFed, .turnsWhen = {pendulumHung},
                      .done = clockStruck, .restoresDials = true});
    room.add(DialLock{.view = "img15", .mirror = "img1", .holder = PickupHolder{"door8", 15, item(8)},
                      .dials = "sol", .targets = {9, 8}, .needs = {clockStruck}, .done = planChestOpen});

    // The plan lacks two scraps: one under the mat, one behind the tiles. Whole, it gives the casket's code.
    room.add(ClickProp{.view = "img16", .mirror = {"img2", "click16"}, .prop = PickupHolder{"mat", 2, item(9)},
                       .sets = matTurned});
    room.add(SwapPuzzle{.view = "img17", .mirror = "img2", .puzzle = PickupHolder{"door9", 15, item(10)},
                        .start = {9, 8, 7, 6, 4, 5, 3, 2, 1},
                        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                        .genarr = {{2, 4, 5}, {1, 3, 5}, {2, 6, 5}, {1, 5, 7}, {1, 2, 3, 4, 6, 7, 8, 9}, {3, 5, 9},
                                   {4, 8, 5}, {7, 5, 9}, {8, 6, 5}},
                        .solved = tilesSorted});
    room.add(SlotView{.slot = side(8), .view = "img18"});
    room.add(SocketSet{.view = "img18", .on = "pic1",
                       .sockets = {{side(9), shown("pic2"), leftScrapLaid},
                                   {side(10), shown("pic3"), rightScrapLaid}},
                       .completes = shown("wheels")});
    room.add(DialLock{.view = "img19", .mirror = "img1", .holder = PickupHolder{"door10", 10, item(11)},
                      .dials = "sal", .targets = {6, 10, 4}, .needs = {leftScrapLaid, rightScrapLaid},
                      .done = casketOpen, .consumes = side(8), .restoresDials = true});

    // The golden wheel completes the train that draws the door's bolts.
    room.add(EscapeSequence{.slot = side(11), .chain = PropChain({{"edoor", 40}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
