#include <gmock/gmock.h>

#include "tools/bake/Bakery.h"
#include "tools/checks/SoundCheck.h"

namespace checks {
namespace {

using testing::ElementsAre;

// Sounds made from scores by the bake, as a level's are: a tap that dies away, a hum that the score's end cuts off
// while it still sounds, and the same hum as an ambience, whose end does not meet its beginning.
TEST(SoundCheck, HearsSoundsThatAreCutOffOrClickAsTheyComeRound) {
    const platform::TemporaryFolder folder;
    std::filesystem::create_directory_symlink(TYX_ASSETS "/library", folder.path() / "library");
    const auto write = [&](const std::string& name, const std::string& text) {
        platform::replaceFile(folder.path() / "test" / name, text);
    };
    write("tap.sco", "i \"knock\" 0 .12 1 520\ne .25\n");
    write("cut.sco", "i \"hum\" 0 2 1 220\ne 1\n");
    write("scene.yaml",
          "module: {top: top}\n"
          "sounds: {tap: {score: tap, peak: 0.25}, cut: {score: cut, peak: 0.25}, bg: {score: cut, peak: 0.25},\n"
          "         faint: {score: tap, peak: 0.01}}\n"
          "symbols: {top: {size: [800, 480], place: [{area: [0, 0, 10, 10]}]}}\n");
    const bake::Icons icons{TYX_ICONS};
    const auto module = std::make_shared<const platform::Module>(
        bake::Bakery(folder.path(), "test", icons).bakeModule(bake::Cache(folder.path() / "cache")));

    EXPECT_THAT(checkSounds(module),
                ElementsAre("sound bg clicks where it comes round again", "sound cut is cut off, and ends with a click",
                            "sound faint can hardly be heard (peak 0.010)"));
}

}  // namespace
}  // namespace checks
