// The apothecary: six bottles, whose vapours open the cabinet that holds a dose for the doctor.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

// Rows know each other's progress only through these flags, and equal hit numbers make equal
// flags. This level uses 3 to 30 without a gap, so a further flag needs a number outside that
// range, or two puzzles would share one state.
constexpr Flag pillsSorted = hit(3);
constexpr Flag leechChestOpen = hit(4);
constexpr Flag leftPanWeighted = hit(5);
constexpr Flag rightPanWeighted = hit(6);
constexpr Flag lacquerCabinetOpen = hit(7);
constexpr Flag prescriptionsRead = hit(8);
constexpr Flag bureauOpen = hit(9);
constexpr Flag eyeCaseOpen = hit(10);
constexpr Flag safeOpen = hit(11);
constexpr Flag ledgerOpen = hit(12);
constexpr Flag carboysSeen = hit(13);
constexpr Flag stillOpen = hit(14);
constexpr Flag herbalOpen = hit(15);
constexpr Flag herbalStained = hit(16);
constexpr Flag hamperOpen = hit(17);
constexpr Flag tagTurned = hit(18);
constexpr Flag bagOpen = hit(19);
constexpr Flag flytrapDosed = hit(20);
constexpr Flag pillCardSeen = hit(21);
constexpr Flag jarOpen = hit(22);
constexpr Flag crocodileLit = hit(23);
constexpr Flag eggOpen = hit(24);
constexpr Flag drawersSeen = hit(25);
constexpr Flag tillOpen = hit(26);
constexpr Flag amberCracked = hit(27);
constexpr Flag poisonsOpen = hit(28);
constexpr Flag bottlesUncorked = hit(29);
constexpr Flag shrineOpen = hit(30);

/// Each bottle starts the next one frame before its own end, so that showing them all finished replays nothing.
Effect uncorking() {
    // The loop below covers bottles 1 to 5. Each gets an action at frame 34 that plays its
    // successor: bot1 plays bot2, and so on until bot5 plays bot6.
    constexpr int bottles = 6;
    constexpr Frame handOver = 34;
    constexpr Frame last = 35;
    const auto bottle = [](int n) { return "bot" + std::to_string(n); };

    Effect chain;
    for (int n = 1; n < bottles; ++n) {
        chain = chain + PropAnimation{bottle(n), last}.locking(2, handOver).at(handOver, {play(bottle(n + 1))});
    }
    // The sixth bottle stays outside the loop because nothing follows it. Inside, its frame 34
    // would try to play a bot7, which has no part in this chain.
    chain = chain + PropAnimation{bottle(bottles), last};
    // This assignment replaces whatever start the sum has gathered, so it must come after the last
    // addition. Only bot1 is started here; the others wait for the hand-over, where a start for
    // all six would run them together.
    chain.start = {play(bottle(1))};
    return chain;
}

}  // namespace

// clang-format off
Level level23() {
    // An item and its slot share a number: item(9) is used from side(9). The slot count therefore
    // has to reach the highest item of the level, which is 21.
    Level room({.slots = 21, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {3, 13, 16, 17, 22, 25, 26, 29, 31}});
    room.add(Hotspots{.view = "img2", .numbers = {4, 15, 18, 20, 21, 23, 27, 28, 33}});
    // These two are crossed: click8 leads to img7 and click7 to img8. They can't join the number
    // lists above, where a single number stands for the clip and its view alike.
    room.add(Hotspot{.view = "img1", .name = "click8", .leadsTo = "img7"});
    room.add(Hotspot{.view = "img2", .name = "click7", .leadsTo = "img8"});

    // The pill board hides the corkscrew, and the leech chest the first bottle.
    room.add(SwapPuzzle{.view = "img3", .mirror = "img1", .puzzle = PickupHolder{"puz", 2, item(1)},
                        .start = {4, 8, 7, 6, 1, 9, 3, 2, 5}, .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                        .genarr = {{8, 3, 6}, {3, 7}, {1, 2}, {9, 5, 6}, {4, 7}, {1, 4, 7}, {5, 2, 6}, {1, 9}, {8, 4}},
                        .solved = pillsSorted});
    room.add(DialLock{.view = "img4", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(2)},
                      .dials = "aol", .targets = {5, 2, 6}, .done = leechChestOpen});

    // Two weights make the scales show the lacquer cabinet's code: the second bottle.
    room.add(StackCounter{.counter = countNum, .slots = sides(3, 4)});
    room.add(Pickup{.view = "img5", .item = item(3), .seenFrom = "img1"});
    room.add(Pickup{.view = "img6", .item = item(4), .seenFrom = "img2"});
    // Each weight belongs to one pan and sets its own flag, so they can be placed in either order.
    // Nothing completes the set here; the lock in img8 asks for both flags instead.
    room.add(SocketSet{.view = "img7", .mirror = "img1", .on = "tri",
                       .sockets = {{side(3), shown("tri1"), leftPanWeighted},
                                   {side(4), shown("tri2"), rightPanWeighted}}});
    room.add(DialLock{.view = "img8", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(5)},
                      .dials = "bol", .targets = {7, 6, 9, 5, 8, 10}, .needs = {leftPanWeighted, rightPanWeighted},
                      .done = lacquerCabinetOpen});

    // Three prescriptions open the bureau, and its glass eyes the safe: the third bottle.
    room.add(Pickup{.view = "img9", .item = item(6), .seenFrom = "img2"});
    room.add(Pickup{.view = "img10", .item = item(7), .seenFrom = "img2"});
    room.add(Pickup{.view = "img11", .item = item(8), .seenFrom = "img1"});
    // Each clip is paired with the item it stands for, pap1 with item 6 and so on. The flag set
    // here is what the bureau lock in img13 needs.
    room.add(CollectionView{.view = "img12", .pieces = {{"pap1", item(6)}, {"pap2", item(7)}, {"pap3", item(8)}},
                            .sets = prescriptionsRead});
    // Opening the bureau uses up slots 6 to 8, the three prescriptions. They can go by then,
    // because the lock already needs prescriptionsRead and no later row uses them.
    room.add(DialLock{.view = "img13", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(9)},
                      .dials = "col", .targets = {6, 10, 9}, .needs = {prescriptionsRead}, .done = bureauOpen,
                      .consumes = sides(6, 8)});
    room.add(SlotView{side(9), "img14"});
    room.add(ClickProp{.view = "img14", .prop = PropAnimation{"eiles", 10}, .sets = eyeCaseOpen});
    // The slot given up here, 9, is the one that opens img14. That is in order only because
    // eyeCaseOpen, set in that view, is needed before this lock can open.
    room.add(DialLock{.view = "img15", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(10)},
                      .dials = "dol", .targets = {6, 4, 8, 2, 4}, .needs = {eyeCaseOpen}, .done = safeOpen,
                      .consumes = side(9)});

    // The carboys open the still, whose dropper brings out the herbal's ink. The hamper has the fourth bottle.
    room.add(ClickProp{.view = "img16", .mirror = "img1", .prop = PickupHolder{"book", 15, item(11)},
                       .sets = ledgerOpen});
    room.add(ClueView{.view = "img17", .sets = carboysSeen});
    room.add(DialLock{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(12)},
                      .dials = "gol", .targets = {4, 2, 4, 4, 2}, .needs = {carboysSeen}, .done = stillOpen});
    room.add(SlotView{side(11), "img19"});
    // One clip goes through two stages. The first names no slot and takes the book to frame 2; the
    // second wants slot 12, the still's dropper, and takes it to frame 3. Only the second sets the
    // flag that the hamper lock needs.
    room.add(StagedTarget{.view = "img19", .prop = PropAnimation{"bok", 3}.withoutLock(),
                          .stages = {{.from = 2, .to = 2, .sets = herbalOpen},
                                     {.slot = side(12), .from = 3, .to = 3, .sets = herbalStained}}});
    room.add(DialLock{.view = "img20", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "hol", .targets = {5, 6, 3, 4, 7}, .needs = {herbalStained}, .done = hamperOpen,
                      .consumes = side(11)});

    // The tag opens the doctor's bag. His syringe makes the flytrap give up the jar's code: the fifth bottle.
    room.add(ClickProp{.view = "img21", .mirror = "img2", .prop = TwoState{"tag"}, .sets = tagTurned});
    room.add(DialLock{.view = "img22", .mirror = "img1", .holder = PickupHolder{"door7", 15, item(14)},
                      .dials = "jol", .targets = {10, 9, 6, 7, 3}, .needs = {tagTurned}, .done = bagOpen});
    room.add(DragUse{.view = "img23", .slot = side(14), .target = PickupHolder{"inj", 15, item(15)},
                     .sets = flytrapDosed});
    room.add(SlotView{side(15), "img24"});
    room.add(ClueView{.view = "img24", .sets = pillCardSeen});
    // Slot 15 opens img24, where pillCardSeen is set. Since this lock needs that flag, the slot is
    // spent only after its clue has been seen.
    room.add(DialLock{.view = "img25", .mirror = "img1", .holder = PickupHolder{"door8", 15, item(16)},
                      .dials = "mol", .targets = {6, 6}, .needs = {pillCardSeen}, .done = jarOpen,
                      .consumes = side(15)});

    // The crocodile's egg holds a key in amber, and the till a mallet. Among the poisons is the sixth bottle.
    room.add(ClickProp{.view = "img26", .mirror = "img1", .prop = PropAnimation{"she", 10}, .sets = crocodileLit});
    room.add(DialLock{.view = "img27", .mirror = "img2", .holder = PickupHolder{"door9", 15, item(17)},
                      .dials = "nol", .targets = {8, 6, 4}, .needs = {crocodileLit}, .done = eggOpen});
    room.add(ClueView{.view = "img28", .sets = drawersSeen});
    room.add(DialLock{.view = "img29", .mirror = "img1", .holder = PickupHolder{"door10", 15, item(18)},
                      .dials = "vol", .targets = {7, 8, 5, 4}, .needs = {drawersSeen}, .done = tillOpen});
    room.add(SlotView{side(17), "img30"});
    room.add(DragUse{.view = "img30", .slot = side(18), .target = PickupHolder{"key", 2, item(19)},
                     .sets = amberCracked});
    // Slot 17 is the way into img30, and the key still lies there after the amber has cracked. The
    // slot is therefore hidden when item 19 is taken, not when amberCracked is set; otherwise a
    // player who left the view early could not return for the key.
    room.add(OnPickup{.item = item(19), .then = {hide(side(17))}});
    room.add(DragUse{.view = "img31", .mirror = "img1", .slot = side(19),
                     .target = PickupHolder{"door11", 20, item(20)}, .sets = poisonsOpen});

    // Uncorked together, the bottles give the last code. Its draught shrinks the doctor.
    room.add(CollectionView{.view = "img32", .pieces = {{"bot1", item(2)}, {"bot2", item(5)}, {"bot3", item(10)},
                                                        {"bot4", item(13)}, {"bot5", item(16)}, {"bot6", item(20)}}});
    // The corkscrew in slot 1 works only once all six bottles have been taken. The item numbers
    // here must match the pieces of the collection above, since the chain plays bot1 to bot6 in
    // turn.
    room.add(DragUse{.view = "img32", .slot = side(1), .target = uncorking(),
                     .needs = {itmtaken(2), itmtaken(5), itmtaken(10), itmtaken(13), itmtaken(16), itmtaken(20)},
                     .sets = bottlesUncorked});
    // All six bottles are used up at once here. None may go sooner, because the uncorking happens
    // in their collection and supplies the flag that this lock needs.
    room.add(DialLock{.view = "img33", .mirror = "img2", .holder = PickupHolder{"door12", 15, item(21)},
                      .dials = "wol", .targets = {3, 2, 4, 6, 7, 5}, .needs = {bottlesUncorked}, .done = shrineOpen,
                      .consumes = {side(2), side(5), side(10), side(13), side(16), side(20)}});
    room.add(EscapeSequence{.slot = side(21), .chain = PropChain({{"zom", 80}, {"edoor", 20}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
