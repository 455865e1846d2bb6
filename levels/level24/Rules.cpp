// The laboratory: four eyes and two brains, woken by one battery, for the two heads that flank the guard.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag chartWiped = hit(3);
constexpr Flag safeOpen = hit(4);
constexpr Flag chalkDissolved = hit(5);
constexpr Flag flower1Set = hit(6);
constexpr Flag flower2Set = hit(7);
constexpr Flag flower3Set = hit(8);
constexpr Flag bat1Set = hit(9);
constexpr Flag bat2Set = hit(10);
constexpr Flag bat3Set = hit(11);
constexpr Flag pump1Worked = hit(12);
constexpr Flag pump2Worked = hit(13);
constexpr Flag pump3Worked = hit(14);
constexpr Flag stillOpen = hit(15);
constexpr Flag slateTurned = hit(16);
constexpr Flag switchboxOpen = hit(17);
constexpr Flag sketchUnrolled = hit(18);
constexpr Flag iceboxOpen = hit(19);
constexpr Flag bagOpen = hit(20);
constexpr Flag jarRaised = hit(21);
constexpr Flag boardSolved = hit(22);
constexpr Flag eyesWoken = hit(23);
constexpr Flag brain1Woken = hit(24);
constexpr Flag brain2Woken = hit(25);
constexpr Flag eye1Set = hit(26);
constexpr Flag eye2Set = hit(27);
constexpr Flag eye3Set = hit(28);
constexpr Flag eye4Set = hit(29);
constexpr Flag head1Finished = hit(31);
constexpr Flag head2Finished = hit(32);

/// A finished head's part in the escape.
PropAnimation charging(const Name& head) {
    return PropAnimation{head, 20}.startingAt(7).locking(7, 20);
}

// clang-format off
/// A head that gives up its sleeping brain for any two eyes, and is finished by either woken brain, eyes or no eyes.
struct Head {
    static constexpr Frame open = 2;
    static constexpr Frame closing = 3;
    static constexpr Frame closed = 6;

    View view;
    Name name;
    AnyOfUse::Place leftEye;
    AnyOfUse::Place rightEye;
    Item brain;
    Flag finished;

    void addTo(Level& level) const {
        const Steps opening{setFrame(name, open)};
        level.add(Prop{.view = view, .prop = charging(name).stoppingAt(closed).at(open, {arm(brain)})});
        level.add(AnyOfUse{.view = view, .mirror = "img1", .group = sides(18, 21), .on = name,
                           .sockets = {leftEye, rightEye}, .completes = {opening, opening}});
        level.add(DragUse{.view = view, .mirror = "img1", .slot = sides(24, 25), .on = name,
                          .target = {{play(name, closing)}, {setFrame(name, closed)}}, .sets = finished});
        // Even a finished head opens again for a brain that was left in it, since the other head needs that one; the
        // main view shows it as its close-up does.
        for (const View& shown : {view, View{"img1"}})
            level.add(OnEntry{shown, {when({leftEye.filled, rightEye.filled, !brain.taken()}, opening)}});
    }
};

}  // namespace

Level level24() {
    Level room({.slots = 25, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 11, 14, 15, 19, 23, 27, 28}});
    room.add(Hotspots{.view = "img2", .numbers = {5, 7, 12, 16, 17, 18, 21, 24, 25}});

    // Three bats: in the safe, whose code is under the soot; in the chalk; and in the fern case, for three flowers.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img2"});
    room.add(DragUse{.view = "img4", .mirror = "img1", .slot = side(1), .target = PropAnimation{"clean", 37},
                     .sets = chartWiped});
    room.add(DialLock{.view = "img5", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(2)},
                      .dials = "aol", .targets = {6, 7, 9}, .needs = {chartWiped}, .done = safeOpen});
    room.add(Pickup{.view = "img6", .item = item(3), .seenFrom = "img1"});
    room.add(DragUse{.view = "img7", .mirror = "img2", .slot = side(3), .target = PickupHolder{"stone1", 25, item(4)},
                     .sets = chalkDissolved});
    room.add(Pickup{.view = "img8", .item = item(5), .seenFrom = "img1"});
    room.add(Pickup{.view = "img9", .item = item(6), .seenFrom = "img2"});
    room.add(Pickup{.view = "img10", .item = item(7), .seenFrom = "img2"});
    room.add(SocketSet{.view = "img11", .mirror = "img1",
                       .sockets = {{side(5), TwoState{"door2.flower1"}, flower1Set},
                                   {side(6), TwoState{"door2.flower2"}, flower2Set},
                                   {side(7), TwoState{"door2.flower3"}, flower3Set}},
                       .completes = PickupHolder{"door2", 15, item(8)}});

    // The bats open the roost: the first sleeping eye.
    room.add(SocketSet{.view = "img12", .mirror = "img2",
                       .sockets = {{side(2), TwoState{"door3.bat1"}, bat1Set},
                                   {side(4), TwoState{"door3.bat2"}, bat2Set},
                                   {side(8), TwoState{"door3.bat3"}, bat3Set}},
                       .completes = PickupHolder{"door3", 15, item(9)}});

    // One handwheel works three pumps, and each shows a figure of the still's code: the second eye.
    room.add(Pickup{.view = "img13", .item = item(10), .seenFrom = "img2"});
    room.add(MultiUse{side(10), {
        {.view = "img14", .mirror = "img1", .target = PropAnimation{"pump1", 25}, .sets = pump1Worked},
        {.view = "img15", .mirror = "img1", .target = PropAnimation{"pump2", 25}, .sets = pump2Worked},
        {.view = "img16", .mirror = "img2", .target = PropAnimation{"pump3", 25}, .sets = pump3Worked}}});
    room.add(DialLock{.view = "img17", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(11)},
                      .dials = "bol", .targets = {6, 7, 5}, .needs = {pump1Worked, pump2Worked, pump3Worked},
                      .done = stillOpen});

    // The slate opens the switchbox, and the sketch in that the icebox: the third eye.
    room.add(ClickProp{.view = "img18", .mirror = {"img2", "click18"}, .prop = PropAnimation{"stone2", 10},
                       .sets = slateTurned});
    room.add(SequencePress{.view = "img19", .mirror = "img1", .holder = PickupHolder{"door5", 15, item(12)},
                           .buttons = 10, .needs = {slateTurned}, .done = switchboxOpen});
    room.add(SlotView{side(12), "img20"});
    room.add(ClickProp{.view = "img20", .prop = TwoState{"paper"}, .sets = sketchUnrolled});
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "dol", .targets = {7, 5, 3, 8}, .needs = {sketchUnrolled}, .done = iceboxOpen,
                      .consumes = side(12)});

    // The key opens the doctor's bag, whose magnet draws the fourth eye up out of its tank.
    room.add(Pickup{.view = "img22", .item = item(14), .seenFrom = "img2"});
    room.add(DragUse{.view = "img23", .mirror = "img1", .slot = side(14), .target = PickupHolder{"door7", 15, item(15)},
                     .sets = bagOpen});
    room.add(DragUse{.view = "img24", .mirror = "img2", .slot = side(15), .target = PickupHolder{"door8", 20, item(16)},
                     .sets = jarRaised});

    // Eleven sparks must be moved into their settings, on a grid of seven by four. Behind the board lies the battery.
    room.add(SwapPuzzle{.view = "img25", .mirror = "img2", .puzzle = PickupHolder{"puz", 2, item(17)},
                        .start = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                        .goal = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                        .genarr = {{17, 12}, {17, 12, 5, 18}, {5, 18, 22, 26}, {22, 26, 27}, {21, 2, 3, 25}, {21, 25},
                                   {13, 14, 19}, {14, 19, 23, 9}, {15, 8, 20, 10}, {23, 9, 24, 28}, {24, 28},
                                   {1, 2, 13}, {12, 18, 7}, {7, 8, 15}, {14, 9, 16}, {15, 20}, {1, 2, 21},
                                   {2, 13, 19, 3}, {7, 22, 18, 8}, {16, 9, 24}, {17, 6, 5}, {19, 23, 3, 4},
                                   {8, 27, 22, 10}, {20, 10, 11}, {5, 26, 6}, {3, 25, 4}, {23, 28, 4}, {10, 27, 11}},
                        .solved = boardSolved});

    // The battery wakes the four eyes, one after another. Each then takes the place of its jar.
    room.add(CollectionView{.view = "img26",
                            .pieces = {{"s1", item(9)}, {"s2", item(11)}, {"s3", item(13)}, {"s4", item(16)}}});
    room.add(DragUse{.view = "img26", .slot = side(17),
                     .target = PropChain({PickupHolder{"s1", 40, item(18)}, PickupHolder{"s2", 40, item(19)},
                                          PickupHolder{"s3", 40, item(20)}, PickupHolder{"s4", 40, item(21)}}),
                     .needs = {itmtaken(9), itmtaken(11), itmtaken(13), itmtaken(16)}, .sets = eyesWoken,
                     .keepsSlot = true});
    for (const auto& [woken, asleep] : {std::pair{18, 9}, {19, 11}, {20, 13}, {21, 16}, {24, 22}, {25, 23}}) {
        room.add(OnPickup{.item = item(woken), .then = {hide(side(asleep))}});
    }

    // The heads trade their brains for the eyes, and want them back awake.
    room.add(Head{.view = "img27", .name = "face1", .leftEye = {shown("face1.e1"), eye1Set},
                  .rightEye = {shown("face1.e2"), eye2Set}, .brain = item(22), .finished = head1Finished});
    room.add(Head{.view = "img28", .name = "face2", .leftEye = {shown("face2.e3"), eye3Set},
                  .rightEye = {shown("face2.e4"), eye4Set}, .brain = item(23), .finished = head2Finished});
    room.add(SlotView{side(22), "img29"});
    room.add(SlotView{side(23), "img30"});
    room.add(MultiUse{side(17), {
        {.view = "img29", .target = PickupHolder{"brain1", 25, item(24)}, .sets = brain1Woken},
        {.view = "img30", .target = PickupHolder{"brain2", 25, item(25)}, .sets = brain2Woken}}});

    // Together they shrink the guard, and the door swings open.
    room.add(EscapeSequence{.needs = {head1Finished, head2Finished},
                            .chain = charging("face1") +
                                     PropChain({charging("face2"), {"zom", 27}, {"edoor", 45}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
