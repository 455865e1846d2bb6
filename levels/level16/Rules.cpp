// The druid's grove: four golden acorns for four jays, who wake the oak.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

// The named constants take 9 to 26 and then 31. The numbers between them and below 9 come from the
// two functions that follow, so a new flag must avoid 3 to 31.
constexpr Flag urnOpen = hit(9);
constexpr Flag toadstoolOpen = hit(10);
constexpr Flag matchboxOpen = hit(11);
constexpr Flag leftCandleLit = hit(12);
constexpr Flag middleCandleLit = hit(13);
constexpr Flag rightCandleLit = hit(14);
constexpr Flag skullStoneOpen = hit(15);
constexpr Flag sapDrawn = hit(16);
constexpr Flag leafStained = hit(17);
constexpr Flag stumpOpen = hit(18);
constexpr Flag stalksSeen = hit(19);
constexpr Flag spiralStoneOpen = hit(20);
constexpr Flag garlandsSeen = hit(21);
constexpr Flag kistOpen = hit(22);
constexpr Flag leftEyeSet = hit(23);
constexpr Flag rightEyeSet = hit(24);
constexpr Flag scrollUnrolled = hit(25);
constexpr Flag logOpen = hit(26);
constexpr Flag webSolved = hit(31);

// Halves 1 to 6 map to hit3 to hit8. The urn's lock takes these flags as a range from first to
// last, so they must stay consecutive.
constexpr Flag halfLaid(int half) {
    return hit(2 + half);
}
// Jays 1 to 4 map to hit27 to hit30, the gap between logOpen and webSolved.
constexpr Flag jayFed(int jay) {
    return hit(26 + jay);
}

// One number picks the slot, the prop and the flag. Halves are counted across all three bones, not
// afresh for each, so half 3 of bone2 uses slot 3, bone2.b3 and hit5.
Socket boneHalf(const Name& bone, int half) {
    return {side(half), shown(bone + ".b" + std::to_string(half)), halfLaid(half)};
}

// The slot is left unset here because the MultiUse that holds the three candles names it once for
// all of them.
DragUse candle(const Name& skull, Flag lit, bool swallows) {
    return {.view = "img14", .mirror = "img2", .target = PropAnimation{skull, 10}, .sets = lit, .swallows = swallows};
}

}  // namespace

// clang-format off
Level level16() {
    // Slot and item numbers match, and the rules below hand out items 1 to 17, so a further item
    // needs a larger count.
    Level room({.slots = 17, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {9, 15, 17, 19, 22, 23, 26, 27, 28, 29}});
    room.add(Hotspots{.view = "img2", .numbers = {10, 14, 16, 18, 20, 21, 25}});
    // The numbers cross over here: click11 leads to img12 and click12 to img11. That is why 11 and
    // 12 are absent from the two lists above and are spelled out singly.
    room.add(Hotspot{.view = "img1", .name = "click11", .leadsTo = "img12"});
    room.add(Hotspot{.view = "img2", .name = "click12", .leadsTo = "img11"});

    // Six halves make three bones, which give the urn's code: the first acorn.
    for (int half = 1; half <= 6; ++half) {
        // Half 1 lies in img3 and half 6 in img8. The first three are seen from img1, the others
        // from img2.
        room.add(Pickup{.view = "img" + std::to_string(half + 2), .item = item(half),
                        .seenFrom = half <= 3 ? "img1" : "img2"});
    }
    // Pair 1 joins halves 1 and 2, pair 2 joins 3 and 4, pair 3 joins 5 and 6. Each bone is a set
    // of its own, so the bones can be finished in any order.
    for (int pair = 1; pair <= 3; ++pair) {
        const Name bone = "bone" + std::to_string(pair);
        room.add(SocketSet{.view = "img9", .mirror = "img1", .on = "bone",
                           .sockets = {boneHalf(bone, 2 * pair - 1), boneHalf(bone, 2 * pair)},
                           .completes = PropAnimation{bone, 10}});
    }
    // The range runs from hit3 to hit8, one flag for each half, so all three bones must be
    // complete.
    room.add(DialLock{.view = "img10", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(7)},
                      .dials = "aol", .targets = {4, 2, 4},
                      .needs = hits(halfLaid(1).number, halfLaid(6).number), .done = urnOpen});

    // A match lights the skulls' candles, whose shadows give the code of the stone with the flask.
    room.add(ClickProp{.view = "img12", .mirror = "img1", .prop = PickupHolder{"door2", 15, item(8)},
                       .sets = toadstoolOpen});
    // Slot 8 opens a close view instead of being dragged onto a prop. It stays until the match is
    // taken from the box, and only then is it hidden.
    room.add(SlotView{.slot = side(8), .view = "img13"});
    room.add(ClickProp{.view = "img13", .prop = PickupHolder{"matchbox", 10, item(9)}, .sets = matchboxOpen});
    room.add(OnPickup{.item = item(9), .then = {hide(side(8))}});
    // One match serves three skulls. No entry has needs of its own, so they can be lit in any
    // order, and each records its own flag for the lock below. Only the third passes false for
    // swallows.
    room.add(MultiUse{.slot = side(9), .uses = {candle("skul1", leftCandleLit, true),
                                                candle("skul2", middleCandleLit, true),
                                                candle("skul3", rightCandleLit, false)}});
    room.add(DialLock{.view = "img15", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(10)},
                      .dials = "bol", .targets = {4, 2, 6},
                      .needs = {leftCandleLit, middleCandleLit, rightCandleLit}, .done = skullStoneOpen});

    // The rowan's sap, poured on the great leaf, traces the order of the stump's buttons: the second acorn.
    room.add(DragUse{.view = "img16", .mirror = "img2", .slot = side(10),
                     .target = PickupHolder{"blood", 8, item(11)}, .sets = sapDrawn});
    // The flask filled at the rowan is item 11, so this step can't come before the sap is drawn.
    room.add(DragUse{.view = "img17", .mirror = "img1", .slot = side(11), .target = PropAnimation{"leaf", 18},
                     .sets = leafStained});
    room.add(SequencePress{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(12)},
                           .buttons = 9, .needs = {leafStained}, .done = stumpOpen});

    // Two gems are the owl's eyes. Its scroll gives the log's code: the third acorn.
    room.add(StackCounter{.counter = countNum, .slots = sides(13, 14)});
    // Opening this view sets the flag that the next lock needs, so a code known beforehand does
    // not replace looking at the clue.
    room.add(ClueView{.view = "img19", .sets = stalksSeen});
    room.add(DialLock{.view = "img20", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(13)},
                      .dials = "col", .targets = {4, 2, 3, 5}, .needs = {stalksSeen}, .done = spiralStoneOpen});
    room.add(ClueView{.view = "img21", .sets = garlandsSeen});
    room.add(DialLock{.view = "img22", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(14)},
                      .dials = "dol", .targets = {6, 9, 8, 4, 10, 7}, .needs = {garlandsSeen}, .done = kistOpen});
    // The gems come from two separate locks, img20 and img22, which do not depend on each other.
    // Each eye has its own slot and flag, so either can be set first.
    room.add(SocketSet{.view = "img23", .mirror = "img1",
                       .sockets = {{side(13), TwoState{"door7.dia1"}, leftEyeSet},
                                   {side(14), TwoState{"door7.dia2"}, rightEyeSet}},
                       .completes = PickupHolder{"door7", 15, item(15)}});
    room.add(SlotView{.slot = side(15), .view = "img24"});
    room.add(ClickProp{.view = "img24", .prop = TwoState{"paper"}, .sets = scrollUnrolled});
    // The twelve targets use each number from 1 to 12 once. The scroll's slot is given up only
    // here, when the log opens, so the player can reread it while turning the dials.
    room.add(DialLock{.view = "img25", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(16)},
                      .dials = "fol", .targets = {2, 4, 7, 1, 8, 10, 11, 5, 9, 12, 6, 3},
                      .needs = {scrollUnrolled}, .done = logOpen, .consumes = side(15)});

    // The web in the great gate hides the fourth acorn. Its thread from 12 to 15 runs one way.
    room.add(SwapPuzzle{.view = "img11", .mirror = "img2", .puzzle = PickupHolder{"door", 15, item(17)},
                        .start = {1, 15, 14, 4, 12, 6, 7, 9, 8, 10, 11, 5, 13, 3, 2, 16},
                        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                        .genarr = {{15, 12}, {3, 16, 11}, {13, 10, 2}, {14, 9}, {11, 9, 16}, {15, 12, 10, 7},
                                   {14, 6, 11, 9}, {12, 10, 13}, {4, 7, 5}, {6, 8, 3, 11}, {7, 10, 2, 5},
                                   {8, 6, 15, 1}, {8, 3}, {15, 7, 4}, {14, 1, 6}, {5, 2}},
                        .solved = webSolved});

    // Each jay takes any acorn. When all are fed they peck the oak awake, and he yawns.
    for (int jay = 1; jay <= 4; ++jay) {
        const Name bird = "bird" + std::to_string(jay);
        // The four slots are those of the acorns from the urn, the stump, the log and the web. Jay
        // 1 is fed in img26 and jay 4 in img29. The flag belongs to the jay and not to the acorn,
        // so any pairing works.
        room.add(DragUse{.view = "img" + std::to_string(25 + jay), .mirror = {"img1", "tree." + bird},
                         .slot = {side(7), side(12), side(16), side(17)}, .target = TwoState{bird},
                         .sets = jayFed(jay)});
    }
    // There is no slot to drag here: the four flags are the whole condition, and the order of
    // feeding does not matter. The tree's animation comes first in the chain, then the door's,
    // then the ending.
    room.add(EscapeSequence{.needs = {jayFed(1), jayFed(2), jayFed(3), jayFed(4)},
                            .chain = PropChain({{"tree", 46}, {"edoor", 30}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
