/*
 * Checks how a stage advances clips, delivers touches and goes to sleep, using a small room built
 * by hand. Handlers write words into heard, the test drives the stage through frames, touches and
 * times that it sets itself, and then compares the words and their order. Where std::exchange is
 * used, it empties the list for the next step.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/Stage.h"
#include "platform/sdl/Input.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A room of two views. The first has a pickup behind a door that is gone on its last frame, and a mirror over both;
// the slot is there on every view.
class StageTest : public testing::Test {
protected:
    StageTest() {
        const Rect square{-20, -20, 40, 40};
        const auto at = [](float x) { return std::vector<Pose>{{.position = {x, 100}}}; };
        auto module = std::make_shared<Module>();
        // Layers name their symbol by its index here: 0 is the touchable square used for pickup
        // and slot, 1 the door, 2 the mirror and 3 the room. The door's square lasts to frame 4 of
        // 5, which leaves frame 5 empty. In the room, pickup, door and mirror exist on frame 1
        // only and the slot on both frames.
        module->symbols = {
            {.frames = 5, .touchArea = square},
            {.frames = 5, .layers = {{.symbol = 0, .last = 4, .poses = {{}}}}},
            {.touchArea = square, .passive = true},
            {.frames = 2,
             .layers = {{"pickup", 0, 1, 1, at(100)},
                        {"door", 1, 1, 1, at(100)},
                        {"mirror", 2, 1, 1, at(100)},
                        {"slot", 0, 1, 2, at(300)}}},
        };
        room = &stage.root().attach(std::make_unique<Clip>(stage, module));
    }

    Action note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }

    void listen(Clip& clip, const std::string& name) {
        for (const auto& [event, word] : {std::pair{Event::press, " press"},
                                          {Event::move, " move"},
                                          {Event::release, " release"},
                                          {Event::click, " click"}}) {
            clip.bind(event, "listen", note(name + word));
        }
    }

    void tap(Point at) {
        stage.press(at);
        stage.release(at);
    }

    // Counts on from the ticks already made, so one call continues where the last one ended.
    void frames(int count) { stage.advanceTo(frameTime * static_cast<double>(stage.tickCount() + count)); }

    Stage stage;
    Clip* room;
    std::vector<std::string> heard;
};

TEST_F(StageTest, AFrameActionRunsInsideTheMoveThatReachesIt) {
    Clip& door = room->at("door");
    // The door has 5 frames, so going to 99 ends on 5. That happens inside gotoAndPlay, which is
    // why the frame can be checked without a tick.
    door.onFrame(2, [&] { door.gotoAndStop(99); });
    door.onFrame(5, note("last"));
    door.gotoAndPlay(2);
    EXPECT_EQ(door.currentFrame(), 5);
    // The door is already on frame 5, so its action does not run a second time.
    door.gotoAndStop(5);
    EXPECT_THAT(heard, ElementsAre("last"));
}

TEST_F(StageTest, AClipStartedInOneTickFirstAdvancesInTheNext) {
    Clip& door = room->at("door");
    door.onFrame(2, [&] {
        // The pickup lies before the door in the layers and the slot after it. In the first tick
        // both are sent to 2 and in the second both reach 3; a slot that still moved in the first
        // tick would be at 4.
        for (const char* sibling : {"pickup", "slot"}) room->at(sibling).gotoAndPlay(2);
    });
    door.play();
    room->at("slot").play();
    // A hidden clip keeps advancing, so the slot must end on the same frame as the pickup.
    room->at("slot").hide();
    frames(2);
    EXPECT_EQ(room->at("pickup").currentFrame(), 3);
    EXPECT_EQ(room->at("slot").currentFrame(), 3);
}

TEST_F(StageTest, AllThatBelongsToAClipEndsWithIt) {
    Clip& door = room->at("door");
    listen(door, "door");
    door.after(Time{100}, note("timer"));
    door.every(Time{100}, note("interval"));
    door.tweenTo({}, note("tween"));
    door.onFrame(2, [&] {
        // The room's frame 2 has no door, so the door ends here, in the middle of its own action.
        // The two calls that follow still reach it and must have no effect.
        room->gotoAndStop(2);
        door.gotoAndPlay(3);
        door.after(Time{}, note("late timer"));
    });
    door.onFrame(3, note("frame"));
    door.play();
    stage.press({100, 100});
    // The drag has to end with the door as well, so the release below brings no further word.
    stage.pointer().startDrag(door);
    frames(30);
    stage.release({200, 100});
    EXPECT_THAT(heard, ElementsAre("door press"));
}

TEST_F(StageTest, ATouchGoesToTheTopmostThingAndTravelsUp) {
    listen(room->at("pickup"), "pickup");
    stage.root().bind(Event::release, "once", note("stage"));
    // A second binding under the same event and name does not take the place of the first.
    stage.root().bind(Event::release, "once", note("bound twice"));
    // The door takes this touch although nothing listens on it, so the pickup beneath hears
    // nothing. The mirror on top is passive and lets the touch through.
    tap({100, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("stage"));

    // On its empty last frame the door no longer covers the pickup. The release then passes from
    // the pickup up to the root before the click follows.
    room->at("door").gotoAndStop(5);
    tap({100, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pickup press", "pickup release", "stage", "pickup click"));

    // This silences what is inside the room, while the root above it still hears the release.
    room->setInputEnabled(false);
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("stage"));
}

TEST_F(StageTest, ATremblingFingerTapsAndAStrayingOneDoesNot) {
    listen(room->at("slot"), "slot");
    // The slot reaches from 280 to 320, so the finger goes up 2 units outside it and still makes a
    // click.
    stage.press({319, 100});
    stage.release({322, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("slot press", "slot release", "slot click"));
    stage.press({310, 100});
    stage.move({314, 100});
    // This is 80 units past the edge, so the slot gets neither the release nor a click.
    stage.release({400, 100});
    EXPECT_THAT(heard, ElementsAre("slot press", "slot move"));
}

TEST_F(StageTest, ADraggedClipKeepsItsGripAndGetsItsRelease) {
    Clip& pickup = room->at("pickup");
    room->at("door").hide();
    listen(pickup, "pickup");
    stage.press({110, 105});
    stage.pointer().startDrag(pickup);
    stage.release({310, 105});  // under the slot
    // The finger took hold 10 right of and 5 below the clip's position, and keeps that distance:
    // 310 and 105 give 300 and 100. The release itself first moves the clip, hence the move among
    // the words.
    EXPECT_EQ(pickup.position(), (Point{300, 100}));
    EXPECT_THAT(heard, ElementsAre("pickup press", "pickup move", "pickup release", "pickup click"));
    // Overlap is a matter of place alone and holds for a hidden clip as well.
    room->at("slot").hide();
    EXPECT_TRUE(pickup.overlaps(room->at("slot")));
}

TEST_F(StageTest, ItSleepsWhileNothingCanChange) {
    Clip& slot = room->at("slot");
    slot.setWrapping(true);
    slot.play();
    // A wrapping clip never comes to an end, so it does not make the stage busy, yet it still
    // brings a next change. Once it is hidden there is nothing left to wait for.
    EXPECT_FALSE(stage.isBusy());
    EXPECT_TRUE(stage.nextChange());
    slot.hide();
    EXPECT_FALSE(stage.nextChange());

    stage.setIdleThreshold(Time{40'000});
    stage.on(AppEvent::idle, note("idle"));
    stage.on(AppEvent::present, note("present"));
    stage.advanceTo(Time{39'999});
    EXPECT_THAT(heard, IsEmpty());
    // However long the wait beyond the threshold, idle is told once. The tap that follows, though
    // it hits nothing, brings present.
    stage.advanceTo(Time{200'000});
    tap({});
    EXPECT_THAT(heard, ElementsAre("idle", "present"));
}

TEST_F(StageTest, ASecondFingerIsIgnoredAndThePhonesBackKeyIsHeard) {
    listen(room->at("slot"), "slot");
    stage.on(AppEvent::backKey, note("back"));
    Input input;
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        // SDL gives finger positions as fractions of the window. The window of 1000 by 600 has the
        // same proportions as 800 by 480, so x divided by 800 comes out as x on the stage.
        input.deliver({.tfinger = {.type = type, .fingerId = id, .x = x / 800, .y = 100.F / 480}}, {1000, 600}, stage);
    };
    finger(SDL_FINGERDOWN, 1, 300);
    // The second finger goes down and up while the first is held, and must neither move nor end
    // the first one's touch.
    finger(SDL_FINGERDOWN, 2, 500);
    finger(SDL_FINGERUP, 2, 500);
    finger(SDL_FINGERUP, 1, 300);
    input.deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}}, {1000, 600}, stage);
    EXPECT_THAT(heard, ElementsAre("slot press", "slot release", "slot click", "back"));
}

}  // namespace
}  // namespace platform
