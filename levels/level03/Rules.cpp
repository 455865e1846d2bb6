// The desert tomb: one torch for four sconces, and a mummy with a loose end.
#include "ReturnableUse.h"
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag jackalJarOpen = hit(3);
constexpr Flag crocodileOpen = hit(4);
constexpr Flag basketOpen = hit(5);
constexpr Flag drawerOpen = hit(6);
constexpr Flag sunDiscRolled = hit(7);
constexpr Flag pondSeen = hit(8);
constexpr Flag pyramidOpen = hit(9);
constexpr Flag gem1Set = hit(10);
constexpr Flag gem2Set = hit(11);
constexpr Flag gem3Set = hit(12);
constexpr Flag gem4Set = hit(13);
constexpr Flag kingSwept = hit(14);
constexpr Flag eyeSet = hit(15);
constexpr Flag beadChestOpen = hit(16);
constexpr Flag budOpen = hit(17);
constexpr Flag firestone1In = hit(18);
constexpr Flag firestone2In = hit(19);
constexpr Flag sconce1Lit = hit(28);
constexpr Flag sconce2Lit = hit(29);
constexpr Flag sconce3Lit = hit(30);
constexpr Flag sconce4Lit = hit(31);
constexpr Flag shrineOpen = hit(32);
constexpr Flag wineJarBroken = hit(33);
constexpr Flag mapUnrolled = hit(34);
constexpr Flag mapMended = hit(35);
constexpr Flag mapWarmed = hit(36);
constexpr Flag trunkOpen = hit(37);
constexpr Flag tilesSolved = hit(38);
constexpr Flag casketOpen = hit(39);

constexpr InventorySlot torch = side(10);

// clang-format off
ReturnableUse sconce(int n, Flag holding, Flag takenBack, Flag everLit) {
    const std::string number = std::to_string(n);
    return {.view = "img15", .mirror = "img1", .slot = torch, .holder = {"lit" + number, 5}, .part = "tor" + number,
            .light = {"leg" + number, 5}, .holding = holding, .takenBack = takenBack, .everHeld = everLit};
}

}  // namespace

Level level03() {
    Level room({.slots = 15, .navigation = Navigation::leftFirst(), .clickSound = true});
    room.add(Hotspots{.view = "img1", .numbers = {6, 9, 12, 15, 16, 17, 20}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 4, 7, 8, 10, 11, 13, 19}});

    // Six things open at a touch, and a broom leans on the wall.
    room.add(ClickProp{.view = "img3", .mirror = "img2", .prop = PickupHolder{"door1", 15, item(4)},
                       .sets = jackalJarOpen});
    room.add(ClickProp{.view = "img4", .mirror = "img2", .prop = PickupHolder{"door2", 15, item(1)},
                       .sets = crocodileOpen});
    room.add(ClickProp{.view = "img6", .mirror = "img1", .prop = PickupHolder{"door3", 15, item(5)},
                       .sets = basketOpen});
    room.add(ClickProp{.view = "img7", .mirror = "img2", .prop = PickupHolder{"door4", 15, item(12)},
                       .sets = drawerOpen});
    room.add(ClickProp{.view = "img8", .mirror = "img2", .prop = PickupHolder{"door5", 15, item(2)},
                       .sets = sunDiscRolled});
    room.add(ClickProp{.view = "img17", .mirror = "img1", .prop = PickupHolder{"door9", 15, item(6)},
                       .sets = wineJarBroken});
    room.add(Pickup{.view = "img5", .item = item(3), .seenFrom = "img2"});

    // The painted pond gives the pyramid's code, and the pyramid the last gem. The coffin holds the king's eye.
    room.add(ClueView{.view = "img10", .sets = pondSeen});
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"diamond", 15, item(7)},
                      .dials = "fol", .targets = {9, 6}, .needs = {pondSeen}, .done = pyramidOpen});
    room.add(SocketSet{.view = "img11", .mirror = "img2",
                       .sockets = {{side(4), TwoState{"door6.dia1"}, gem1Set},
                                   {side(5), TwoState{"door6.dia2"}, gem2Set},
                                   {side(6), TwoState{"door6.dia3"}, gem3Set},
                                   {side(7), TwoState{"door6.dia4"}, gem4Set}},
                       .completes = PickupHolder{"door6", 15, item(8)}});

    // Swept and given his eye, the king lets down his beads: the code of the chest with the torch.
    room.add(StagedTarget{.view = "img12", .mirror = "img1",
                          .prop = PropAnimation{"masked", 86}.locking(2, 60).alsoLocking(61, 86),
                          .stages = {{.slot = side(3), .from = 2, .to = 60, .sets = kingSwept},
                                     {.slot = side(8), .from = 61, .to = 86, .sets = eyeSet}}});
    room.add(DialLock{.view = "img13", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(9)},
                      .dials = "bol", .targets = {3, 7, 6, 4, 2, 5}, .needs = {eyeSet}, .done = beadChestOpen});

    // The torch's bud opens and takes the firestones in either order. The second strikes a light on the first.
    const Condition bothStones{firestone1In, firestone2In};
    const Effect dropStone({play("toruch", 6)}, {});
    room.add(SlotView{.slot = side(9), .view = "img14"});
    room.add(StagedTarget{.view = "img14",
                          .prop = PickupHolder{"toruch", 24, item(10)}.withoutLock().stoppingAt(18)
                                      .at(18, {when(bothStones, {play("toruch", 19)})}),
                          .stages = {{.from = 2, .to = 5, .sets = budOpen}}});
    room.add(DragUse{.view = "img14", .slot = side(1), .on = "toruch", .target = dropStone, .needs = {budOpen},
                     .sets = firestone1In});
    room.add(DragUse{.view = "img14", .slot = side(2), .on = "toruch", .target = dropStone, .needs = {budOpen},
                     .sets = firestone2In});
    room.add(OnEntry{"img14", {when(bothStones, {setFrame("toruch", 24)})}});
    room.add(OnPickup{.item = item(10), .then = {hide(side(9))}});

    // In each sconce the torch throws one shadow of the shrine's code.
    room.add(sconce(1, hit(20), hit(21), sconce1Lit));
    room.add(sconce(2, hit(22), hit(23), sconce2Lit));
    room.add(sconce(3, hit(24), hit(25), sconce3Lit));
    room.add(sconce(4, hit(26), hit(27), sconce4Lit));
    room.add(DialLock{.view = "img16", .mirror = "img1", .holder = PickupHolder{"door8", 15, item(11)},
                      .dials = "aol", .targets = {7, 6, 3, 5},
                      .needs = {sconce1Lit, sconce2Lit, sconce3Lit, sconce4Lit}, .done = shrineOpen});

    // The shrine's scrap mends the map, and the torch's heat brings out the route that opens the trunk.
    room.add(SlotView{.slot = side(12), .view = "img18"});
    room.add(StagedTarget{.view = "img18", .prop = PropAnimation{"paper", 19}.locking(3, 16),
                          .stages = {{.from = 2, .to = 2, .sets = mapUnrolled},
                                     {.slot = side(11), .from = 3, .to = 16, .sets = mapMended},
                                     {.slot = torch, .from = 17, .to = 19, .sets = mapWarmed}}});
    room.add(DialLock{.view = "img20", .mirror = "img1", .holder = PickupHolder{"door10", 15, item(13)},
                      .dials = "hol", .targets = {6, 5, 3, 4}, .needs = {mapWarmed}, .done = trunkOpen,
                      .consumes = side(12)});

    // Behind the tiles lies the ankh that unlocks the trunk's casket, and in that the shears.
    room.add(SwapPuzzle{.view = "img19", .mirror = "img2", .puzzle = PickupHolder{"puz", 15, item(14)},
                        .start = {2, 3, 2, 1, 1, 1, 3, 1, 4}, .goal = {1, 2, 1, 3, 4, 3, 1, 2, 1},
                        .genarr = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {7, 5, 9},
                                   {8, 6}},
                        .solved = tilesSolved});
    room.add(SlotView{.slot = side(13), .view = "img21"});
    room.add(DragUse{.view = "img21", .slot = side(14), .target = PickupHolder{"box1", 8, item(15)}.startingAt(3),
                     .sets = casketOpen});
    room.add(OnPickup{.item = item(15), .then = {hide(side(13))}});

    // One snip, and the mummy unwinds while the slab rises behind him.
    room.add(EscapeSequence{.slot = side(15),
                            .chain = PropAnimation{"zom1", 35}.locking(2, {}).startingAt(3).at(5, {play("edoor")}) +
                                     unstarted(PropChain({{"edoor", 30}, endAnimation("eanim", 64)}))});
    return room;
}
// clang-format on

}  // namespace levels
