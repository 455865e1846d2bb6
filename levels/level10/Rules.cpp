// The hunting lodge: four knives, six leaves and a box of matches, and a hound that will do anything for sausages.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag bookOpen = hit(3);
constexpr Flag pawCaseOpen = hit(4);
constexpr Flag compassCaseOpen = hit(5);
constexpr Flag knife1Hung = hit(6);
constexpr Flag knife2Hung = hit(7);
constexpr Flag knife3Hung = hit(8);
constexpr Flag knife4Hung = hit(9);
constexpr Flag sideboardOpen = hit(10);
constexpr Flag casketOpen = hit(11);
constexpr Flag leaf1Set = hit(12);
constexpr Flag leaf2Set = hit(13);
constexpr Flag leaf3Set = hit(14);
constexpr Flag leaf4Set = hit(15);
constexpr Flag leaf5Set = hit(16);
constexpr Flag leaf6Set = hit(17);
constexpr Flag settleOpen = hit(18);
constexpr Flag stagSeen = hit(19);
constexpr Flag stumpOpen = hit(20);
constexpr Flag cauldronLit = hit(21);
constexpr Flag clockOpen = hit(22);
constexpr Flag ball1In = hit(23);
constexpr Flag ball2In = hit(24);
constexpr Flag ball3In = hit(25);
constexpr Flag crankCast = hit(26);
constexpr Flag lampLit = hit(27);
constexpr Flag caskOpen = hit(28);
constexpr Flag crankFitted = hit(29);
constexpr Flag hamMinced = hit(30);
constexpr Flag boardSolved = hit(35);

constexpr InventorySlot book = side(1);
constexpr InventorySlot matches = side(7);

}  // namespace

// clang-format off
Level level10() {
    Level room({.slots = 19, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 6, 8, 9, 16, 20, 22, 23, 24}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 7, 17, 18, 19, 21, 25, 26}});

    // Each row of the chained board wants one beast. Tokens 2 and 3 pass to the right only when pressed first.
    room.add(SwapPuzzle{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 2, item(1)} + hidden("jain"),
                        .start = {1, 2, 3, 4, 5, 1, 3, 4, 5, 2, 3, 1, 2, 4, 5, 1, 2, 3, 5, 4, 5, 4, 3, 2, 1},
                        .goal = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
                        .genarr = {{}, {3, 7}, {4, 8}, {5, 9}, {4},
                                   {7}, {2, 8, 6, 12}, {7, 3, 9, 13}, {8, 4, 14}, {},
                                   {}, {7, 13, 17}, {12, 8, 14, 18}, {13, 9, 15, 19}, {14},
                                   {17}, {16, 12, 18, 22}, {17, 13, 19, 23}, {18, 14, 24}, {},
                                   {}, {17, 23}, {18, 24, 22}, {19, 25, 23}, {24}},
                        .solved = boardSolved});

    // The game book behind it opens two cases, each with two knives behind bars.
    room.add(SlotView{.slot = book, .view = "img4"});
    room.add(ClickProp{.view = "img4", .prop = PropAnimation{"door1", 10}, .sets = bookOpen});
    const Step putBookAway = when({pawCaseOpen, compassCaseOpen}, {hide(book)});
    room.add(DialLock{.view = "img5", .mirror = "img1", .holder = PropAnimation{"bars1", 10}.withoutLock(),
                      .dials = "aol", .targets = {7, 5, 3}, .needs = {bookOpen}, .done = pawCaseOpen,
                      .then = {putBookAway}, .restoresDials = true});
    room.add(DialLock{.view = "img6", .mirror = "img1", .holder = PropAnimation{"bars2", 10}.withoutLock(),
                      .dials = "bol", .targets = {6, 2, 4}, .needs = {bookOpen}, .done = compassCaseOpen,
                      .then = {putBookAway}, .restoresDials = true});
    for (const int knife : {2, 3}) {
        room.add(Pickup{.view = "img5", .item = item(knife)});
        room.add(OnPickup{.item = item(knife), .needs = {pawCaseOpen}});
    }
    for (const int knife : {4, 5}) {
        room.add(Pickup{.view = "img6", .item = item(knife)});
        room.add(OnPickup{.item = item(knife), .needs = {compassCaseOpen}});
    }

    // Hung in the rack, the knives give the sideboard's code. Its key opens the casket with the matches.
    room.add(SocketSet{.view = "img7", .mirror = "img2", .on = "knife1",
                       .sockets = {{side(2), shown("knife1"), knife1Hung}, {side(3), shown("knife2"), knife2Hung},
                                   {side(4), shown("knife3"), knife3Hung}, {side(5), shown("knife4"), knife4Hung}}});
    room.add(DialLock{.view = "img8", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(6)},
                      .dials = "col", .targets = {4, 2, 6, 5},
                      .needs = {knife1Hung, knife2Hung, knife3Hung, knife4Hung}, .done = sideboardOpen});
    room.add(DragUse{.view = "img9", .mirror = "img1", .slot = side(6), .target = PickupHolder{"box", 8, item(7)},
                     .sets = casketOpen});

    // Six leaves lie about. On their two boards they point out the settle's code: the first ball.
    for (int leaf = 8; leaf <= 13; ++leaf) {
        room.add(Pickup{.view = "img" + std::to_string(leaf + 2), .item = item(leaf),
                        .seenFrom = leaf <= 10 ? "img1" : "img2"});
    }
    const Slots leaves = sides(8, 13);
    room.add(StackCounter{.counter = countNum, .slots = leaves});
    room.add(AnyOfUse{.view = "img16", .mirror = "img1", .group = leaves, .on = "lefhit1",
                      .sockets = {{shown("lef1"), leaf1Set}, {shown("lef2"), leaf2Set}, {shown("lef3"), leaf3Set}}});
    room.add(AnyOfUse{.view = "img17", .mirror = "img2", .group = leaves, .on = "lefhit2",
                      .sockets = {{shown("lef4"), leaf4Set}, {shown("lef5"), leaf5Set}, {shown("lef6"), leaf6Set}}});
    room.add(DialLock{.view = "img18", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(14)},
                      .dials = "dol", .targets = {3, 3, 3, 3, 2, 4},
                      .needs = {leaf1Set, leaf2Set, leaf3Set, leaf4Set, leaf5Set, leaf6Set}, .done = settleOpen});

    // The stag's antlers open the hollow stump: the second ball.
    room.add(ClueView{.view = "img19", .sets = stagSeen});
    room.add(DialLock{.view = "img20", .mirror = "img1", .holder = PickupHolder{"door5", 15, item(15)},
                      .dials = "vol", .targets = {7, 9}, .needs = {stagSeen}, .done = stumpOpen});

    // The matches light the cauldron and the lamp, each for a code, and the furnace that casts the balls into a crank.
    room.add(SocketSet{.view = "img23", .mirror = "img1", .on = "pot1",
                       .sockets = {{side(14), shown("pot1.bal1"), ball1In}, {side(15), shown("pot1.bal2"), ball2In},
                                   {side(16), shown("pot1.bal3"), ball3In}}});
    room.add(MultiUse{.slot = matches, .uses = {
        {.view = "img21", .mirror = {"img2", "click21"}, .target = PropAnimation{"pot", 20}, .sets = cauldronLit},
        {.view = "img23", .mirror = "img1", .target = PickupHolder{"pot1", 21, item(17)},
         .needs = {ball1In, ball2In, ball3In}, .sets = crankCast},
        {.view = "img24", .mirror = "img1", .target = PropAnimation{"kathi", 6}.withoutLock(), .sets = lampLit}}});
    room.add(DialLock{.view = "img22", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(16)},
                      .dials = "gol", .targets = {8, 9, 7, 6}, .needs = {cauldronLit}, .done = clockOpen});
    room.add(DialLock{.view = "img25", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(18)},
                      .dials = "kol", .targets = {6, 5, 4}, .needs = {lampLit}, .done = caskOpen});

    // The mincer takes the crank and then the cask's ham. The hound comes through the door for the sausages.
    room.add(StagedTarget{.view = "img26", .mirror = "img2", .prop = PickupHolder{"mach", 6, item(19)}.withoutLock(),
                          .stages = {{.slot = side(17), .from = 2, .to = 2, .sets = crankFitted},
                                     {.slot = side(18), .from = 3, .to = 6, .sets = hamMinced}}});
    room.add(EscapeSequence{.slot = side(19),
                            .chain = PropAnimation{"zom", 40}.withoutLock() +
                                     PropChain({{"edoor", 20}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
