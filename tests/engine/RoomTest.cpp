/*
 * Plays small sets of rules on the art of level 2, and some levels as they are, to check dragging,
 * input locks, escapes, loops and backdrops. Most tests build a Level, hand it to useRules and
 * then drive the session with script lines that also hold the expectations. The last group turns
 * to the checking tools themselves: it gives them rules or art with a known fault and expects them
 * to report it.
 */
#include "Playing.h"
#include "levels/Levels.h"
#include "levels/Rows.h"
#include "tools/checks/ArtCheck.h"
#include "tools/checks/Wanderer.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Plays other rules on the armoury's art.
class Room : public Playing {
protected:
    // Whatever level number is asked for, the answer is a copy of the same rules.
    void useRules(Level level) {
        session.rules = [level = std::move(level)](int) { return level; };
    }

    /// A ring in img7, and nothing else.
    static Level withARing() {
        Level level({.slots = 9, .navigation = Navigation::leftFirst()});
        level.add(Pickup{.view = "img7", .item = item(3), .seenFrom = "img1"});
        return level;
    }

    /// The guard's end gives the input back while the last animation still plays.
    static Effect overlappingChain() {
        // The chain on gate1 does not start by itself: zom1 sets gate1 going on its frame 20, so
        // the two clips play side by side from there.
        return PropAnimation{"zom1", 55}.at(20, {engine::play("gate1")}) +
               unstarted(PropChain({{"gate1", 35}, endAnimation()}));
    }
};

TEST_F(Room, ASlotHeldWhenTheInputGoesOffIsSentHomeWithNoDropAndNoClick) {
    Level level = withARing();
    level.add(SlotView{side(3), "img3"});
    level.add(DragUse{.view = "img1", .slot = side(3), .on = "door2", .sets = hit(9)});
    // Coming back to img1 with the ring starts gate1, which turns the input off from its frame 10
    // to 35. The frames before that leave time to take hold of the slot.
    level.add(OnEntry{"img1", {when({itmtaken(3)}, {engine::play("gate1")})}});
    level.add(Prop{.view = "img1", .prop = PropAnimation{"gate1", 35}.locking(10, 35)});
    useRules(level);
    play("level 2; taps click7 itm3");
    // Noted before the drag, while the slot is still in its place.
    const platform::Point home = session.room().at("side3").position();
    play("press closebtn; release; press side3; move door2; frames 10; expect input off");
    EXPECT_EQ(session.room().at("side3").position(), home);
    // Once the input is back, the finger's move and release must count for nothing: a drop on
    // door2 would set hit9, and a click on the slot would open img3.
    play("settle; move side3; release; expect flag hit9 0; expect view img1");
}

TEST_F(Room, OnceADropHasStartedTheEscapeTheInputStaysOff) {
    Level level = withARing();
    level.add(EscapeSequence{.slot = side(3), .chain = overlappingChain()});
    useRules(level);
    // After 60 frames zom1 has come to rest on its last frame, 55, and the input must still be
    // off.
    play(
        "level 2; taps click7 itm3 closebtn; press side3; release zom1; frames 60; expect frame zom1 55; expect input "
        "off");
    play("settle; expect escaped; expect sound bgSound 0");
    // The wanderer throws when it gets stuck, so these walks pass by returning.
    for (int seed = 1; seed <= 20; ++seed) checks::wander(session, 2, seed);
}

TEST_F(Room, AnEscapeThatStartsOnEntryCanBeLeftAndStartsAgain) {
    session.startAlone(2);
    // The escape starts on entering img1 with hit17 set. Going to img2 first makes the step to
    // img1 an entry.
    session.room().run({set(hit(17)), goTo("img2"), goTo("img1")});
    // Frame 2 after the return shows that zom1 began again instead of going on from where it was
    // left.
    play("frames 53; expect input on; tap leftbtn; expect view img2; press rightbtn; release; expect frame zom1 2");
    play("settle; expect escaped; expect exited");
}

// A frame's action runs inside the move that reaches the frame, so a loop's last frame sends it back unseen.
TEST_F(Room, ALoopGoesBackWithinTheMoveThatReachesItsLastFrame) {
    Level level = withARing();
    level.add(Prop{.view = "img1", .prop = PropAnimation{"gate1", 35}.withoutLock().loopingFrom(5)});
    useRules(level);
    play("level 2");
    session.room().run({engine::play("gate1", 34)});
    // From 34 the next move reaches 35 and lands on 5. A round is thus 30 moves long: 5 more show
    // frame 10, another 24 show 34, and one more shows 5 again.
    play("frames 1; expect frame gate1 5; frames 5; expect frame gate1 10");
    // The loop goes on without end, yet it must not make the stage count as busy.
    EXPECT_FALSE(session.stage().isBusy());
    play("frames 24; expect frame gate1 34; frames 1; expect frame gate1 5");
}

// A close-up's backdrop shows its main view as it was left: a part shown inside a thing, a thing on a middle frame.
TEST_F(Room, ABackdropShowsThePartsAndRestsOfItsMainView) {
    session.startAlone(17);
    // A name with a tilde means the clip's picture in the backdrop, not the clip of the main view.
    session.room().run({show("box.knife3"), goTo("img4")});
    play("expect shown ~knife3; expect frame ~knife3 2; expect hidden ~knife1");
    session.startAlone(12);
    // The backdrop numbers its frames in its own way: frame 20 of the glass shows there as 2, and
    // frame 35 as 3.
    session.room().run({setFrame("glass", 20), goTo("img22")});
    play("expect frame ~glass 2");
    session.room().run({goTo("img1"), setFrame("glass", 35), goTo("img22")});
    play("expect frame ~glass 3");
}

// The checks are only worth something if they can fail.
using Checks = Room;

TEST_F(Checks, WanderingFindsAnEscapeThatCanBeWalkedAwayFrom) {
    Level level = withARing();
    // The same chain as in the escape test, but hung on a plain DragUse, which does not keep the
    // input off until the end. A walk can therefore leave the view halfway through.
    level.add(DragUse{.view = "img1", .slot = side(3), .target = overlappingChain()});
    useRules(level);
    const auto wanderings = [&] {
        // One seed that gets stuck is enough, since its exception ends the loop.
        for (int seed = 1; seed <= 200; ++seed) checks::wander(session, 2, seed);
    };
    EXPECT_THAT(wanderings, testing::ThrowsMessage<playtest::Failure>(HasSubstr("can no longer be finished")));
}

TEST_F(Checks, TheArtCheckFindsWrongNamesFramesAndClues) {
    Level level = *levels::rulesOf(2);
    // The level's own puzzle on img6 goes first, so that the faulty lock below takes its place.
    level.views["img6"].puzzles.clear();
    // One lock with three faults: door2 is given 14 frames where the art has 15, the last dial is
    // to reach a frame 10 that bol6 lacks, and the code ends in 10 where the clue says 6.
    level.add(DialLock{.view = "img6",
                       .holder = PropAnimation{"door2", 14},
                       .dials = "bol",
                       .targets = {4, 2, 3, 7, 2, 10},
                       .done = hit(6)});
    level.add(OnEntry{"img3", {hide("dor1")}});
    useRules(level);
    EXPECT_THAT(checks::checkArt(session, 2),
                testing::IsSupersetOf({"img3: there is no clip dor1", "img6: bol6 has no frame 10",
                                       "img6: door2 has 15 frames, but the rules give it 14",
                                       "a clue says 4 2 3 7 2 6 for bol, which disagrees with the rules"}));
}

TEST_F(Checks, TheArtCheckFindsWhatIsCoveredTooSmallOrInAnothersCell) {
    const auto sound = session.modules.readModule("level2");
    const auto faultsWith = [&](const std::string& name, auto change) {
        // Each call changes a fresh copy of the sound module, so the fault of one call does not
        // carry over into the next.
        platform::Module module = *sound;
        for (platform::Symbol& symbol : module.symbols) {
            const auto layer = std::ranges::find(symbol.layers, name, &platform::Layer::name);
            if (layer != symbol.layers.end()) change(symbol.layers, *layer);
        }
        session.modules.replace("level2", std::make_shared<const platform::Module>(module));
        return checks::checkArt(session, 2);
    };
    // Takes the layer by value, because push_back may move the vector's elements and leave a
    // reference to one of them dangling. The last layer lies on top, so the lid takes the touches
    // meant for the clip.
    const auto cover = [](auto& layers, platform::Layer layer) {
        layers.push_back({"lid", layer.symbol, layer.first, layer.last, layer.poses});
    };
    // Only the shape changes and not the position, so the clip shrinks where it stands.
    const auto shrink = [](auto&, platform::Layer& layer) {
        layer.poses[0].shape = platform::Transform::scaling(0.15F);
    };
    const auto crowd = [](auto& layers, platform::Layer& layer) {
        layer.poses = std::ranges::find(layers, "side7", &platform::Layer::name)->poses;
    };
    EXPECT_THAT(faultsWith("itm5", cover), Contains(testing::ContainsRegex("cannot be finished.*not taken: itm5")));
    EXPECT_THAT(faultsWith("itm5", shrink), Contains("img9: itm5 cannot be touched over 40 by 40 units"));
    EXPECT_THAT(faultsWith("side9", crowd), Contains("side7 and side9 share a cell, but can be held together"));
}

}  // namespace
}  // namespace engine
