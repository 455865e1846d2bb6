// The pump house: five gauges for a dead panel, and a pair of bellows for the diver at the hatch.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag redPumped = hit(3);
constexpr Flag yellowPumped = hit(4);
constexpr Flag bluePumped = hit(5);
constexpr Flag redPoured = hit(6);
constexpr Flag yellowPoured = hit(7);
constexpr Flag bluePoured = hit(8);
constexpr Flag cupboardOpen = hit(9);
constexpr Flag letterRead = hit(10);
constexpr Flag compassSeen = hit(11);
constexpr Flag cylinderOpen = hit(12);
constexpr Flag lifebuoysSeen = hit(13);
constexpr Flag lockerOpen = hit(14);
constexpr Flag godMaskHung = hit(15);
constexpr Flag fishMaskHung = hit(16);
constexpr Flag eye1Set = hit(17);
constexpr Flag eye2Set = hit(18);
constexpr Flag eye3Set = hit(19);
constexpr Flag eye4Set = hit(20);
constexpr Flag eye5Set = hit(21);
constexpr Flag ducksSeen = hit(22);
constexpr Flag leversSet = hit(23);
constexpr Flag clocksPressed = hit(24);
constexpr Flag gauge1Set = hit(25);
constexpr Flag gauge2Set = hit(26);
constexpr Flag gauge3Set = hit(27);
constexpr Flag gauge4Set = hit(28);
constexpr Flag gauge5Set = hit(29);
constexpr Flag safeOpen = hit(30);

PropAnimation gauge(Name name) {
    return PropAnimation{std::move(name), 6}.withoutLock();
}

}  // namespace

// clang-format off
Level level19() {
    Level room({.slots = 18, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 5, 8, 11, 14, 21, 23, 26}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 6, 7, 12, 13, 15, 22, 24, 27}});

    // The mended tile panel gives up a handle, which fits all three pumps.
    room.add(TokenBoard{.view = "img3", .mirror = "img2", .reward = PickupHolder{"tra", 15, item(1)}});
    room.add(MultiUse{.slot = side(1), .uses = {
        {.view = "img4", .mirror = "img1", .target = PickupHolder{"pump1", 20, item(2)}, .sets = redPumped},
        {.view = "img5", .mirror = "img1", .target = PickupHolder{"pump2", 20, item(3)}, .sets = yellowPumped},
        {.view = "img6", .mirror = "img2", .target = PickupHolder{"pump3", 20, item(4)}, .sets = bluePumped}}});

    // Every flask is poured with the same frames. Only the third fills the tank, whose floats give the cupboard's code.
    const Condition tankFull{redPoured, yellowPoured, bluePoured};
    const PropAnimation tank = PropAnimation{"lq", 15}.locking(2, 14).stoppingAt(14)
                                   .at(14, {when(tankFull, {setFrame("lq", 15)})});
    const Effect pour({tank.start()}, {});
    room.add(Prop{.view = "img7", .mirror = "img2", .prop = tank, .doneWhen = tankFull});
    room.add(SocketSet{.view = "img7", .on = "lq",
                       .sockets = {{side(2), pour, redPoured}, {side(3), pour, yellowPoured},
                                   {side(4), pour, bluePoured}}});
    room.add(DialLock{.view = "img8", .mirror = "img1", .holder = PickupHolder{"door1", 15, item(5)},
                      .dials = "col", .targets = {8, 10, 7, 5}, .needs = tankFull, .done = cupboardOpen});

    // The letter in the bottle gives bearings on the compass rose, and those open the engine's cylinder: one mask.
    room.add(Pickup{.view = "img9", .item = item(6), .seenFrom = "img1"});
    room.add(SlotView{.slot = side(6), .view = "img10"});
    room.add(ClickProp{.view = "img10", .prop = TwoState{"paper"}, .sets = letterRead});
    room.add(ClueView{.view = "img11", .sets = compassSeen});
    room.add(DialLock{.view = "img12", .mirror = "img2", .holder = PickupHolder{"door2", 15, item(7)},
                      .dials = "aol", .targets = {5, 3, 6, 4}, .needs = {letterRead, compassSeen},
                      .done = cylinderOpen, .consumes = side(6)});

    // The lifebuoys open the floating locker: the other mask. With both, the fountain's clam opens.
    room.add(ClueView{.view = "img13", .sets = lifebuoysSeen});
    room.add(DialLock{.view = "img14", .mirror = "img1", .holder = PickupHolder{"door3", 15, item(8)},
                      .dials = "bol", .targets = {2, 5}, .needs = {lifebuoysSeen}, .done = lockerOpen});
    room.add(SocketSet{.view = "img15", .mirror = "img2",
                       .sockets = {{side(7), TwoState{"door4.mask1"}, godMaskHung},
                                   {side(8), TwoState{"door4.mask2"}, fishMaskHung}},
                       .completes = PickupHolder{"door4", 15, item(9)}});

    // The kraken's five glass eyes lie about.
    room.add(Pickup{.view = "img16", .item = item(10), .seenFrom = "img1"});
    room.add(Pickup{.view = "img17", .item = item(11), .seenFrom = "img1"});
    room.add(Pickup{.view = "img18", .item = item(12), .seenFrom = "img2"});
    room.add(Pickup{.view = "img19", .item = item(13), .seenFrom = "img2"});
    room.add(Pickup{.view = "img20", .item = item(14), .seenFrom = "img2"});
    room.add(StackCounter{.counter = countNum, .slots = sides(10, 14)});
    room.add(SocketSet{.view = "img21", .mirror = "img1",
                       .sockets = {{side(10), TwoState{"eye1"}, eye1Set}, {side(11), TwoState{"eye2"}, eye2Set},
                                   {side(12), TwoState{"eye3"}, eye3Set}, {side(13), TwoState{"eye4"}, eye4Set},
                                   {side(14), TwoState{"eye5"}, eye5Set}},
                       .completes = PickupHolder{"door5", 15, item(15)}});

    // The ducks show how the levers must stand. The clocks are pressed from one o'clock to twelve, and each one sinks
    // under the finger, right or wrong.
    room.add(ClueView{.view = "img22", .sets = ducksSeen});
    room.add(DialLock{.view = "img23", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(16)},
                      .dials = "bal", .targets = {3, 2, 2, 3, 2, 3, 3, 2, 2, 2}, .needs = {ducksSeen},
                      .done = leversSet});
    room.add(SequencePress{.view = "img24", .mirror = "img2", .holder = PickupHolder{"door7", 15, item(17)},
                           .buttons = 12, .done = clocksPressed});

    // Back on their panel, the gauges read the safe's code. Its bellows blow the diver up like a balloon.
    room.add(SocketSet{.view = "img26", .mirror = "img1", .on = "board",
                       .sockets = {{side(15), gauge("anim1"), gauge1Set}, {side(17), gauge("anim2"), gauge2Set},
                                   {side(16), gauge("anim3"), gauge3Set}, {side(9), gauge("anim4"), gauge4Set},
                                   {side(5), gauge("anim5"), gauge5Set}}});
    room.add(DialLock{.view = "img27", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(18)},
                      .dials = "vol", .targets = {3, 4, 5, 6, 2},
                      .needs = {gauge1Set, gauge2Set, gauge3Set, gauge4Set, gauge5Set}, .done = safeOpen});
    room.add(EscapeSequence{.slot = side(18), .chain = PropChain({{"zom", 80}, {"edoor", 36}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
