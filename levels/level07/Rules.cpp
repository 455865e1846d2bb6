// The boiler room: four handwheels for the hot cupboard, and a stoker who wants his tea.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag potOpen = hit(3);
constexpr Flag leftValveOpen = hit(4);
constexpr Flag rightValveOpen = hit(5);
constexpr Flag lockerOpen = hit(6);
constexpr Flag fireRaked = hit(7);
constexpr Flag clocksSeen = hit(8);
constexpr Flag tubOpen = hit(9);
constexpr Flag pipesSeen = hit(10);
constexpr Flag vatOpen = hit(11);
constexpr Flag leftBallCast = hit(12);
constexpr Flag rightBallCast = hit(13);
constexpr Flag leftBallHung = hit(14);
constexpr Flag rightBallHung = hit(15);
constexpr Flag cisternOpen = hit(16);
constexpr Flag slateSeen = hit(17);
constexpr Flag deskOpen = hit(18);
constexpr Flag planUnrolled = hit(19);
constexpr Flag boardSolved = hit(20);
constexpr Flag blade1Set = hit(21);
constexpr Flag blade2Set = hit(22);
constexpr Flag blade3Set = hit(23);
constexpr Flag blade4Set = hit(24);
constexpr Flag mirrorSeen = hit(25);
constexpr Flag wheel1Set = hit(26);
constexpr Flag wheel2Set = hit(27);
constexpr Flag wheel3Set = hit(28);
constexpr Flag wheel4Set = hit(29);
constexpr Flag cupboardOpen = hit(30);

}  // namespace

// clang-format off
Level level07() {
    Level room({.slots = 16, .navigation = Navigation::leftFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {4, 5, 7, 8, 9, 10, 14, 16, 19, 26}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 6, 11, 12, 13, 15, 17, 24, 25}});

    // The spanner opens both valves, whose gauges give the locker's code. Its shovel gets a wheel out of the fire.
    room.add(ClickProp{.view = "img3", .mirror = "img2", .prop = PickupHolder{"pot1", 24, item(1)}, .sets = potOpen});
    room.add(MultiUse{.slot = side(1), .uses = {
        {.view = "img4", .mirror = "img1", .target = PropAnimation{"val1", 22}, .sets = leftValveOpen},
        {.view = "img5", .mirror = "img1", .target = PropAnimation{"val2", 22}, .sets = rightValveOpen}}});
    room.add(DialLock{.view = "img6", .mirror = "img2", .holder = PickupHolder{"door1", 10, item(2)},
                      .dials = "aol", .targets = {10, 8, 9, 7}, .needs = {leftValveOpen, rightValveOpen},
                      .done = lockerOpen});
    room.add(DragUse{.view = "img7", .mirror = "img1", .slot = side(2),
                     .target = PickupHolder{"firebowl", 21, item(3)}, .sets = fireRaked});

    // The clocks open the tub and the pipes the vat. Each holds an ingot, which either crucible casts into a ball.
    room.add(ClueView{.view = "img8", .sets = clocksSeen});
    room.add(DialLock{.view = "img9", .mirror = "img1", .holder = PickupHolder{"door2", 10, item(4)},
                      .dials = "bol", .targets = {6, 7, 9}, .needs = {clocksSeen}, .done = tubOpen,
                      .restoresDials = true});
    room.add(ClueView{.view = "img10", .sets = pipesSeen});
    room.add(DialLock{.view = "img11", .mirror = "img2", .holder = PickupHolder{"door3", 15, item(5)},
                      .dials = "col", .targets = {5, 7, 9, 4}, .needs = {pipesSeen}, .done = vatOpen});
    const Slots ingots = sides(4, 5);
    room.add(DragUse{.view = "img12", .mirror = "img2", .slot = ingots,
                     .target = PickupHolder{"bowl1", 17, item(6)}, .sets = leftBallCast});
    room.add(DragUse{.view = "img13", .mirror = "img2", .slot = ingots,
                     .target = PickupHolder{"bowl2", 17, item(7)}, .sets = rightBallCast});

    // With both balls the governor runs, and bares the water glasses: the code of the cistern, and a second wheel.
    room.add(SocketSet{.view = "img14", .mirror = "img1",
                       .sockets = {{side(6), TwoState{"door4.ball1"}, leftBallHung},
                                   {side(7), TwoState{"door4.ball2"}, rightBallHung}},
                       .completes = PropAnimation{"door4", 15}});
    room.add(DialLock{.view = "img15", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(8)},
                      .dials = "hol", .targets = {6, 7, 8, 5, 9, 4, 3, 2}, .needs = {leftBallHung, rightBallHung},
                      .done = cisternOpen});

    // The slate opens the desk. The plan in it shows the goal of the boiler's board, which hides a third wheel.
    room.add(ClueView{.view = "img16", .sets = slateSeen});
    room.add(DialLock{.view = "img17", .mirror = "img2", .holder = PickupHolder{"door6", 15, item(9)},
                      .dials = "gol", .targets = {2, 4, 3, 5}, .needs = {slateSeen}, .done = deskOpen});
    room.add(SlotView{.slot = side(9), .view = "img18"});
    room.add(ClickProp{.view = "img18", .prop = TwoState{"paper1"}, .sets = planUnrolled});
    room.add(SwapPuzzle{.view = "img19", .mirror = "img1", .puzzle = PickupHolder{"door10", 15, item(10)},
                        .start = {4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1},
                        .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4},
                        .genarr = {{9, 5}, {9, 6, 5, 10}, {6, 14, 4, 12}, {7, 3, 15}, {1, 2, 11}, {3, 2, 7, 11},
                                   {10, 6, 4}, {14, 12}, {2, 1, 13}, {13, 2, 7}, {5, 14, 6}, {8, 3, 15}, {9, 10},
                                   {11, 3, 8}, {4, 12}},
                        .needs = {planUnrolled}, .solved = boardSolved, .then = {hide(side(9))}});

    // Four switch blades lie about. The switchboard gives the last wheel for them.
    room.add(Pickup{.view = "img20", .item = item(11), .seenFrom = "img1"});
    room.add(Pickup{.view = "img21", .item = item(12), .seenFrom = "img1"});
    room.add(Pickup{.view = "img22", .item = item(13), .seenFrom = "img2"});
    room.add(Pickup{.view = "img23", .item = item(14), .seenFrom = "img2"});
    room.add(StackCounter{.counter = countNum, .slots = sides(11, 14)});
    room.add(SocketSet{.view = "img24", .mirror = "img2",
                       .sockets = {{side(11), TwoState{"door7.kni1"}, blade1Set},
                                   {side(12), TwoState{"door7.kni2"}, blade2Set},
                                   {side(13), TwoState{"door7.kni3"}, blade3Set},
                                   {side(14), TwoState{"door7.kni4"}, blade4Set}},
                       .completes = PickupHolder{"door7", 2, item(15)}});

    // The wheels are the hot cupboard's dials, and the mirror has their word. The kettle in it is for the stoker.
    room.add(ClueView{.view = "img25", .sets = mirrorSeen});
    room.add(SocketSet{.view = "img26", .mirror = "img1", .on = "door8",
                       .sockets = {{side(3), shown("wh1"), wheel1Set}, {side(8), shown("wh2"), wheel2Set},
                                   {side(10), shown("wh3"), wheel3Set}, {side(15), shown("wh4"), wheel4Set}}});
    room.add(DialLock{.view = "img26", .mirror = "img1", .holder = PickupHolder{"door8", 10, item(16)},
                      .dials = "wh", .targets = {8, 9, 7, 10}, .needs = {mirrorSeen}, .done = cupboardOpen,
                      .restoresDials = true});
    room.add(EscapeSequence{.slot = side(16), .chain = PropChain({{"zom", 15}, {"edoor", 44}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
