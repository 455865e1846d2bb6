// The séance parlour: five offerings raise a real ghost, which is more than the medium bargained for.
#include "MemoryPairs.h"
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag cardsPaired = hit(3);
constexpr Flag mirrorSeen = hit(4);
constexpr Flag starsLit = hit(5);
constexpr Flag goldFangSet = hit(6);
constexpr Flag silverFangSet = hit(7);
constexpr Flag riteRead = hit(8);
constexpr Flag portraitsSeen = hit(9);
constexpr Flag casketOpen = hit(10);
constexpr Flag photographSeen = hit(11);
constexpr Flag shrineOpen = hit(12);
constexpr Flag cageUncovered = hit(13);
constexpr Flag batteriesSeen = hit(14);
constexpr Flag machineOpen = hit(15);
constexpr Flag boardPlayed = hit(16);
constexpr Flag bureauOpen = hit(17);
constexpr Flag palmRead = hit(18);
constexpr Flag boothOpen = hit(19);
constexpr Flag ballRaised = hit(20);
constexpr Flag lanternLit = hit(21);
constexpr Flag clockOpen = hit(22);
constexpr Flag tarotSeen = hit(23);
constexpr Flag cabinetOpen = hit(24);
constexpr Flag plateSeen = hit(25);
constexpr Flag mothCaseOpen = hit(26);
constexpr Flag roseOffered = hit(27);
constexpr Flag featherOffered = hit(28);
constexpr Flag candleOffered = hit(29);
constexpr Flag bellOffered = hit(30);
constexpr Flag appleOffered = hit(31);

/// `count` dials in a row that all want one face.
std::vector<int> alike(std::size_t count, int face) {
    return std::vector<int>(count, face);
}

// clang-format off
/// Unlike a StagedTarget, the bowl shows nothing on a later visit until it has had every offering.
void addBowl(Level& room) {
    PropAnimation bowl = PickupHolder{"bowl", 65, item(18)};
    const auto offer = [&](InventorySlot slot, Flag after, Frame from, Frame to, Flag sets, Steps then = {}) {
        bowl = bowl.alsoLocking(from, to).stoppingAt(to);
        room.add(DragUse{.view = "img30", .slot = slot, .on = "bowl", .target = {{play("bowl", from)}, {}},
                         .needs = {after}, .sets = sets, .then = std::move(then)});
    };
    offer(side(5), riteRead, 2, 11, roseOffered);
    offer(side(10), roseOffered, 22, 38, featherOffered);
    offer(side(13), featherOffered, 39, 51, candleOffered);
    offer(side(15), candleOffered, 12, 21, bellOffered);
    offer(side(17), bellOffered, 52, 65, appleOffered, {hide(side(3))});
    room.add(Prop{.view = "img30", .mirror = "img2", .prop = bowl, .doneWhen = {appleOffered}});
}

}  // namespace

Level level22() {
    Level room({.slots = 18, .navigation = Navigation::rightFirst()});
    room.add(Hotspots{.view = "img1", .numbers = {5, 6, 8, 11, 12, 17, 19, 22, 23, 26, 27}});
    room.add(Hotspots{.view = "img2", .numbers = {3, 4, 9, 20, 24, 25, 29, 30}});

    // The cards and the star cupboard each give a fang. With both, the skull gives up the order of the rite.
    room.add(MemoryPairs{.view = "img3", .mirror = "img2", .puzzle = PickupHolder{"puz", 2, item(1)},
                         .solved = cardsPaired});
    room.add(ClueView{.view = "img4", .sets = mirrorSeen});
    room.add(DialLock{.view = "img5", .mirror = "img1", .holder = PickupHolder{"puzz", 15, item(2)},
                      .dials = "aol", .targets = alike(15, 2) + alike(10, 1), .needs = {mirrorSeen}, .done = starsLit});
    room.add(SocketSet{.view = "img6", .mirror = "img1", .on = "teeth1",
                       .sockets = {{side(1), shown("teeth1"), goldFangSet}, {side(2), shown("teeth2"), silverFangSet}},
                       .completes = shown(item(3))});
    room.add(SlotView{.slot = side(3), .view = "img7"});
    room.add(ClickProp{.view = "img7", .prop = TwoState{"paper"}, .sets = riteRead});

    // The portraits open the casket, and its photograph the shrine: the rose.
    room.add(ClueView{.view = "img8", .sets = portraitsSeen});
    room.add(DialLock{.view = "img9", .mirror = "img2", .holder = PickupHolder{"door1", 15, item(4)},
                      .dials = "bol", .targets = {9, 8, 6}, .needs = {portraitsSeen}, .done = casketOpen});
    room.add(SlotView{.slot = side(4), .view = "img10"});
    room.add(ClueView{.view = "img10", .sets = photographSeen});
    room.add(DialLock{.view = "img11", .mirror = "img1", .holder = PickupHolder{"door2", 15, item(5)},
                      .dials = "col", .targets = {2, 4, 2, 2, 4, 2}, .needs = {photographSeen}, .done = shrineOpen});
    room.add(OnPickup{.item = item(5), .then = {hide(side(4))}});

    // Four batteries, seen side by side, open the electrical machine: the feather.
    room.add(StackCounter{.counter = countNum, .slots = sides(6, 9), .mode = StackCounter::Mode::heldCount});
    room.add(ClickProp{.view = "img12", .mirror = "img1", .prop = PickupHolder{"door3", 15, item(6)},
                       .sets = cageUncovered});
    room.add(Pickup{.view = "img13", .item = item(7), .seenFrom = "img1"});
    room.add(Pickup{.view = "img14", .item = item(8), .seenFrom = "img2"});
    room.add(Pickup{.view = "img15", .item = item(9), .seenFrom = "img2"});
    room.add(CollectionView{.view = "img16",
                            .pieces = {{"battery1", item(6)}, {"battery3", item(7)},
                                       {"battery2", item(8)}, {"battery4", item(9)}},
                            .sets = batteriesSeen});
    room.add(DialLock{.view = "img17", .mirror = "img1", .holder = PickupHolder{"door4", 15, item(10)},
                      .dials = "dol", .targets = {3, 2, 3, 2}, .needs = {batteriesSeen}, .done = machineOpen,
                      .consumes = sides(6, 9)});

    // The planchette spells the bureau's word, and the bureau's palm chart opens the palmist's booth: the candle.
    room.add(Pickup{.view = "img18", .item = item(11), .seenFrom = "img2"});
    room.add(DragUse{.view = "img19", .mirror = {"img1", "click19"}, .slot = side(11),
                     .target = PropAnimation{"board", 10}, .sets = boardPlayed});
    room.add(DialLock{.view = "img20", .mirror = "img2", .holder = PickupHolder{"door5", 15, item(12)},
                      .dials = "fol", .targets = {2, 4, 5, 3}, .needs = {boardPlayed}, .done = bureauOpen});
    room.add(SlotView{.slot = side(12), .view = "img21"});
    room.add(ClickProp{.view = "img21", .prop = TwoState{"paper1"}, .sets = palmRead});
    room.add(DialLock{.view = "img22", .mirror = "img1", .holder = PickupHolder{"door6", 15, item(13)},
                      .dials = "gol", .targets = {4, 5, 3, 2, 6}, .needs = {palmRead}, .done = boothOpen,
                      .consumes = side(12)});

    // Under the crystal ball lies the magic lantern's lens. Its slide opens the clock: the bell.
    room.add(ClickProp{.view = "img23", .mirror = "img1", .prop = PickupHolder{"door7", 15, item(14)},
                       .sets = ballRaised});
    room.add(DragUse{.view = "img24", .slot = side(14), .target = unrestored(PropAnimation{"lens", 36}),
                     .sets = lanternLit, .keepsSlot = true, .repeats = true});
    room.add(DialLock{.view = "img25", .mirror = "img2", .holder = PickupHolder{"door8", 15, item(15)},
                      .dials = "kol", .targets = {8, 7, 9, 5}, .needs = {lanternLit}, .done = clockOpen,
                      .consumes = side(14)});

    // The tarot opens the card cabinet, and its torn plate the moth's case: the apple.
    room.add(ClueView{.view = "img26", .sets = tarotSeen});
    room.add(DialLock{.view = "img27", .mirror = "img1", .holder = PickupHolder{"door9", 15, item(16)},
                      .dials = "jol", .targets = {6, 3, 9, 7}, .needs = {tarotSeen}, .done = cabinetOpen});
    room.add(SlotView{.slot = side(16), .view = "img28"});
    room.add(ClueView{.view = "img28", .sets = plateSeen});
    room.add(DialLock{.view = "img29", .mirror = "img2", .holder = PickupHolder{"door10", 15, item(17)},
                      .dials = "mol", .targets = alike(9, 3) + alike(6, 2), .needs = {plateSeen}, .done = mothCaseOpen,
                      .consumes = side(16)});

    // The bowl yields a bottled ghost, which carries the medium off.
    addBowl(room);
    room.add(EscapeSequence{.slot = side(18), .chain = PropChain({{"zom", 64}, {"edoor", 24}, endAnimation()})});
    return room;
}
// clang-format on

}  // namespace levels
