// The catacombs: eight wisps and a silver bat for the wheel, and a cheese for the monk.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag candlesSorted = hit(3);
constexpr Flag urnBroken = hit(4);
constexpr Flag snakeFed = hit(5);
constexpr Flag pumpWorked = hit(6);
constexpr Flag teethSeen = hit(7);
constexpr Flag tombOpen = hit(8);
constexpr Flag candleLit = hit(9);
constexpr Flag shrineOpen = hit(10);
constexpr Flag planSeen = hit(11);
constexpr Flag stoneRolled = hit(12);
constexpr Flag skullsCounted = hit(13);
constexpr Flag nichesSeen = hit(14);
constexpr Flag slabDown = hit(15);
constexpr Flag bottleOpen = hit(16);
constexpr Flag paperUnrolled = hit(17);
constexpr Flag reliquaryOpen = hit(18);
constexpr Flag clockSeen = hit(19);
constexpr Flag coffinOpen = hit(20);
constexpr Flag firstBoneSet = hit(21);
constexpr Flag secondBoneSet = hit(22);
constexpr Flag ossuaryOpen = hit(23);
constexpr Flag safeOpen = hit(33);

}  // namespace

// clang-format off
Level level20() {
    Level room({.slots = 18, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {6, 9, 11, 12, 14, 15, 19, 20, 24, 27}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 7, 8, 10, 13, 16, 17, 21, 25, 28}});

    // Three shelves of candles, each to be sorted by height. Behind them sleeps the bat.
    room.add(SwapPuzzle{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 30, item(1)},
                        .start = {5, 5, 5, 7, 7, 7, 6, 6, 6, 4, 4, 4, 2, 2, 2, 3, 3, 3, 1, 1, 1},
                        .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7},
                        .genarr = {{6}, {5}, {4}, {3, 7}, {2, 8}, {1, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 13}, {8, 14},
                                   {9, 15}, {10, 16}, {11, 17}, {12, 18}, {13, 19}, {14, 20}, {15, 21}, {16}, {17},
                                   {18}},
                        .solved = candlesSorted});

    // The mallet breaks the urn, its egg buys the snake's handle, and the pump floats a wisp up.
    room.add(Pickup{.view = "img4", .item = item(2), .seenFrom = "img1"});
    room.add(Hotspot{.view = "img2", .name = "click5", .leadsTo = "img5", .goneWhen = {itmtaken(3)}});
    room.add(DragUse{.view = "img5", .mirror = "img2", .slot = side(2), .target = PickupHolder{"frag", 4, item(3)},
                     .sets = urnBroken});
    room.add(DragUse{.view = "img6", .mirror = "img1", .slot = side(3), .target = PickupHolder{"snake", 15, item(4)},
                     .sets = snakeFed});
    room.add(DragUse{.view = "img7", .mirror = "img2", .slot = side(4), .target = PickupHolder{"pump", 2, item(5)},
                     .sets = pumpWorked});

    // The skulls' teeth open the tomb. Its torch lights the candle, whose shadows open the shrine.
    room.add(ClueView{.view = "img8", .sets = teethSeen});
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"door1", 15, item(6)},
                      .dials = "aol", .targets = {3, 2, 3, 2}, .needs = {teethSeen}, .done = tombOpen});
    room.add(DragUse{.view = "img10", .mirror = "img2", .slot = side(6), .target = TwoState{"candle"},
                     .sets = candleLit});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(7)},
                      .dials = "bol", .targets = {3, 2, 6}, .needs = {candleLit}, .done = shrineOpen});

    // The plan of the tunnels rolls the stone away.
    room.add(ClueView{.view = "img12", .sets = planSeen});
    room.add(DialLock{.view = "img13", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(8)},
                      .dials = "col", .targets = {4, 2, 1, 3}, .needs = {planSeen}, .done = stoneRolled});

    room.add(SequencePress{.view = "img14", .mirror = "img1", .holder = shown(item(9)), .buttons = 24,
                           .done = skullsCounted});

    // The bone numerals give a corkscrew, the bottle a paper, and the paper the reliquary's code.
    room.add(ClueView{.view = "img15", .sets = nichesSeen});
    room.add(DialLock{.view = "img16", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(10)},
                      .dials = "dol", .targets = {8, 7, 10, 6}, .needs = {nichesSeen}, .done = slabDown});
    room.add(DragUse{.view = "img17", .mirror = "img2", .slot = side(10),
                     .target = PickupHolder{"bottle", 10, item(11)}, .sets = bottleOpen});
    room.add(SlotView{.slot = side(11), .view = "img18"});
    room.add(ClickProp{.view = "img18", .prop = TwoState{"paper"}, .sets = paperUnrolled});
    room.add(DialLock{.view = "img19", .mirror = "img1", .holder = PickupHolder{"door5", 15, item(12)},
                      .dials = "gol", .targets = {5, 4, 5, 6}, .needs = {paperUnrolled}, .done = reliquaryOpen,
                      .consumes = side(11)});

    // The clock opens the coffin.
    room.add(ClueView{.view = "img20", .sets = clockSeen});
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "her", .targets = {9, 6}, .needs = {clockSeen}, .done = coffinOpen});

    // Given its crossbones, the great skull bares the ossuary's code.
    room.add(Pickup{.view = "img22", .item = item(14), .seenFrom = "img2"});
    room.add(Pickup{.view = "img23", .item = item(15), .seenFrom = "img2"});
    room.add(StackCounter{.counter = countNum, .slots = sides(14, 15)});
    room.add(SocketSet{.view = "img24", .mirror = "img1",
                       .sockets = {{side(14), TwoState{"born1"}, firstBoneSet},
                                   {side(15), TwoState{"born2"}, secondBoneSet}},
                       .completes = PropAnimation{"skull", 15}});
    room.add(DialLock{.view = "img25", .mirror = "img2", .holder = PickupHolder{"dors", 15, item(16)},
                      .dials = "dan", .targets = {5, 2, 8, 7, 6, 10}, .needs = {firstBoneSet, secondBoneSet},
                      .done = ossuaryOpen});

    // With every wisp on the wheel, the bat flies the code of the cheese safe.
    room.add(Pickup{.view = "img26", .item = item(17), .seenFrom = "img1"});
    room.add(SocketSet{.view = "img27", .mirror = "img1",
                       .sockets = {{side(1), shown("ss.bat"), hit(24)}, {side(5), shown("ss.l1"), hit(25)},
                                   {side(7), shown("ss.l2"), hit(26)}, {side(8), shown("ss.l3"), hit(27)},
                                   {side(9), shown("ss.l4"), hit(28)}, {side(12), shown("ss.l5"), hit(29)},
                                   {side(13), shown("ss.l6"), hit(30)}, {side(16), shown("ss.l7"), hit(31)},
                                   {side(17), shown("ss.l8"), hit(32)}},
                       .completes = PropAnimation{"ss", 90}.withoutLock().loopingFrom(2)});
    const Condition wheelFull = hits(24, 32);
    room.add(DialLock{.view = "img28", .mirror = "img2", .holder = PickupHolder{"doorr", 15, item(18)},
                      .dials = "gan", .targets = {7, 6, 6, 7}, .needs = wheelFull, .done = safeOpen});

    // The rats want the cheese too, and take the monk along with it.
    room.add(EscapeSequence{.slot = side(18), .chain = PropChain({{"zom", 70}, {"edoor", 24}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
