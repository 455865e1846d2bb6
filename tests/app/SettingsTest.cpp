/*
 * Checks that a settings file is laid over given defaults and that a faulty one is refused with
 * its name and place. The last test damages a sound file at random and accepts either outcome, a
 * parse or a named refusal.
 */
#include "Playing.h"
#include "app/SettingsFile.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* sound =
    "BANNER_ID = 'mine'\nMORE_GAMES = \"https://example.org/a\"\n[walkthroughs]\n2 = 'my help/two.html'\n";

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const shell::Settings settings =
        parseSettings(sound, "/etc/game/mine.toml", {.BANNER_ID = "old", .REWARDED_ID = "kept"});
    EXPECT_EQ(settings.BANNER_ID, "mine");
    EXPECT_EQ(settings.REWARDED_ID, "kept");
    // A relative path is taken from the settings file's own folder, and its space is escaped.
    // Level 2 is entry 1.
    EXPECT_EQ(settings.walkthroughs[1], "file:///etc/game/my%20help/two.html");
}

TEST(Settings, AFaultIsGivenWithItsPlaceAndReason) {
    // Lines and columns count from 1. For a bad value the column is where the value starts: in
    // BANNER_ID = 5 that is 13.
    for (const auto& [text, message] : std::map<std::string, std::string>{
             {"\nBANNER_ID = ", "s.toml:2:"},
             {"BANNER = 'x'", "s.toml:1:1: there is no setting 'BANNER'"},
             {"BANNER_ID = 5", "s.toml:1:13: a text in quotes"},
             {"MORE_GAMES = 'javascript:alert(1)'", "s.toml:1:14: an address must be"},
             {R"(MORE_GAMES = "http://a\nb")", "an address must be"},
             {"[walkthroughs]\n27 = 'a.html'", "s.toml:2:1: there is no level '27'"},
         }) {
        const std::string& toml = text;
        EXPECT_THAT([&] { parseSettings(toml, "s.toml"); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Settings, DamagedFilesAreReadOrRefusedByName) {
    platform::Random random(3);
    for (int round = 0; round < 10'000; ++round) {
        try {
            parseSettings(damaged(std::string(sound), random), "s.toml");
        } catch (const std::runtime_error& error) {
            // An exception of another type is not caught here and fails the test too.
            ASSERT_THAT(error.what(), testing::StartsWith("s.toml:"));
        }
    }
}

}  // namespace
}  // namespace app
