/*
 * Bakes small scenes written to a temporary folder, then checks the resulting module as data or as
 * live clips on a stage. `bakeryOf` wraps a few placements in a scene, `bakeModule` bakes it with
 * the fixture's cache, and `staged` attaches the module so that a test can change frames and ask
 * which clip a touch meets. Tests of close-ups write a scene of their own with views. Files and
 * cache last for the whole test, so a later bake finds what an earlier one left.
 */
#include <gmock/gmock.h>

#include "platform/Stage.h"
#include "tools/bake/Bakery.h"

namespace bake {
namespace {

using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    Bake() {
        std::filesystem::create_directory_symlink(TYX_ASSETS "/library", folder.path() / "library");
        // The unknown finish stands on the second line, which is the line that the fault test
        // expects to be named.
        write("bad.svg", "<svg viewBox='0 0 9 9'>\n<rect class='tinsel'/></svg>");
    }

    void write(const std::string& name, const std::string& text) {
        platform::replaceFile(folder.path() / "test" / name, text);
    }

    /// The placements begin on line 3.
    Bakery bakeryOf(const std::string& placements) {
        // The length of 11 makes a key on frame 12 come too late, and the symbol's name lets a
        // placement of `top` hold itself.
        write("scene.yaml",
              "module: {top: top}\nsymbols: {top: {size: [800, 480], length: 11, place: [\n" + placements + "]}}");
        return {folder.path(), "test", icons};
    }

    /// The module's top clip, on the fixture's stage.
    platform::Clip& staged(platform::Module module) {
        // The stage's root takes ownership of the clip, so the returned reference holds only while
        // the clip stays attached.
        return stage.root().attach(
            std::make_unique<platform::Clip>(stage, std::make_shared<const platform::Module>(std::move(module))));
    }

    std::ptrdiff_t cached() const {
        // Counts the files from the first to the end, which is a default iterator.
        return std::distance(std::filesystem::directory_iterator(folder.path() / "cache"), {});
    }

    // Must stay ahead of `cache`, which is built from its path; members are made in the order of
    // their declaration.
    platform::TemporaryFolder folder;
    Icons icons{TYX_ICONS};
    Cache cache{folder.path() / "cache"};
    platform::Stage stage;
};

TEST_F(Bake, AFaultInASourceIsGivenWithFileLineAndReason) {
    for (const auto& [placement, message] : std::map<std::string, std::string>{
             {"{picture: [}", "scene.yaml:3: "},
             {"{picture: nowhere}", "scene.yaml:3: there is no file nowhere.svg"},
             {"{icon: no-such-icon}", "scene.yaml:3: there is no icon 'no-such-icon'"},
             {"{symbol: torch, colour: red}", "scene.yaml:3: nothing here takes 'colour'"},
             {"{symbol: torch, at: [1, $y]}", "scene.yaml:3: there is no $y here"},
             {"{symbol: torch, width: wide}", "scene.yaml:3: 'wide' is not a number"},
             {"{symbol: torch, keys: {1: {}, 12: {turn: 9}}}", "scene.yaml:3: it has a key after"},
             {"{symbol: top}", "scene.yaml:3: 'top' holds itself"},
             {"{picture: line, d: M0 0H2*9}", "'M0 0H2*9' is not a path"},
             {"{picture: bad}", "bad.svg:2: there is no finish 'tinsel'"},
         }) {
        const std::string& text = placement;
        // Both reading and baking happen inside the lambda, so a fault counts whichever step finds
        // it. Only a part of the message is compared.
        EXPECT_THAT([&] { bakeryOf(text).bakeModule(cache); }, testing::ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

TEST_F(Bake, ASumMayTakeARootAndTheAngleOfAStep) {
    // A bar laid along the step from one token to the one below it, as long as that step.
    const auto module = bakeryOf(
                            "{name: bar, picture: block, size: [100, 10], at: [400, 240], width: 'sqrt(30^2+40^2)', "
                            "rotate: 'angle(0, 3)'}")
                            .bakeModule(cache);
    const platform::Rect bounds = staged(module).at("bar").bounds();
    // The root is sqrt(900 + 1600) = 50, so the 100 by 10 bar shrinks to 50 by 5. The step runs
    // downwards, which turns the bar upright: 50 is now its height and 5 its width.
    EXPECT_NEAR(bounds.height, 50, 1);
    EXPECT_NEAR(bounds.width, 5, 1);
}

TEST_F(Bake, AShutLeafStopsATouchAndAnOpenOneDoesNot) {
    const auto module = bakeryOf(
                            "{name: pickup, area: [130, 130, 40, 40]}, {name: door, symbol: leaf, opens: [1, 11], box: "
                            "[100, 100, 100, 100]}")
                            .bakeModule(cache);
    platform::Clip& top = staged(module);
    // The point lies in the pickup's area, 130 to 170, and in the door's box, 100 to 200. The door
    // is placed later and so lies on top while shut.
    EXPECT_EQ(stage.pointer().targetAt({150, 150}).name(), "door");
    top.gotoAndStop(11);
    EXPECT_EQ(stage.pointer().targetAt({150, 150}).name(), "pickup");
    // The box began at 100, so the open leaf has swung out past its own left edge.
    EXPECT_LT(top.at("door").bounds().x, 80);
    EXPECT_GT(top.at("door").bounds().height, 110);  // its free edge has come nearer
}

TEST_F(Bake, AThingMadeWhereItLiesGlintsUntilItGoesAndTakesItsOwnTouches) {
    const auto module = bakeryOf(
                            "{name: itm5, symbol: torch, touch: true, made: true, box: [100, 100, 80, 80]}, "
                            "{name: itm6, symbol: torch, touch: true, box: [300, 100, 80, 80]}")
                            .bakeModule(cache);
    platform::Clip& top = staged(module);
    const platform::Clip* cue = top.find("itm5.takeMe");
    ASSERT_NE(cue, nullptr);
    // Only the thing marked as made gets a glint; its twin without the mark is there to show that.
    EXPECT_EQ(top.find("itm6.takeMe"), nullptr);
    EXPECT_TRUE(cue->isLooping());
    EXPECT_EQ(stage.pointer().targetAt({140, 140}).name(), "itm5");  // the glint lets touches through to it
    // Only the parent is hidden. The glint must go with it, as it has no rule of its own.
    top.at("itm5").setVisible(false);
    EXPECT_FALSE(cue->isShown());
}

TEST_F(Bake, OnlyACloseUpsSubjectIsSeenNearBy) {
    // Two discs, each with a mark that can be made out only near by.
    const auto disc = [](const std::string& name, const std::string& at, bool marked) {
        // The blue mark is drawn under the condition `$near`, so it shows up in pictures made for
        // a close-up and in no others.
        return "{name: " + name + ", at: " + at +
               ", size: [60, 60], place: [{picture: disc, size: [60, 60], colour: red}" +
               (marked ? ", {picture: disc, size: [20, 20], colour: blue, if: $near}" : "") + "]}";
    };
    const auto bakeWith = [&](bool subjectMarked, bool neighbourMarked) {
        write("scene.yaml", "items: {}\nviews:\n  img1: {place: [" + disc("door1", "[260, 200]", subjectMarked) + ", " +
                                disc("door2", "[340, 200]", neighbourMarked) + "]}\n  img3: {near: img1, on: door1}\n");
        std::vector<platform::Bytes> colours;
        for (const platform::Picture& picture : Bakery(folder.path(), "test", icons).bakeModule(cache).pictures)
            colours.push_back(picture.colour);
        // The pictures' colours, in the module's order, serve as a whole to tell two bakes apart.
        return colours;
    };
    const auto plain = bakeWith(false, false);
    EXPECT_TRUE(bakeWith(false, true) == plain);  // the neighbour is backdrop, seen as from the main view
    // A mark on the subject itself must change the pictures, which also proves that the comparison
    // above could have failed.
    EXPECT_FALSE(bakeWith(true, false) == plain);
}

TEST_F(Bake, AThingThatSwingsIntoACloseUpsViewStandsInItsBackdrop) {
    // The flap lies far to the right, out of the close-up's sight, until it swings across on its second frame.
    const auto standsBehind = [&](int swingsTo) {
        write(
            "scene.yaml",
            "items: {}\nviews:\n  img1: {place: [{name: door1, picture: disc, size: [60, 60], at: [200, 200]}, {name: "
            "door2, length: 2, place: [{picture: disc, size: [60, 60], at: [760, 230], keys: {1: {}, 2: {move: [" +
                std::to_string(swingsTo) + ", 0]}}}]}]}\n  img3: {near: img1, on: door1, zoom: 4}\n");
        // Clears the clip of the run before, so that only the new module stands on the stage.
        stage.root().removeAttached();
        platform::Clip& top = staged(Bakery(folder.path(), "test", icons).bakeModule(cache));
        top.gotoAndStop("start");
        platform::Clip& room = top.at("room");
        room.gotoAndStop("img3");
        // The close-up's backdrop holds its copy of the flap under a name with a tilde; finding
        // none means that the flap was left out.
        return room.find("~door2") != nullptr;
    };
    EXPECT_FALSE(standsBehind(0));
    // 760 - 530 = 230, which is 30 units from the door at 200. With a move of 0 the flap stays at
    // 760.
    EXPECT_TRUE(standsBehind(-530));
}

TEST_F(Bake, OnlyWhatChangedIsBakedAgain) {
    const auto bakeWith = [&](const std::string& colour) {
        return bakeryOf(
                   "{repeat: 3, name: a$i, symbol: torch, at: [$i*70, 90]}, {picture: disc, size: [9, 9], colour: " +
                   colour + "}")
            .bakeModule(cache);
    };
    // The three torches differ only in where they stand, so they share one picture; the disc is
    // the second.
    EXPECT_EQ(bakeWith("red").pictures.size(), 2);
    const auto before = cached();
    bakeWith("red");
    EXPECT_EQ(cached(), before);
    bakeWith("blue");
    // The new colour adds one file, for the disc. The torch comes from the cache, and the red
    // disc's file stays where it is.
    EXPECT_EQ(cached(), before + 1);
}

}  // namespace
}  // namespace bake
