// The belfry: the great bell has lost its clapper, and its ringer will not leave the trapdoor until he has rung it.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr int clockPanes = 9;

/// `hit3` to `hit7`.
constexpr Flag batSet(int bat) {
    return hit(2 + bat);
}
constexpr Flag toolboxOpen = hit(8);
constexpr Flag pot1Broken = hit(9);
constexpr Flag pot2Broken = hit(10);
constexpr Flag pot3Broken = hit(11);
constexpr Flag skullsSeen = hit(12);
constexpr Flag ossuaryOpen = hit(13);
/// `hit14` to `hit22`.
constexpr Flag paneBared(int hour) {
    return hit(13 + hour);
}
constexpr Flag bracketClockOpen = hit(23);
constexpr Flag tuneUnrolled = hit(24);
constexpr Flag carillonPlayed = hit(25);
constexpr Flag roundLanternLit = hit(26);
constexpr Flag pointedLanternLit = hit(27);
constexpr Flag movementOpen = hit(28);
constexpr Flag hamperOpen = hit(29);
constexpr Flag owlBoxOpen = hit(30);
constexpr Flag knife1Set = hit(31);
constexpr Flag knife2Set = hit(32);
constexpr Flag knife3Set = hit(33);
constexpr Flag leftEyeSet = hit(34);
constexpr Flag rightEyeSet = hit(35);
constexpr Flag windowSolved = hit(36);
constexpr Flag clapperJoined = hit(37);

/// A pot gives the input back one frame before it offers its skull.
PropAnimation pot(Name name, Item skull) {
    return PickupHolder{std::move(name), 30, skull}.locking(2, 29);
}

}  // namespace

// clang-format off
Level level17() {
    Level room({.slots = 21, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {10, 14, 16, 19, 20, 22, 24, 25, 26}});
    room.add(Hotspots{.view = "img2", .numbers = {8, 9, 11, 12, 15, 18, 21, 27}});

    // Five golden bats open the shrine. Its key opens the toolbox, and the mallet from that breaks three pots.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img1"});
    room.add(Pickup{.view = "img4", .item = item(2), .seenFrom = "img1"});
    room.add(Pickup{.view = "img5", .item = item(3), .seenFrom = "img2"});
    room.add(Pickup{.view = "img6", .item = item(4), .seenFrom = "img2"});
    room.add(Pickup{.view = "img7", .item = item(5), .seenFrom = "img2"});
    room.add(SocketSet{.view = "img8", .mirror = "img2",
                       .sockets = {{side(1), TwoState{"door1.bat1"}, batSet(1)},
                                   {side(2), TwoState{"door1.bat2"}, batSet(2)},
                                   {side(3), TwoState{"door1.bat3"}, batSet(3)},
                                   {side(4), TwoState{"door1.bat4"}, batSet(4)},
                                   {side(5), TwoState{"door1.bat5"}, batSet(5)}},
                       .completes = PickupHolder{"door1", 2, item(6)}});
    room.add(DragUse{.view = "img9", .mirror = "img2", .slot = side(6),
                     .target = PickupHolder{"door2", 25, item(7)}, .sets = toolboxOpen});
    room.add(MultiUse{side(7), {
        {.view = "img10", .mirror = "img1", .target = pot("pot1", item(8)), .sets = pot1Broken},
        {.view = "img11", .mirror = "img2", .target = pot("pot2", item(9)), .sets = pot2Broken},
        {.view = "img12", .mirror = "img2", .target = pot("pot3", item(10)), .sets = pot3Broken}}});

    // The skulls from the pots each wink. The ossuary wants the same winks, and holds a candle.
    room.add(CollectionView{.view = "img13", .pieces = {{"sk1", item(8)}, {"sk2", item(9)}, {"sk3", item(10)}},
                            .sets = skullsSeen});
    room.add(DialLock{.view = "img14", .mirror = "img1", .holder = PickupHolder{"door3", 2, item(11)},
                      .dials = "col", .targets = {2, 1, 1, 2, 2, 1}, .needs = {skullsSeen}, .done = ossuaryOpen,
                      .consumes = sides(8, 10)});

    // The tower clock's panes give the bracket clock's code, and that the tune for the carillon: a second candle.
    Condition allPanesBared;
    for (int hour = 1; hour <= clockPanes; ++hour) {
        room.add(ClickProp{.view = "img15", .mirror = "img2", .prop = TwoState{"sy" + std::to_string(hour)},
                           .sets = paneBared(hour)});
        allPanesBared.emplace_back(paneBared(hour));
    }
    room.add(DialLock{.view = "img16", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(12)},
                      .dials = "bol", .targets = std::vector(clockPanes, 2), .needs = allPanesBared,
                      .done = bracketClockOpen});
    room.add(SlotView{side(12), "img17"});
    room.add(ClickProp{.view = "img17", .prop = PropAnimation{"paper1", 10}, .sets = tuneUnrolled});
    room.add(SequencePress{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(13)},
                           .buttons = 9, .needs = {tuneUnrolled}, .done = carillonPlayed, .then = {hide(side(12))}});

    // Either candle lights either lantern. Their shadows give the code of the clock's movement: a ruby.
    const Slots candles{side(11), side(13)};
    room.add(DragUse{.view = "img19", .mirror = "img1", .slot = candles, .target = PropAnimation{"lamp1", 15},
                     .sets = roundLanternLit});
    room.add(DragUse{.view = "img20", .mirror = "img1", .slot = candles, .target = PropAnimation{"lamp2", 15},
                     .sets = pointedLanternLit});
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(14)},
                      .dials = "aol", .targets = {3, 4}, .needs = {roundLanternLit, pointedLanternLit},
                      .done = movementOpen});

    // Three knives cut the lashings of the rope chest: the other ruby.
    room.add(StackCounter{.counter = countNum, .slots = sides(15, 17)});
    room.add(ClickProp{.view = "img22", .mirror = "img1", .prop = PickupHolder{"door9", 10, item(15)},
                       .sets = hamperOpen});
    room.add(Pickup{.view = "img23", .item = item(16), .seenFrom = "img2"});
    room.add(ClickProp{.view = "img24", .mirror = "img1", .prop = PickupHolder{"door10", 10, item(17)},
                       .sets = owlBoxOpen});
    room.add(SocketSet{.view = "img25", .mirror = "img1", .on = "box",
                       .sockets = {{side(15), shown("box.knife1"), knife1Set},
                                   {side(16), shown("box.knife2"), knife2Set},
                                   {side(17), shown("box.knife3"), knife3Set}},
                       .completes = PickupHolder{"door11", 10, item(18)}});

    // With both eyes, the gargoyle gives up the clapper's shank.
    room.add(SocketSet{.view = "img26", .mirror = "img1",
                       .sockets = {{side(14), TwoState{"door12.dia1"}, leftEyeSet},
                                   {side(18), TwoState{"door12.dia2"}, rightEyeSet}},
                       .completes = PickupHolder{"door12", 15, item(19)}});

    // Each arm of the stained glass must pass its seven roundels on, through the centre. Behind it lies the ball.
    room.add(SwapPuzzle{.view = "img27", .mirror = "img2", .puzzle = PickupHolder{"puz", 15, item(20)},
                        .start = {2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,
                                  4, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 5},
                        .goal = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2,
                                 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5},
                        .genarr = {{2}, {7, 1, 3}, {4, 6, 2}, {3, 5}, {6, 4}, {5, 3, 7}, {2, 29, 6},
                                   {9}, {8, 12, 10}, {9, 13, 11}, {10, 14}, {9, 13, 29}, {10, 12, 14}, {11, 13},
                                   {18, 16}, {19, 15, 17}, {20, 16, 29}, {15, 19}, {16, 20, 18}, {21, 19, 17}, {20},
                                   {23}, {22, 27, 24}, {25, 23, 29}, {27, 26, 24}, {25, 28}, {23, 28, 25}, {26, 27},
                                   {7, 12, 24, 17}},
                        .solved = windowSolved});

    // Shank and ball make the clapper. The ringer rings at last, and his rope hoists him into the bell.
    room.add(SlotView{side(19), "img28"});
    room.add(DragUse{.view = "img28", .slot = side(20), .target = PickupHolder{"stick", 17, item(21)},
                     .sets = clapperJoined});
    room.add(OnPickup{.item = item(21), .then = {hide(side(19))}});
    room.add(EscapeSequence{.slot = side(21), .chain = PropChain({{"zom", 42}, {"edoor", 30}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
