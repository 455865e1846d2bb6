// The ruined chapel: four roundels for a shrine, two clockwork toys, and a cross for the vampire at the door.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

// The numbers 14 to 17 and 19 to 22 are missing from this list because the two functions below
// hand them out, for the coins and the roundels.
constexpr Flag eyeSet = hit(4);
constexpr Flag fontOpen = hit(5);
constexpr Flag hymnsSeen = hit(6);
constexpr Flag cupboardOpen = hit(7);
constexpr Flag chiselSet = hit(8);
constexpr Flag wallBroken = hit(9);
constexpr Flag pot1Set = hit(10);
constexpr Flag pot2Set = hit(11);
constexpr Flag pot3Set = hit(12);
constexpr Flag tombOpen = hit(13);
constexpr Flag almsBoxOpen = hit(18);
constexpr Flag musicUnrolled = hit(23);
constexpr Flag organOpen = hit(24);
constexpr Flag mitreGiven = hit(25);
constexpr Flag casketOpen = hit(26);
constexpr Flag maskSet = hit(27);
constexpr Flag mirrorGiven = hit(28);
constexpr Flag strongboxOpen = hit(29);
constexpr Flag arkWound = hit(30);
constexpr Flag henWound = hit(31);
constexpr Flag sunstoneSet = hit(32);
constexpr Flag wheelsSolved = hit(33);

// Valid for n from 1 to 4, giving hits 14 to 17. Outside that range it runs into its neighbours: 0
// gives 13, which is tombOpen, and 5 gives 18, which is almsBoxOpen.
constexpr Flag coinTurned(int n) {
    return hit(13 + n);
}

// Valid for n from 1 to 4, giving hits 19 to 22. Here 0 would give almsBoxOpen and 5 would give
// 23, musicUnrolled.
constexpr Flag roundelSet(int n) {
    return hit(18 + n);
}

}  // namespace

// clang-format off
Level level25() {
    // The slot count matches the highest item, 26, since each item is used from the slot with its
    // own number.
    Level room({.slots = 26, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 9, 10, 15, 22, 30, 31, 33}});
    room.add(Hotspots{.view = "img2", .numbers = {6, 8, 14, 21, 23, 26, 29, 32}});

    // Given his eye, the green man sprouts the font's code. The font holds the first roundel.
    room.add(Pickup{.view = "img4", .item = item(3), .seenFrom = "img2"});
    room.add(DragUse{.view = "img5", .mirror = "img1", .slot = side(3), .target = PropAnimation{"face1", 20},
                     .sets = eyeSet});
    room.add(DialLock{.view = "img6", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(4)},
                      .dials = "aol", .targets = {4, 2, 9, 5}, .needs = {eyeSet}, .done = fontOpen});

    // The hymn board opens the cupboard. Its chisel and a mallet break into the niche: the second roundel.
    room.add(Pickup{.view = "img7", .item = item(5), .seenFrom = "img2"});
    room.add(ClueView{.view = "img8", .sets = hymnsSeen});
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(6)},
                      .dials = "bol", .targets = {6, 7, 10, 5}, .needs = {hymnsSeen}, .done = cupboardOpen});
    // The chisel from slot 6 brings the wall to frame 2, then the mallet from slot 5 drives it
    // from 3 to 20. The lock covers only frames 3 to 20, so it belongs to the breaking and not to
    // the setting of the chisel.
    room.add(StagedTarget{.view = "img10", .prop = PickupHolder{"wall", 20, item(7)}.locking(3, 20),
                          .stages = {{.slot = side(6), .from = 2, .to = 2, .sets = chiselSet},
                                     {.slot = side(5), .from = 3, .to = 20, .sets = wallBroken}}});
    // The niche row has no mirror, so the main view catches up on entry. The order matters: once
    // the wall is broken both flags are set, and click10 goes to frame 2 and then to 20. Reversed,
    // it would end at 2 and show a wall that still stands.
    room.add(OnEntry{"img1", {when({chiselSet}, {setFrame("click10", 2)}),
                              when({wallBroken}, {setFrame("click10", 20)})}});

    // The smoke of three incense pots draws the tomb's code: the third roundel.
    room.add(Pickup{.view = "img11", .item = item(8), .seenFrom = "img1"});
    room.add(Pickup{.view = "img12", .item = item(9), .seenFrom = "img1"});
    room.add(Pickup{.view = "img13", .item = item(10), .seenFrom = "img2"});
    room.add(StackCounter{.counter = countNum, .slots = sides(8, 10)});
    // Any of the three pots goes in any of the three places, so pot1Set says that the first place
    // is filled, not which pot fills it. When all are filled, sym is shown.
    room.add(AnyOfUse{.view = "img14", .mirror = "img2", .group = sides(8, 10), .on = "sym",
                      .sockets = {{shown("pot1"), pot1Set}, {shown("pot2"), pot2Set}, {shown("pot3"), pot3Set}},
                      .completes = shown("sym")});
    // All three places must be filled before this lock can open, which matches the moment when sym
    // appears.
    room.add(DialLock{.view = "img15", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(11)},
                      .dials = "col", .targets = {3, 6, 5, 2}, .needs = {pot1Set, pot2Set, pot3Set}, .done = tombOpen});

    // The backs of four coins open the alms box: the fourth roundel.
    room.add(Pickup{.view = "img16", .item = item(12), .seenFrom = "img1"});
    room.add(Pickup{.view = "img17", .item = item(13), .seenFrom = "img1"});
    room.add(Pickup{.view = "img18", .item = item(14), .seenFrom = "img2"});
    room.add(Pickup{.view = "img19", .item = item(15), .seenFrom = "img2"});
    const Slots coins = sides(12, 15);
    // The coins have a counter of their own, countNum1, as countNum already serves the incense
    // pots. This one also runs in heldCount mode, which the other does not ask for.
    room.add(StackCounter{.counter = countNum1, .slots = coins, .mode = StackCounter::Mode::heldCount});
    room.add(CollectionView{.view = "img20", .pieces = {{"coin1", item(12)}, {"coin2", item(13)},
                                                        {"coin3", item(14)}, {"coin4", item(15)}}});
    // Every coin is a separate row with its own flag, so they can be turned in any order. Coin 1
    // sets hit 14 and coin 4 sets hit 17.
    for (int n = 1; n <= 4; ++n) {
        room.add(ClickProp{.view = "img20", .prop = PropAnimation{"coin" + std::to_string(n), 7}.withoutLock(),
                           .sets = coinTurned(n)});
    }
    // The coins are used up here and not before, because they have to be turned in img20 first.
    // The same Slots value feeds the counter and this lock, so the two can't drift apart.
    room.add(DialLock{.view = "img21", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(16)},
                      .dials = "dol", .targets = {3, 4, 2, 5},
                      .needs = {coinTurned(1), coinTurned(2), coinTurned(3), coinTurned(4)}, .done = almsBoxOpen,
                      .consumes = coins});

    // The roundels open the shrine, which holds a winding key.
    room.add(SocketSet{.view = "img22", .mirror = "img1",
                       .sockets = {{side(4), TwoState{"ron1"}, roundelSet(1)},
                                   {side(7), TwoState{"ron2"}, roundelSet(2)},
                                   {side(11), TwoState{"ron3"}, roundelSet(3)},
                                   {side(16), TwoState{"ron4"}, roundelSet(4)}},
                       .completes = PickupHolder{"door5", 15, item(17)}});

    // The long way to the other winding key: music, mitre, key, mask, mirror, strongbox.
    room.add(Pickup{.view = "img24", .item = item(18), .seenFrom = "img1"});
    room.add(SlotView{side(18), "img25"});
    room.add(ClickProp{.view = "img25", .prop = TwoState{"paper"}, .sets = musicUnrolled});
    // Slot 18 opens img25, where the music is unrolled. Needing musicUnrolled ensures that the
    // slot is given up only after that.
    room.add(DialLock{.view = "img26", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(19)},
                      .dials = "gol", .targets = {4, 3, 6}, .needs = {musicUnrolled}, .done = organOpen,
                      .consumes = side(18)});
    // The mirror names its clip, click29, because the clip in the close-up is called man.
    room.add(DragUse{.view = "img29", .mirror = {"img2", "click29"}, .slot = side(19),
                     .target = PickupHolder{"man", 2, item(20)}, .sets = mitreGiven});
    room.add(DragUse{.view = "img30", .mirror = "img1", .slot = side(20), .target = PickupHolder{"boxx", 8, item(21)},
                     .sets = casketOpen});
    // The extra step sets maske, a clip inside door7, to frame 2, so that the mask shows on the
    // door it has opened.
    room.add(DragUse{.view = "img31", .mirror = "img1", .slot = side(21), .target = PickupHolder{"door7", 15, item(22)},
                     .sets = maskSet, .then = {setFrame("door7.maske", 2)}});
    // This gift yields no item. Its whole result is mirrorGiven, which the strongbox lock needs.
    room.add(DragUse{.view = "img32", .mirror = "img2", .slot = side(22), .target = TwoState{"madam"},
                     .sets = mirrorGiven});
    room.add(DialLock{.view = "img33", .mirror = "img1", .holder = PickupHolder{"door8", 15, item(23)},
                      .dials = "hol", .targets = {5, 6, 3}, .needs = {mirrorGiven}, .done = strongboxOpen});

    // Two toys lie behind the wheel windows. Wound up, the ark gives a cross and the hen its sunstone.
    room.add(SwapPuzzle{.view = "img23", .mirror = "img2", .puzzle = PickupHolder{"puz", 15, {item(1), item(2)}},
                        .start = {8, 7, 6, 5, 4, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1},
                        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8},
                        .genarr = {{6, 8}, {8, 7}, {5, 7}, {6, 5}, {4, 3}, {1, 4}, {3, 2}, {1, 2},
                                   {14, 16}, {16, 15}, {13, 15}, {14, 13}, {12, 11}, {9, 12}, {11, 10}, {9, 10}},
                        .solved = wheelsSolved});
    // Either winding key works either toy, so both toy rows take this same pair. Bound to one slot
    // each, the toys would refuse a key that the player has good reason to try.
    const Slots winders{side(17), side(23)};
    room.add(SlotView{side(1), "img34"});
    room.add(DragUse{.view = "img34", .slot = winders, .target = PickupHolder{"toy1", 40, item(24)}, .sets = arkWound});
    // The ark is the only way into img34, where the cross lies once the toy has run. Its slot goes
    // when the cross is taken, not when the ark is wound.
    room.add(OnPickup{.item = item(24), .then = {hide(side(1))}});
    room.add(SlotView{side(2), "img35"});
    room.add(DragUse{.view = "img35", .slot = winders, .target = PickupHolder{"toy2", 40, item(25)}, .sets = henWound});
    room.add(OnPickup{.item = item(25), .then = {hide(side(2))}});
    room.add(SlotView{side(24), "img36"});
    room.add(DragUse{.view = "img36", .slot = side(25), .target = PickupHolder{"pluss", 2, item(26)},
                     .sets = sunstoneSet});
    // The old cross, slot 24, opens the view in which the sunstone from slot 25 is set. It leaves
    // once the finished cross, item 26, replaces it.
    room.add(OnPickup{.item = item(26), .then = {hide(side(24))}});

    room.add(EscapeSequence{.slot = side(26), .chain = PropChain({{"zom", 30}, {"edoor", 30}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
