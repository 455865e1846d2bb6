// The witch's kitchen: two eyes for an owl, three candles for a spell book, and a draught for the witch herself.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag webSolved = hit(3);
constexpr Flag toadstoolsSeen = hit(4);
constexpr Flag binOpen = hit(5);
constexpr Flag beamOpen = hit(6);
constexpr Flag matchboxOpen = hit(7);
constexpr Flag fireLit = hit(8);
constexpr Flag crockOpen = hit(9);
constexpr Flag starBaked = hit(10);
constexpr Flag manBaked = hit(11);
constexpr Flag heartBaked = hit(12);
constexpr Flag cauldronStirred = hit(13);
constexpr Flag leftEyeSet = hit(14);
constexpr Flag rightEyeSet = hit(15);
constexpr Flag cupboardOpen = hit(16);
constexpr Flag pumpkinOpen = hit(17);
constexpr Flag toadFed = hit(18);
constexpr Flag candlestickSet = hit(19);
constexpr Flag oneCandleLit = hit(20);
constexpr Flag twoCandlesLit = hit(21);
constexpr Flag threeCandlesLit = hit(22);
constexpr Flag clockOpen = hit(28);
constexpr Flag noteTurned = hit(29);
constexpr Flag casketOpen = hit(34);

constexpr Flag scrapLaid(int scrap) {
    return hit(22 + scrap);
}

/// Every egg cracks at a click and is whole again on the next visit. Only those with a hatchling are remembered.
void addEggs(Level& room) {
    const std::map<int, Flag> hatched{{2, hit(30)}, {3, hit(31)}, {6, hit(32)}, {8, hit(33)}};
    for (int number = 1; number <= 8; ++number) {
        const Name egg = "egg" + std::to_string(number);
        Steps crack{nextFrame(egg)};
        if (hatched.contains(number)) crack.push_back(set(hatched.at(number)));
        room.add(OnClick{.view = "img25", .clip = egg, .steps = crack});
    }
}

}  // namespace

// clang-format off
Level level21() {
    Level room({.slots = 20, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 9, 11, 13, 17, 18, 19, 22, 25}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 4, 7, 10, 12, 14, 23, 26}});

    // Three biscuits: one in the flour bin, one on the mantel, and one in the crock, whose code is in the fire.
    room.add(ClueView{.view = "img4", .sets = toadstoolsSeen});
    room.add(DialLock{.view = "img5", .mirror = "img1", .holder = PickupHolder{"door1", 15, item(2)}, .dials = "aol",
                      .targets = {8, 5, 4, 7, 5, 3, 6, 4}, .needs = {toadstoolsSeen}, .done = binOpen});
    room.add(Pickup{.view = "img6", .item = item(3), .seenFrom = "img1"});
    room.add(ClickProp{.view = "img7", .mirror = "img2", .prop = PickupHolder{"beem", 15, item(4)}, .sets = beamOpen});
    room.add(SlotView{.slot = side(4), .view = "img8"});
    room.add(ClickProp{.view = "img8", .prop = PickupHolder{"matchbox", 10, item(5)}, .sets = matchboxOpen});
    room.add(OnPickup{.item = item(5), .then = {hide(side(4))}});
    room.add(DragUse{.view = "img9", .mirror = "img1", .slot = side(5),
                     .target = PropAnimation{"fire", 36}.withoutLock().loopingFrom(6), .sets = fireLit});
    room.add(DialLock{.view = "img10", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(6)},
                      .dials = "bol", .targets = {6, 7, 9}, .needs = {fireLit}, .done = crockOpen});

    // The oven takes them and gives a ladle, which fishes an eye out of the cauldron. The other eye is behind the web.
    room.add(SocketSet{.view = "img11", .mirror = "img1",
                       .sockets = {{side(2), TwoState{"door3.s1"}, starBaked},
                                   {side(3), TwoState{"door3.s2"}, manBaked},
                                   {side(6), TwoState{"door3.s3"}, heartBaked}},
                       .completes = PickupHolder{"door3", 15, item(7)}});
    room.add(DragUse{.view = "img12", .mirror = {"img2", "click12"}, .slot = side(7),
                     .target = PickupHolder{"pot", 30, item(8)}, .sets = cauldronStirred});
    room.add(SwapPuzzle{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 30, item(1)},
                        .start = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                        .genarr = {{11, 5, 6, 8, 2}, {8, 1, 7}, {12, 4, 7}, {12, 3, 7, 6, 8, 9}, {11, 13, 1, 6, 9, 8},
                                   {13, 5, 1, 9, 8, 12, 4, 7}, {8, 2, 4, 6, 3}, {1, 7, 2, 6, 5, 4},
                                   {10, 12, 13, 6, 4, 5}, {9, 13, 12}, {13, 5, 1}, {10, 9, 4, 3, 6},
                                   {11, 5, 6, 9, 10}},
                        .solved = webSolved});

    // The owl's wings give the cupboard's code. Its beetle lures the toad from the candlestick.
    room.add(SocketSet{.view = "img13", .mirror = "img1",
                       .sockets = {{side(1), shown("puchi.b1"), leftEyeSet}, {side(8), shown("puchi.b2"), rightEyeSet}},
                       .completes = PropAnimation{"puchi", 20}});
    room.add(DialLock{.view = "img14", .mirror = "img2", .holder = PickupHolder{"door4", 15, item(9)},
                      .dials = "col", .targets = {5, 9}, .needs = {leftEyeSet, rightEyeSet}, .done = cupboardOpen});
    room.add(DragUse{.view = "img19", .mirror = "img1", .slot = side(9),
                     .target = PickupHolder{"door9", 20, item(13)}, .sets = toadFed});

    // The spell book opens by the light of three candles.
    room.add(Pickup{.view = "img15", .item = item(10), .seenFrom = "img2"});
    room.add(Pickup{.view = "img16", .item = item(11), .seenFrom = "img2"});
    room.add(ClickProp{.view = "img17", .mirror = "img1", .prop = PickupHolder{"door5", 15, item(12)},
                       .sets = pumpkinOpen});
    const Slots candles = sides(10, 12);
    room.add(StagedTarget{.view = "img18", .mirror = "img1",
                          .prop = PickupHolder{"door6", 20, {item(14), item(15), item(16)}}
                                      .locking(6, 20).at(5, {play("door6", 6)}),
                          .stages = {{.slot = side(13), .from = 2, .to = 2, .sets = candlestickSet},
                                     {.slot = candles, .from = 3, .to = 3, .sets = oneCandleLit},
                                     {.slot = candles, .from = 4, .to = 4, .sets = twoCandlesLit},
                                     {.slot = candles, .from = 5, .to = 20, .sets = threeCandlesLit}}});

    // Its three scraps and two loose ones make up a recipe, whose hours open the clock.
    room.add(Pickup{.view = "img20", .item = item(17), .seenFrom = "img2"});
    room.add(Pickup{.view = "img21", .item = item(18), .seenFrom = "img1"});
    room.add(SocketSet{.view = "img22", .mirror = "img1", .on = "pap1",
                       .sockets = {{side(14), shown("pap1"), scrapLaid(1)}, {side(15), shown("pap2"), scrapLaid(2)},
                                   {side(16), shown("pap3"), scrapLaid(3)}, {side(17), shown("pap4"), scrapLaid(4)},
                                   {side(18), shown("pap5"), scrapLaid(5)}}});
    room.add(DialLock{.view = "img23", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(19)},
                      .dials = "dol", .targets = {2, 4, 9, 11, 6}, .needs = hits(23, 27), .done = clockOpen});

    // The clock's note numbers the eggs, and what is in them opens the casket. Its draught makes a frog of the witch.
    room.add(SlotView{.slot = side(19), .view = "img24"});
    room.add(ClickProp{.view = "img24", .prop = TwoState{"pap"}, .sets = noteTurned});
    addEggs(room);
    room.add(DialLock{.view = "img26", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(20)},
                      .dials = "gol", .targets = {1, 3, 3, 1, 1, 3, 1, 3}, .needs = hits(29, 33), .done = casketOpen,
                      .consumes = side(19)});
    room.add(EscapeSequence{.slot = side(20), .chain = PropChain({{"zom", 70}, {"edoor", 24}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
