// The ice house, and the end of the game: thaw the last guard, and he gives you the sun.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

// Hits 3 to 36 are all in use, one for each step that a later row or a return to a view may have
// to know about.
constexpr Flag boardSolved = hit(3);
constexpr Flag penguinFed = hit(4);
constexpr Flag churnOpen = hit(5);
constexpr Flag logsSawn = hit(6);
constexpr Flag sledOpen = hit(7);
constexpr Flag blockMelted = hit(8);
constexpr Flag crateOpen = hit(9);
constexpr Flag discFitted = hit(10);
constexpr Flag discTurning = hit(11);
constexpr Flag starLockerOpen = hit(12);
constexpr Flag tuskFitted = hit(13);
constexpr Flag globeSeen = hit(14);
constexpr Flag kegOpen = hit(15);
constexpr Flag lantern1Lit = hit(16);
constexpr Flag lantern2Lit = hit(17);
constexpr Flag lantern3Lit = hit(18);
constexpr Flag lantern4Lit = hit(19);
constexpr Flag lanternLockerOpen = hit(20);
constexpr Flag clockSet = hit(21);
constexpr Flag casketOpen = hit(22);
constexpr Flag pansRung = hit(23);
constexpr Flag panLockerOpen = hit(24);
constexpr Flag watchOpen = hit(25);
constexpr Flag creelOpen = hit(26);
constexpr Flag pailOpen = hit(27);
constexpr Flag paneSeen = hit(28);
constexpr Flag flakeLockerOpen = hit(29);
constexpr Flag skull1Hung = hit(30);
constexpr Flag skull2Hung = hit(31);
constexpr Flag skull3Hung = hit(32);
constexpr Flag skull4Hung = hit(33);
constexpr Flag skull5Hung = hit(34);
constexpr Flag guardThawed = hit(35);
constexpr Flag giftOpen = hit(36);

}  // namespace

// clang-format off
Level level26() {
    // Items run up to 24 and each is used from the slot with its number, so the slot count must
    // not fall below that.
    Level room({.slots = 24, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 9, 14, 18, 20, 21, 24, 25, 26, 28, 32}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 5, 8, 12, 15, 16, 19, 23, 27, 29}});

    // Behind the board is a fish. For that the penguin drops a ladle, and signals the churn's code: the first candle.
    room.add(SwapPuzzle{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 2, item(1)},
                        .start = {5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5, 4, 3, 2, 1},
                        .goal = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
                        .genarr = {{11, 12}, {21, 22, 13}, {22, 13, 14, 23}, {23, 24, 15, 14}, {15, 25, 24},
                                   {16, 17, 11}, {11, 12, 18, 17}, {12, 18, 19}, {13, 14, 20}, {14, 15, 20},
                                   {6, 7, 1}, {1, 7, 8}, {2, 3, 9}, {3, 9, 10, 4}, {4, 5, 10},
                                   {21, 22, 6}, {6, 7, 23, 22}, {7, 8, 23, 24}, {8, 24, 25}, {9, 10},
                                   {16, 2}, {16, 17, 3, 2}, {17, 18, 4, 3}, {18, 19, 4, 5}, {19, 5}},
                        .solved = boardSolved});
    // The fish is exchanged for the ladle, item 2, which is needed much later for the pans. The
    // flag serves at once: the churn lock below needs it.
    room.add(DragUse{.view = "img4", .mirror = "img1", .slot = side(1),
                     .target = PickupHolder{"penguin", 15, item(2)}, .sets = penguinFed});
    room.add(DialLock{.view = "img5", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(3)},
                      .dials = "aol", .targets = {5, 4}, .needs = {penguinFed}, .done = churnOpen});
    room.add(Pickup{.view = "img6", .item = item(4), .seenFrom = "img1"});

    // The sawn logs' rings open the sled. Its block of ice melts to dominoes, which open the crate: the third candle.
    room.add(Pickup{.view = "img7", .item = item(5), .seenFrom = "img1"});
    // The saw stays in its slot and the sawing can be repeated, so a player who forgot the rings
    // can look at them again. For the same reason the cut is not restored on a return to the view.
    room.add(DragUse{.view = "img8", .slot = side(5), .target = unrestored(PropAnimation{"wood", 60}),
                     .sets = logsSawn, .keepsSlot = true, .repeats = true});
    // The saw is given up here, since the rings it lays bare are of no more use once the sled is
    // open.
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(6)},
                      .dials = "bol", .targets = {5, 4, 2, 6}, .needs = {logsSawn}, .done = sledOpen,
                      .consumes = side(5)});
    room.add(Pickup{.view = "img10", .item = item(7), .seenFrom = "img1"});
    room.add(SlotView{side(6), "img11"});
    room.add(DragUse{.view = "img11", .slot = side(7), .target = PickupHolder{"pon", 2, item(17)},
                     .sets = blockMelted});
    // The block is the only way to the skull in it, so it stays until that has been taken.
    const Step dropSpentBlock = when({crateOpen, itmtaken(17)}, {hide(side(6))});
    // The first of two places that try to drop the block. If the skull is still in the ice, the
    // condition fails, the slot stays, and the row below finishes the job later.
    room.add(DialLock{.view = "img12", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(8)},
                      .dials = "col", .targets = {8, 7, 6, 4, 9, 10}, .needs = {blockMelted}, .done = crateOpen,
                      .then = {dropSpentBlock}});
    // The second place. With the crate open first, taking the skull hides slot 6 here; with the
    // skull taken first, crateOpen is still unset and the crate's own step hides it. Either row
    // alone would leave the block behind in one of the two orders.
    room.add(OnPickup{.item = item(17), .then = {dropSpentBlock}});

    // The turning disc gives the walrus his tusk back. His snow globe opens the keg: the fourth candle.
    room.add(Pickup{.view = "img13", .item = item(9), .seenFrom = "img2"});
    // The clip has two parts: fitting the disc runs to frame 15 and stops there, and the turning
    // loops from 16 up to 100. The rows below share this one description.
    const PropAnimation rond = PropAnimation{"rond", 100}.locking(2, 15).stoppingAt(15).loopingFrom(16);
    // The fitted disc has to rest at 15, not at the end of its clip, which belongs to the turning.
    // So the clip's own restoring is left out, and the added effect has an empty start and a
    // finished state that sets frame 15.
    room.add(DragUse{.view = "img14", .mirror = "img1", .slot = side(9),
                     .target = unrestored(rond) + Effect{{}, {setFrame("rond", 15)}}, .sets = discFitted});
    // Both halves of the added effect are the same, so the disc ends up turning whether the
    // trigger has just been worked or the view is shown again later.
    room.add(ClickProp{.view = "img14", .mirror = "img1",
                       .prop = TwoState{"triger"} + Effect{{rond.finish()}, {rond.finish()}}, .sets = discTurning});
    room.add(DialLock{.view = "img15", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(10)},
                      .dials = "dol", .targets = {3, 2, 5, 6}, .needs = {discTurning}, .done = starLockerOpen});
    room.add(DragUse{.view = "img16", .mirror = "img2", .slot = side(10),
                     .target = PickupHolder{"ung01", 28, item(11)}, .sets = tuskFitted});
    room.add(SlotView{side(11), "img17"});
    room.add(ClueView{.view = "img17", .sets = globeSeen});
    // Slot 11 opens the view of the globe, which holds this lock's clue. It is used up only here,
    // after globeSeen has been set.
    room.add(DialLock{.view = "img18", .mirror = "img1", .holder = PickupHolder{"door5", 15, item(12)},
                      .dials = "fol", .targets = {3, 5, 4}, .needs = {globeSeen}, .done = kegOpen,
                      .consumes = side(11)});

    // The lit lanterns' shadows give a casket, and the clock its key. In it is a picture of the pans.
    room.add(SocketSet{.view = "img19", .mirror = "img2", .on = "ln1",
                       .sockets = {{side(3), PropAnimation{"ln1", 15}, lantern1Lit},
                                   {side(4), PropAnimation{"ln2", 15}, lantern2Lit},
                                   {side(8), PropAnimation{"ln3", 15}, lantern3Lit},
                                   {side(12), PropAnimation{"ln4", 15}, lantern4Lit}}});
    // The four candles, from slots 3, 4, 8 and 12, must all be burning before this lock can open.
    // The casket in it, item 13, is itself a view with a lock.
    room.add(DialLock{.view = "img20", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "hol", .targets = {4, 3, 5, 2},
                      .needs = {lantern1Lit, lantern2Lit, lantern3Lit, lantern4Lit}, .done = lanternLockerOpen});
    room.add(ClickProp{.view = "img25", .prop = TwoState{"ung2"}, .sets = watchOpen});
    // There is no door to play: the holder is simply item 14, which appears when the clock is
    // right. Of the fourteen targets the first twelve run from 1 to 12 in order, and the last two
    // are 12 and 2. The dials keep their solved state on a return.
    room.add(DialLock{.view = "img21", .mirror = "img1", .holder = shown(item(14)),
                      .dials = "jol", .targets = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 2}, .done = clockSet,
                      .restoresDials = true});
    room.add(SlotView{side(13), "img22"});
    room.add(DragUse{.view = "img22", .slot = side(14), .target = PickupHolder{"box", 15, item(15)},
                     .sets = casketOpen});
    // The casket's slot opens img22, where item 15 lies after the key has been used, so it is
    // hidden only when that item is taken.
    room.add(OnPickup{.item = item(15), .then = {hide(side(13))}});

    // The ladle rings the pans in the order that their locker wants. It holds a chain for five skulls.
    room.add(SlotView{side(15), "img23"});
    // Like the saw, the ladle stays in its slot and can be used again, so that the order of the
    // pans can be watched as often as needed.
    room.add(DragUse{.view = "img23", .slot = side(2), .target = unrestored(PropAnimation{"pan", 89}),
                     .sets = pansRung, .keepsSlot = true, .repeats = true});
    // Six buttons must be pressed in the right order. Success hides both slot 15, the picture
    // where the pans are rung, and slot 2, the ladle that was kept for them.
    room.add(SequencePress{.view = "img24", .mirror = "img1", .holder = PickupHolder{"door7", 15, item(16)},
                           .buttons = 6, .needs = {pansRung}, .done = panLockerOpen,
                           .then = {hide(side(15)), hide(side(2))}});
    room.add(ClickProp{.view = "img26", .mirror = "img1", .prop = PickupHolder{"door8", 15, item(18)},
                       .sets = creelOpen});
    room.add(ClickProp{.view = "img27", .mirror = "img2", .prop = PickupHolder{"door9", 15, item(19)},
                       .sets = pailOpen});
    room.add(ClueView{.view = "img28", .sets = paneSeen});
    room.add(DialLock{.view = "img29", .mirror = "img2", .holder = PickupHolder{"door10", 15, item(20)},
                      .dials = "pol", .targets = {9, 7, 10, 4}, .needs = {paneSeen}, .done = flakeLockerOpen});
    room.add(Pickup{.view = "img30", .item = item(21), .seenFrom = "img1"});
    // The five skulls, items 17 to 21, share one counter. The first comes out of the melted ice,
    // so the stack can begin long before the other four are found.
    room.add(StackCounter{.counter = countNum, .slots = sides(17, 21)});
    room.add(SlotView{side(16), "img31"});
    // Each skull has its own hook: slot 17 goes to sk1, and slot 21 to sk5. They can be hung in
    // any order, and the fifth to be hung completes the chain and offers it as item 22.
    room.add(SocketSet{.view = "img31",
                       .sockets = {{side(17), shown("jain.sk1"), skull1Hung}, {side(18), shown("jain.sk2"), skull2Hung},
                                   {side(19), shown("jain.sk3"), skull3Hung}, {side(20), shown("jain.sk4"), skull4Hung},
                                   {side(21), shown("jain.sk5"), skull5Hung}},
                       .completes = PickupHolder{"jain", 2, item(22)}});
    // The bare chain in slot 16 is the way to the finished one, so it stays until item 22 has been
    // taken.
    room.add(OnPickup{.item = item(22), .then = {hide(side(16))}});

    // The chain's burning heart thaws the guard. His present is the sun, which melts the gate.
    room.add(DragUse{.view = "img32", .mirror = {"img1", "click32"}, .slot = side(22),
                     .target = PickupHolder{"zom", 2, item(23)}, .sets = guardThawed});
    room.add(SlotView{side(23), "img33"});
    room.add(ClickProp{.view = "img33", .prop = PickupHolder{"boxx", 2, item(24)}, .sets = giftOpen});
    // The present opens the view in which the sun lies, so its slot outlasts the opening and goes
    // only with the taking of item 24.
    room.add(OnPickup{.item = item(24), .then = {hide(side(23))}});
    // The sun from slot 24 starts three clips in turn: eanim, escap, then edoor. The ending is
    // given its own clip and length here, 210 frames, where the plain endAnimation() would use its
    // defaults.
    room.add(EscapeSequence{.slot = side(24),
                            .chain = PropChain({{"eanim", 31}, PropAnimation{"escap", 20}.locking(2, {}),
                                                endAnimation("edoor", 210)})});
    return room;
}
// clang-format on

}  // namespace levels
