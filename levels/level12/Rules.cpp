// The games room: six balls for the billiard table, four suits for the glass, and the last ace for the card-sharp.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag matTurned = hit(3);
constexpr Flag jarOpen = hit(4);
constexpr Flag tilesSolved = hit(5);
constexpr Flag dartsSeen = hit(6);
constexpr Flag dartCaseOpen = hit(7);
constexpr Flag dominoesSeen = hit(8);
constexpr Flag dominoBoxOpen = hit(9);
constexpr Flag mosaicSeen = hit(10);
constexpr Flag gridOpen = hit(11);
constexpr Flag clockOpen = hit(12);
constexpr Flag ballPlaced(int k) {
    return hit(12 + k);
}
constexpr Flag barOpen = hit(19);
constexpr Flag casketOpen = hit(20);
constexpr Flag spadeDropped = hit(21);
constexpr Flag heartDropped = hit(22);
constexpr Flag diamondDropped = hit(23);
constexpr Flag clubDropped = hit(24);
constexpr Flag glassFilled = hit(25);
constexpr Flag glassFizzing = hit(26);
constexpr Flag scoreShown = hit(27);
constexpr Flag tillOpen = hit(28);
constexpr Flag jackpotWon = hit(29);
constexpr Flag jokerSprung = hit(30);
constexpr Flag safeOpen = hit(31);

}  // namespace

// clang-format off
Level level12() {
    Level room({.slots = 17, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 8, 11, 12, 18, 19, 21, 22, 24}});
    room.add(Hotspots{.view = "img2", .numbers = {6, 7, 9, 10, 13, 14, 17, 20}});

    // The four suits: two lie about, one is under the mat and one in the jar.
    room.add(Pickup{.view = "img3", .item = item(1), .seenFrom = "img1"});
    room.add(Pickup{.view = "img4", .item = item(2), .seenFrom = "img2"});
    room.add(ClickProp{.view = "img5", .mirror = {"img1", "click5"}, .prop = PickupHolder{"mat", 2, item(3)},
                       .sets = matTurned});
    room.add(ClickProp{.view = "img6", .mirror = "img2", .prop = PickupHolder{"pot", 10, item(4)}.locking(2, 9),
                       .sets = jarOpen});

    // The six balls: three behind the locks of the darts, the dominoes and the mosaic, one in the clock, two loose.
    room.add(ClueView{.view = "img8", .sets = dartsSeen});
    room.add(DialLock{.view = "img9", .mirror = "img2", .holder = PickupHolder{"door1", 2, item(5)},
                      .dials = "aol", .targets = {3, 4, 3}, .needs = {dartsSeen}, .done = dartCaseOpen,
                      .restoresDials = true});
    room.add(ClueView{.view = "img10", .sets = dominoesSeen});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(6)},
                      .dials = "bol", .targets = {4, 6}, .needs = {dominoesSeen}, .done = dominoBoxOpen});
    room.add(ClueView{.view = "img12", .sets = mosaicSeen});
    room.add(DialLock{.view = "img13", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(8)},
                      .dials = "col",
                      .targets = {2, 1, 2, 2, 1, 2, 1, 1,  2, 1, 2, 1, 1, 2, 1, 1,  2, 1, 1, 2, 1, 1, 2, 1,
                                  2, 2, 2, 1, 2, 1, 1, 1,  2, 1, 1, 1, 2, 1, 2, 2,  2, 1, 1, 2, 1, 2, 2, 2,
                                  2, 2, 2, 1, 2, 2, 1, 1},
                      .needs = {mosaicSeen}, .done = gridOpen});
    room.add(ClickProp{.view = "img14", .mirror = "img2", .prop = PickupHolder{"door3", 15, item(7)},
                       .sets = clockOpen});
    room.add(Pickup{.view = "img15", .item = item(9), .seenFrom = "img1"});
    room.add(Pickup{.view = "img16", .item = item(10), .seenFrom = "img2"});

    // On the table they give the code of the bar, and run out the score beads. From afar the beads are seen as they lie.
    std::vector<Socket> spots;
    Condition allBallsPlaced;
    for (int k = 1; k <= 6; ++k) {
        spots.push_back({side(4 + k), shown("ball" + std::to_string(k)), ballPlaced(k)});
        allBallsPlaced.emplace_back(ballPlaced(k));
        room.add(Prop{.view = "img2", .prop = spots.back().part, .doneWhen = {ballPlaced(k)}});
    }
    room.add(SocketSet{.view = "img17", .on = "ballhit", .sockets = spots,
                       .completes = shown("num") + PropAnimation{"num", 15}.withoutLock().then({set(scoreShown)})});
    room.add(Prop{.view = "img2", .prop = shown("num"), .doneWhen = allBallsPlaced});
    room.add(Prop{.view = "img2", .prop = PropAnimation{"num", 15}.withoutLock(), .doneWhen = {scoreShown}});
    room.add(DialLock{.view = "img18", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(12)},
                      .dials = "gol", .targets = {7, 2, 4, 6, 5, 3}, .needs = allBallsPlaced, .done = barOpen});

    // The chessmen hide a bottle. With that and the bar's salts, the suits rise in the glass to the casket's code.
    room.add(SlidePuzzle{.view = "img7", .mirror = "img2",
                         .board = TwoState{"m1zm75"}.then({trace("end")}) + shown(item(11)), .solved = tilesSolved});
    room.add(SocketSet{.view = "img19", .mirror = "img1", .on = "glass",
                       .sockets = {{side(1), PropAnimation{"anim1", 18}, spadeDropped},
                                   {side(2), PropAnimation{"anim2", 21}, heartDropped},
                                   {side(3), PropAnimation{"anim3", 16}, diamondDropped},
                                   {side(4), PropAnimation{"anim4", 18}, clubDropped}}});
    room.add(StagedTarget{.view = "img19", .mirror = "img1",
                          .prop = PropAnimation{"glass", 35}.locking(2, 20).alsoLocking(21, 35),
                          .stages = {{.slot = side(11), .from = 2, .to = 20, .sets = glassFilled},
                                     {.slot = side(12), .from = 21, .to = 35, .sets = glassFizzing}}});
    room.add(DialLock{.view = "img20", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(13)},
                      .dials = "kol", .targets = {2, 3, 4, 5},
                      .needs = {spadeDropped, heartDropped, diamondDropped, clubDropped, glassFilled, glassFizzing},
                      .done = casketOpen});
    room.add(SlotView{side(13), "img23"});

    // The beads open the till. Its coin wins a crank, the crank springs the joker, and his key opens the safe.
    room.add(DialLock{.view = "img21", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(14)},
                      .dials = "mol", .targets = {9, 10, 8, 7}, .needs = {scoreShown}, .done = tillOpen});
    room.add(DragUse{.view = "img22", .mirror = "img1", .slot = side(14),
                     .target = PickupHolder{"poot", 12, item(15)}, .sets = jackpotWon});
    room.add(DragUse{.view = "img23", .slot = side(15), .target = PickupHolder{"keys", 20, item(16)},
                     .sets = jokerSprung});
    room.add(OnPickup{.item = item(16), .then = {hide(side(13))}});
    room.add(DragUse{.view = "img24", .mirror = "img1", .slot = side(16),
                     .target = PickupHolder{"door8", 17, item(17)}, .sets = safeOpen});

    // One ace too many is the end of the card-sharp.
    room.add(EscapeSequence{.slot = side(17),
                            .chain = PropAnimation{"zom", 70}.withoutLock() +
                                     PropChain({{"edoor", 90}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
