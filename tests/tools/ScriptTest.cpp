/*
 * Tests the script driver itself on a running level: a line that fails must say what it found
 * instead, and a listing must hold only what can be touched. Both tests lean on the opening state
 * of level 2.
 */
#include "Playing.h"

namespace playtest {
namespace {

using testing::HasSubstr;

using Driver = Playing;

TEST_F(Driver, EachLineThatDoesNotHoldSaysWhatIsThere) {
    play("level 2");
    // The map runs the lines in sorted order, not as written, so none may depend on the one before
    // it. A semicolon ends a script line and a comment counts as one, hence `script:2` in the
    // second entry.
    for (const auto& [line, message] : std::map<std::string, std::string>{
             {"expect screen level", "script:1: expected screen level, but it is game"},
             {"# a comment;expect view img2", "script:2: expected view img2, but it is img1"},
             {"expect flag hit1 0", "but it is 1"},
             {"expect flag hat1 0", "none called hat1"},
             {"expect shown side1", "but it is hidden"},
             {"expect hidden leftbtn", "but it is shown"},
             {"expect frame door2 15", "but it is 1"},
             {"expect text totalcoins 9", "but it is 1000"},
             {"expect input off", "but it is on"},
             {"expect record levelopen_2 unset", "but it is true"},
             {"expect sound bgSound 0", "but it is 1"},
             {"expect opened http", "but it is nothing"},
             {"expect escaped", "but it is not"},
             {"expect exited", "but it is running"},
             {"tap side1", "but it is hidden"},
             {"tap nothing", "there is none"},
             {"tap door2", "click6 takes the touch"},
             {"dance", "expected a command"},
             {"frames many", "expected a number"},
             {"settle down", "expected the line to end"},
         }) {
        const std::string& text = line;
        EXPECT_THAT([&] { play(text); }, testing::ThrowsMessage<Failure>(HasSubstr(message))) << line;
    }
}

TEST_F(Driver, ListsOnlyWhatAFingerCanReach) {
    // With the close-up open and itm3 taken, neither itm3 nor leftbtn may be listed, though the
    // latter is shown when the level begins. A row holds the path, then position and size.
    play("level 2; tap click7; tap any:itm5,itm3; list");
    EXPECT_THAT(printed.str(), HasSubstr("mc.room.closebtn 741 352 52 52\n"));
    EXPECT_THAT(printed.str(), testing::AllOf(HasSubstr("side3"), testing::Not(HasSubstr("itm3")),
                                              testing::Not(HasSubstr("leftbtn"))));
}

}  // namespace
}  // namespace playtest
