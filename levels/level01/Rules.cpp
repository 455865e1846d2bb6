// The manor: six rooms in a line, from the graveyard at its gate to the round door in its crypt.
#include "levels/Rows.h"

namespace levels {

using namespace engine;

namespace {

constexpr Flag letterBoxOpen = hit(7);
constexpr Flag leavesSwept = hit(8);
constexpr Flag leftCupboardOpen = hit(9);
constexpr Flag rightCupboardOpen = hit(10);
constexpr Flag curtainDrawn = hit(11);
// Maps portraits 1 to 6 onto hit(12) to hit(17), the gap between curtainDrawn and clockSeen. A new
// flag must keep clear of those six numbers, although no line spells them out.
constexpr Flag portraitHung(int n) {
    return hit(11 + n);
}
constexpr Flag clockSeen = hit(18);
constexpr Flag cabinetOpen = hit(19);
constexpr Flag ravensSeen = hit(20);
constexpr Flag birdHouseOpen = hit(21);
constexpr Flag matchboxOpen = hit(22);
constexpr Flag matchStruck = hit(23);
constexpr Flag lanternOpen = hit(24);
constexpr Flag candleSet = hit(25);
constexpr Flag lanternLit = hit(26);
constexpr Flag pumpkinOpen = hit(27);
constexpr Flag pumpkinLit = hit(28);
constexpr Flag copperPumpkinOpen = hit(29);
constexpr Flag spidersFed = hit(30);
constexpr Flag leftEyeSet = hit(34);
constexpr Flag rightEyeSet = hit(35);
constexpr Flag firstLampLit = hit(36);
constexpr Flag secondLampLit = hit(37);
constexpr Flag leftShadowCast = hit(38);
constexpr Flag rightShadowCast = hit(39);
constexpr Flag theatreOpen = hit(40);
constexpr Flag librarySackCut = hit(41);
constexpr Flag atticSackCut = hit(42);
constexpr Flag dominoesSeen = hit(43);
constexpr Flag trunkOpen = hit(44);
constexpr Flag dollsHouseOpen = hit(45);
constexpr Flag headstoneSeen = hit(46);
constexpr Flag globeOpen = hit(47);
constexpr Flag weightHung = hit(48);
constexpr Flag batWoken = hit(49);
constexpr Flag ghostWoken = hit(50);
constexpr Flag closetOpen = hit(51);
constexpr Flag chimeStrung = hit(53);
constexpr Flag bowLaid = hit(54);
constexpr Flag shankLaid = hit(55);
constexpr Flag bitLaid = hit(56);
constexpr Flag tomeOpen = hit(57);
constexpr Flag diaryRead = hit(58);
constexpr Flag jackSprung = hit(59);
constexpr Flag ironDoorOpen = hit(60);
constexpr Flag stoneMoved = hit(61);
constexpr Flag grimoireUnlocked = hit(62);
constexpr Flag pageCut = hit(63);
constexpr Flag pageLaid = hit(64);
constexpr Flag tombOpen = hit(65);
constexpr Flag leftBrazierLit = hit(66);
constexpr Flag rightBrazierLit = hit(67);
constexpr Flag sunShrineLit = hit(68);
constexpr Flag moonShrineLit = hit(69);
constexpr Flag sunCasketOpen = hit(70);
constexpr Flag moonCasketOpen = hit(71);
constexpr Flag sunHalfLaid = hit(72);
constexpr Flag moonHalfLaid = hit(73);

// Ten bones share slot side(32) and four flies share side(33), so each kind needs a counter of its
// own to tell how many have been found.
constexpr Counter bones = countNum;
constexpr Counter flies = countNum1;
// The knife is item(37), which the toy theatre holds. It cuts the grimoire's page and both sacks,
// so three rows depend on this slot.
constexpr InventorySlot knife = side(37);

/// A prop during which the player may carry on.
PropAnimation unguarded(Name name, Frame last) {
    return PropAnimation(std::move(name), last).withoutLock();
}

/// The manor's props hand the input back one frame before their last.
PropAnimation early(const PropAnimation& prop) {
    // The lock runs from frame 2 to the last frame less one: a prop of 23 frames locks 2 to 22.
    // The length is read from the prop, so a change to it moves the lock too.
    return prop.locking(2, prop.last().number - 1);
}

/// A locked case that shows its item at once. The main view's hotspot is its picture, open on frame 2.
struct LockedCase {
    View room;
    // Gives both names: 16 makes the close-up "img16" and the hotspot "click16" in the room, so
    // the two must carry the same number.
    int closeUp;
    Name dials;
    // One frame for each dial, in the order of the dials' numbers.
    std::vector<int> targets;
    // Each case in this file passes the flag of an earlier step here, such as clockSeen for the
    // cabinet, so knowing the code beforehand is not enough.
    Condition turnsWhen;
    Flag done;
    Item holds;

    void addTo(Level& level) const {
        level.add(DialLock{.view = "img" + std::to_string(closeUp),
                           .mirror = {room, "click" + std::to_string(closeUp), 2},
                           .holder = shown(holds) + unguarded("case", 12),
                           .dials = dials,
                           .targets = targets,
                           .turnsWhen = turnsWhen,
                           .done = done,
                           .restoresDials = true});
    }
};

/// An item that is worked on in a close-up of its own, until what it becomes is taken from there.
struct HandWork {
    InventorySlot slot;
    View view;
    Item becomes;

    // Adds only the way in and the tidying up: the slot opens the close-up, and taking the new
    // item hides the slot. The work itself needs rows of its own on the same view, and one of them
    // must bring out `becomes`, or the slot is never hidden.
    void addTo(Level& level) const {
        level.add(SlotView{slot, view});
        level.add(OnPickup{.item = becomes, .then = {hide(slot)}});
    }
};

// clang-format off
void addRooms(Level& manor) {
    // In the rows for img1 to img5 the first number is the next room, and the rest are close-ups.
    // The crypt, img6, ends the line and lists close-ups alone. Close-ups whose Pickup names a
    // seenFrom, such as img7 or img19, are not in these lists.
    manor.add(Hotspots{.view = "img1", .numbers = {2, 35}});
    manor.add(Hotspots{.view = "img2", .numbers = {3, 9, 13, 15, 28}});
    manor.add(Hotspots{.view = "img3", .numbers = {4, 17, 18, 23, 32, 37}});
    manor.add(Hotspots{.view = "img4", .numbers = {5, 16, 22, 29, 30, 36, 39}});
    manor.add(Hotspots{.view = "img5", .numbers = {6, 24, 31, 33, 34, 43}});
    manor.add(Hotspots{.view = "img6", .numbers = {44, 45, 46, 47, 48}});

    manor.add(ClickProp{.view = "img1", .prop = unguarded("door1", 7), .sets = letterBoxOpen});
    manor.add(ClickProp{.view = "img1", .prop = unguarded("door2", 10), .sets = leavesSwept});
    manor.add(ClickProp{.view = "img2", .prop = TwoState{"door3"}, .sets = leftCupboardOpen});
    manor.add(ClickProp{.view = "img2", .prop = TwoState{"door4"}, .sets = rightCupboardOpen});
    manor.add(ClickProp{.view = "img2", .prop = unguarded("door5", 13), .sets = curtainDrawn});
    manor.add(ClickProp{.view = "img2", .prop = TwoState{"skdoor"}, .sets = closetOpen});
    manor.add(ClickProp{.view = "img6", .prop = unguarded("stone2", 5), .sets = stoneMoved});
    manor.add(ClickProp{.view = "img6", .prop = TwoState{"irondoor"}, .sets = ironDoorOpen});
}

// Four flies buy the spiders' skull, and for two eyes it gives up the wisps in its mouth.
void addSkull(Level& manor) {
    // The list must agree with the four Pickup rows below and with CountIs{flies, 4}. With one fly
    // fewer the count would stop at 3 and the spiders could not be fed.
    manor.add(ThresholdCounter{.counter = flies, .slot = side(33), .items = {33, 34, 35, 36}});
    manor.add(Pickup{.view = "img1", .item = item(33)});
    manor.add(Pickup{.view = "img2", .item = item(34)});
    manor.add(Pickup{.view = "img3", .item = item(35)});
    manor.add(Pickup{.view = "img4", .item = item(36)});
    // All four spiders start at the drop, but they run for different lengths. The skull belongs to
    // the target yet is left unstarted: spider4, the longest at 30 frames, shows it when it ends.
    // Started with the rest, it would appear while the spiders were still on it.
    manor.add(DragUse{.view = "img24", .slot = side(33), .on = "spihit1",
                      .target = TwoState{"spider1"} + unguarded("spider2", 10) + unguarded("spider3", 20) +
                                unguarded("spider4", 30).then({show("itm12")}) + unstarted(shown(item(12))),
                      .needs = {CountIs{flies, 4}}, .sets = spidersFed});
    // The room has spiders and a skull under the same names as the close-up. They take their state
    // from spidersFed, not from a drop of their own.
    manor.add(Prop{.view = "img5",
                   .prop = TwoState{"spider1"} + unguarded("spider2", 30) + unguarded("spider3", 30) +
                           unguarded("spider4", 30) + shown("itm12"),
                   .doneWhen = {spidersFed}});

    manor.add(Pickup{.view = "img4", .item = item(40)});
    manor.add(Pickup{.view = "img3", .item = item(41)});
    // The skull yields two items, so HandWork, which hides its slot after one, does not fit. The
    // loop below hides it instead.
    manor.add(SlotView{side(12), "img25"});
    manor.add(SocketSet{.view = "img25",
                        .sockets = {{side(40), shown("eye1"), leftEyeSet}, {side(41), shown("eye2"), rightEyeSet}},
                        .completes = PickupHolder{"skull", 5, {item(42), item(43)}}.withoutLock()});
    // Either wisp may be taken last, so both get the rule, and the rule checks for both. After
    // item(42) alone the skull stays, because item(43) is still inside it; taking that one hides
    // side(12).
    for (const Item wisp : {item(42), item(43)}) {
        manor.add(OnPickup{.item = wisp, .then = {when({itmtaken(42), itmtaken(43)}, {hide(side(12))})}});
    }
}

// A candle and a match light the lantern, and the lantern shows the pumpkin's face.
void addPumpkin(Level& manor) {
    manor.add(ClueView{.view = "img15", .sets = clockSeen});
    // Becomes the lock in img16, whose open state is frame 2 of click16 in img4. The four dials
    // must stand at 9, 8, 7 and 6.
    manor.add(LockedCase{.room = "img4", .closeUp = 16, .dials = "col", .targets = {9, 8, 7, 6},
                         .turnsWhen = {clockSeen}, .done = cabinetOpen, .holds = item(8)});
    manor.add(ClueView{.view = "img17", .sets = ravensSeen});
    manor.add(LockedCase{.room = "img3", .closeUp = 18, .dials = "co", .targets = {3, 2, 5},
                         .turnsWhen = {ravensSeen}, .done = birdHouseOpen, .holds = item(9)});

    manor.add(HandWork{.slot = side(9), .view = "img21", .becomes = item(38)});
    // The stages share one prop and cut its frames between them: 2 to 15 opens the box, 16 to 30
    // strikes the match. In this file each stage begins one frame after the one before it ends,
    // and the last ends on the prop's last frame. Keep it so when a length changes.
    manor.add(StagedTarget{
        .view = "img21", .prop = PickupHolder{"matchbox", 30, item(38)}.withoutLock(),
        .stages = {{.on = "matchc", .from = 2, .to = 15, .sets = matchboxOpen, .also = hidden("matchc")},
                   {.on = "matchbox.stick", .from = 16, .to = 30, .sets = matchStruck, .repeats = true}}});

    manor.add(Pickup{.view = "img9", .item = item(7)});
    manor.add(HandWork{.slot = side(7), .view = "img20", .becomes = item(39)});
    // Only the candle's stage is locked, up to frame 64 of its 65. The match does not play the
    // prop: it runs "sanim" for 10 frames, and the end of that puts the lantern on frame 66, so
    // the lantern looks lit only once the flame has been struck.
    manor.add(StagedTarget{
        .view = "img20", .prop = PropAnimation{"itm39", 66}.locking(16, 64),
        .stages = {{.on = "itm039", .from = 2, .to = 15, .sets = lanternOpen, .also = hidden("itm039")},
                   {.slot = side(8), .from = 16, .to = 65, .sets = candleSet},
                   {.slot = side(38), .from = 66, .to = 66, .sets = lanternLit,
                    .also = unrestored(unguarded("sanim", 10).then({setFrame("itm39", 66)})), .playsProp = false}}});
    manor.add(Pickup{.view = "img20", .item = item(39)});
    // The prop that is worked on is itself the item's picture, in view from the start. Without
    // this condition the lantern could be taken before it is lit.
    manor.add(OnPickup{.item = item(39), .needs = {lanternLit}});

    // The first stage names no slot, so a click opens the pumpkin on frame 2. The second takes the
    // lantern from side(39) and plays frames 3 to 15.
    manor.add(StagedTarget{.view = "img22", .prop = unguarded("ppumb", 15),
                           .stages = {{.from = 2, .to = 2, .sets = pumpkinOpen},
                                      {.slot = side(39), .from = 3, .to = 15, .sets = pumpkinLit}}});
    // The order counts. A lit pumpkin is also an open one, so both conditions hold and the later
    // step must be the one for frame 3. The other way round, a lit pumpkin would show as merely
    // open.
    manor.add(OnEntry{"img4", {when({pumpkinOpen}, {setFrame("click22", 2)}),
                               when({pumpkinLit}, {setFrame("click22", 3)})}});
    manor.add(LockedCase{.room = "img3", .closeUp = 23, .dials = "ron", .targets = {3, 7, 6},
                         .turnsWhen = {pumpkinLit}, .done = copperPumpkinOpen, .holds = item(11)});
}

// Two lamps, each with a wisp in it, throw the shadows that open the toy theatre: the knife.
void addShadows(Level& manor) {
    // Either wisp fits either lamp. There are two of each, so the player cannot choose wrongly.
    const Slots wisps = sides(42, 43);
    manor.add(Pickup{.view = "img19", .item = item(10), .seenFrom = "img3"});
    manor.add(HandWork{.slot = side(10), .view = "img26", .becomes = item(13)});
    manor.add(DragUse{.view = "img26", .slot = wisps, .target = PickupHolder{"stlamp1", 13, item(13)}.withoutLock(),
                      .sets = firstLampLit});
    manor.add(HandWork{.slot = side(11), .view = "img27", .becomes = item(14)});
    manor.add(DragUse{.view = "img27", .slot = wisps, .target = PickupHolder{"stlamp2", 13, item(14)}.withoutLock(),
                      .sets = secondLampLit});

    const Slots lamps = sides(13, 14);
    // The mirror names a part inside click28, not the whole hotspot, so the room can show one
    // shadow without the other.
    manor.add(DragUse{.view = "img28", .mirror = {"img2", "click28.lanim1", 2}, .slot = lamps, .on = "lithit1",
                      .target = unguarded("lanim1", 7), .sets = leftShadowCast, .swallows = true});
    manor.add(DragUse{.view = "img28", .mirror = {"img2", "click28.lanim2", 2}, .slot = lamps, .on = "lithit2",
                      .target = unguarded("lanim2", 7), .sets = rightShadowCast});
    // Both shadows are needed before the dials count. The theatre holds the knife, without which
    // the page cannot be cut.
    manor.add(LockedCase{.room = "img4", .closeUp = 29, .dials = "non", .targets = {2, 7},
                         .turnsWhen = {leftShadowCast, rightShadowCast}, .done = theatreOpen, .holds = item(37)});
}

// A page cut from the grimoire, laid on the tablet, opens the tomb by the gate. Its tenant lends his torch.
void addTomb(Level& manor) {
    manor.add(Pickup{.view = "img41", .item = item(27), .seenFrom = "img6"});
    manor.add(Pickup{.view = "img6", .item = item(50)});
    manor.add(HandWork{.slot = side(27), .view = "img42", .becomes = item(28)});
    // There is a lock for each stage, and each ends one frame early: 24 of 25, then 42 of 43. One
    // lock from 2 to 42, as early() would give, would still hold while the book rests on frame 25
    // and waits for the knife. "book002" takes both drops and is hidden at the end, when the page
    // is there to be taken.
    manor.add(StagedTarget{
        .view = "img42",
        .prop = PickupHolder{"book02", 43, item(28)}.locking(2, 24).alsoLocking(26, 42).then({hide("book002")}),
        .stages = {{.slot = side(50), .on = "book002", .from = 2, .to = 25, .sets = grimoireUnlocked},
                   {.slot = knife, .on = "book002", .from = 26, .to = 43, .sets = pageCut}}});
    manor.add(DragUse{.view = "img44", .mirror = "img6", .slot = side(28), .on = "paperhit", .target = shown("paper1"),
                      .sets = pageLaid});
    // This lock stands in the room itself, with no close-up or mirror, so LockedCase does not fit.
    // Its dials "ice1" and "ice2" must show 8 and 7, and they vanish as the tomb opens. The page
    // that wakes it is laid at the far end of the manor, in img44.
    manor.add(DialLock{.view = "img1",
                       .holder = early(PickupHolder{"skuliten", 70, item(51)}) + hidden("ice1") + hidden("ice2"),
                       .dials = "ice", .targets = {8, 7}, .turnsWhen = {pageLaid}, .done = tombOpen});
}

// Coals from the braziers light the shrines, whose caskets each hold half of the seal of the round door.
void addWayOut(Level& manor) {
    // Both braziers are in one row because the same torch serves both, and it has to outlast
    // whichever is lit first. Each fire gives a coal of its own.
    manor.add(MultiUse{.slot = side(51),
                       .uses = {{.view = "img6", .target = early(PickupHolder{"fire1", 23, item(52)}),
                                 .sets = leftBrazierLit, .swallows = true},
                                {.view = "img6", .target = early(PickupHolder{"fire2", 23, item(53)}),
                                 .sets = rightBrazierLit, .swallows = true}}});
    // Either coal lights either shrine. From there the halves run side by side: each casket waits
    // for its own shrine only.
    const Slots coals = sides(52, 53);
    manor.add(DragUse{.view = "img45", .mirror = "img6", .slot = coals, .on = "firehit1", .target = shown("smb1"),
                      .sets = sunShrineLit});
    manor.add(DragUse{.view = "img46", .mirror = "img6", .slot = coals, .on = "firehit2", .target = shown("smb2"),
                      .sets = moonShrineLit});
    manor.add(LockedCase{.room = "img6", .closeUp = 47, .dials = "all", .targets = {2, 7},
                         .turnsWhen = {sunShrineLit}, .done = sunCasketOpen, .holds = item(29)});
    manor.add(LockedCase{.room = "img6", .closeUp = 48, .dials = "allo", .targets = {5, 6},
                         .turnsWhen = {moonShrineLit}, .done = moonCasketOpen, .holds = item(30)});

    manor.add(HandWork{.slot = side(29), .view = "img49", .becomes = item(31)});
    // The second half opens the same close-up, so the player may enter from either slot. Only
    // side(29) is hidden by HandWork.
    manor.add(SlotView{side(30), "img49"});
    // Both halves are dropped on "coinhit". When the two are in, their pictures give way to the
    // whole seal as a single item. The socket with the extra `true` is side(29), the slot that
    // HandWork hides when the seal is taken.
    manor.add(SocketSet{.view = "img49", .on = "coinhit",
                        .sockets = {{side(29), TwoState{"coin1"}, sunHalfLaid, true},
                                    {side(30), TwoState{"coin2"}, moonHalfLaid}},
                        .completes = hidden("coin1") + hidden("coin2") + shown(item(31))});
    // The parts run one after another: the hit area, the door, the ending. The door's lock names
    // no last frame, unlike those made by early(), which would free the input at frame 42.
    manor.add(EscapeSequence{.view = "img6", .slot = side(31),
                             .chain = PropChain({TwoState{"ehit"}, PropAnimation{"edoor", 43}.locking(2, {}),
                                                 endAnimation("eanim", 160).withoutLock()})});
}

// A pastime: six portraits for the family tree.
void addPortraits(Level& manor) {
    manor.add(Pickup{.view = "img7", .item = item(1), .seenFrom = "img1"});
    manor.add(Pickup{.view = "img8", .item = item(2), .seenFrom = "img1"});
    manor.add(Pickup{.view = "img9", .item = item(3)});
    manor.add(Pickup{.view = "img10", .item = item(4), .seenFrom = "img2"});
    manor.add(Pickup{.view = "img11", .item = item(5), .seenFrom = "img1"});
    manor.add(Pickup{.view = "img12", .item = item(6), .seenFrom = "img2"});
    SocketSet tree{.view = "img13", .mirror = {"img2", "door6"}, .on = "pichit", .completes = TwoState{"lock1"}};
    // Ties each portrait to one place by its number: n = 6 joins side(6), "pic6" and hit(17). All
    // six drop on the same area, so the slot decides which picture appears.
    for (int n = 1; n <= 6; ++n) tree.sockets.push_back({side(n), shown("pic" + std::to_string(n)), portraitHung(n)});
    manor.add(tree);
}

// A pastime: ten bones for the wind chime, which holds the pieces of the key to the library's great tome.
void addBones(Level& manor) {
    // These ten must match CountIs{bones, 10} at the chime. Two are in sacks that need the knife
    // and one falls when the globe's weight is hung, so the chime waits for those puzzles too.
    manor.add(ThresholdCounter{.counter = bones, .slot = side(32), .items = {16, 17, 18, 19, 32, 44, 45, 46, 47, 48}});
    manor.add(Pickup{.view = "img1", .item = item(32)});
    manor.add(Pickup{.view = "img2", .item = item(48)});
    manor.add(Pickup{.view = "img3", .item = item(47)});
    manor.add(ClickProp{.view = "img5", .prop = early(PickupHolder{"madam1", 45, item(45)}), .sets = batWoken});
    manor.add(ClickProp{.view = "img5", .prop = early(PickupHolder{"madam2", 45, item(46)}), .sets = ghostWoken});
    // A sack must leave the knife in its slot, because the other sack needs it, and so does the
    // grimoire's page, on which the way out depends.
    manor.add(DragUse{.view = "img30", .mirror = {"img4", "click30"}, .slot = knife,
                      .target = early(PickupHolder{"mutai1", 15, item(16)}), .sets = librarySackCut,
                      .keepsSlot = true});
    manor.add(DragUse{.view = "img31", .mirror = {"img5", "click31"}, .slot = knife,
                      .target = early(PickupHolder{"mutai2", 15, item(17)}), .sets = atticSackCut,
                      .keepsSlot = true});

    manor.add(ClueView{.view = "img32", .sets = dominoesSeen});
    // The trunk opens without handing anything over; its bone is a separate Pickup in the same
    // view. That is why this is not a LockedCase.
    manor.add(DialLock{.view = "img33", .mirror = {"img5", "topdoor1", 2}, .holder = unguarded("topdoor1", 5),
                       .dials = "no", .targets = {10, 8, 9, 6}, .turnsWhen = {dominoesSeen}, .done = trunkOpen,
                       .restoresDials = true});
    manor.add(Pickup{.view = "img33", .item = item(18)});
    manor.add(ClickProp{.view = "img34", .mirror = "img5", .prop = TwoState{"topdoor2"}, .sets = dollsHouseOpen});
    manor.add(Pickup{.view = "img34", .item = item(19)});

    manor.add(ClueView{.view = "img35", .sets = headstoneSeen});
    manor.add(LockedCase{.room = "img4", .closeUp = 36, .dials = "sym", .targets = {5, 4, 6},
                         .turnsWhen = {headstoneSeen}, .done = globeOpen, .holds = item(20)});
    // Hanging the weight starts "tanim1" alone, and its frame 7 sets off "triger", which brings
    // the bone. Without unstarted() both would begin at the drop.
    manor.add(DragUse{.view = "img5", .slot = side(20), .on = "thit",
                      .target = early({"tanim1", 25}).at(7, {play("triger")}) +
                                unstarted(early(PickupHolder{"triger", 40, item(44)})),
                      .sets = weightHung});

    // The slot appears before the set is full, so the count is checked here. The pieces of the key
    // come out together as items 21, 22 and 23.
    manor.add(DragUse{.view = "img37", .mirror = "img3", .slot = side(32),
                      .target = TwoState{"skhit"} + shown(item(21)) + shown(item(22)) + shown(item(23)),
                      .needs = {CountIs{bones, 10}}, .sets = chimeStrung});
    manor.add(HandWork{.slot = side(21), .view = "img38", .becomes = item(24)});
    manor.add(SlotView{sides(22, 23), "img38"});
    // Works like the seal: the three pieces can go in in any order, and the last one swaps them
    // for the finished key, item(24). The drop area is hidden as well.
    manor.add(SocketSet{.view = "img38",
                        .sockets = {{side(21), TwoState{"key1"}, bowLaid, true},
                                    {side(22), TwoState{"key2"}, shankLaid}, {side(23), TwoState{"key3"}, bitLaid}},
                        .completes = hidden("keyhit") + hidden("key1") + hidden("key2") + hidden("key3") +
                                     shown(item(24))});
    // The book changes to its open frame only after the key's 20 frames have played.
    manor.add(DragUse{.view = "img4", .slot = side(24), .on = "book1",
                      .target = early({"keyanim", 20}).then({setFrame("book1", 2)}), .sets = tomeOpen});
}

// A pastime: under the reading glass, the diary shows how to spring the jack-in-the-box.
void addDiary(Level& manor) {
    manor.add(Pickup{.view = "img39", .item = item(25)});
    manor.add(Pickup{.view = "img39", .item = item(26)});
    manor.add(SlotView{side(25), "img40"});
    manor.add(DragUse{.view = "img40", .slot = side(26), .target = early({"book01", 20}), .sets = diaryRead});
    // Springing the jack uses up the diary's slot, side(25), since no HandWork row is there to
    // hide it.
    manor.add(DialLock{.view = "img43", .mirror = {"img5", "condoor"}, .holder = TwoState{"lock2"},
                       .dials = "con", .targets = {3, 2, 3}, .turnsWhen = {diaryRead}, .done = jackSprung,
                       .consumes = side(25), .restoresDials = true});
    // The room shows these dials too, so they are set again on entry. The frames 3, 2, 3 repeat
    // the targets of the lock above; change both together.
    manor.add(OnEntry{"img5", {when({jackSprung}, {setFrame("con1", 3), setFrame("con2", 2), setFrame("con3", 3)})}});
}
// clang-format on

}  // namespace

Level level01() {
    // The highest slot used is side(53), for the second coal, so a higher item number needs more
    // slots. The chain's 6 is the number of rooms, img1 to img6.
    Level manor({.slots = 53, .navigation = Navigation::ViewChain(6), .loopAtStart = true});
    addRooms(manor);
    // From here to addWayOut lies the way out: the skull's wisps and the pumpkin's second lamp
    // feed the shadows, these give the knife for the tomb, and the tomb the torch for the
    // braziers. Nothing in these five needs an item from the three pastimes that follow.
    addSkull(manor);
    addPumpkin(manor);
    addShadows(manor);
    addTomb(manor);
    addWayOut(manor);
    addPortraits(manor);
    addBones(manor);
    addDiary(manor);
    return manor;
}

}  // namespace levels
