/*
 * Plays whole stretches of the game and checks that coins, purchases and screens agree whenever a
 * level is finished, left or cut short. Scripts do the tapping, `escape` has the solver play the
 * current level to its end, and some tests reach into the session to raise events or run engine
 * steps at awkward moments. Further tests reread each saved state, send random input, and count
 * the wheel's prizes.
 */
#include "Playing.h"
#include "shell/PrizeWheel.h"
#include "tools/checks/Solver.h"

namespace shell {
namespace {

class Shell : public Playing {
protected:
    // A failed ASSERT returns from this helper only; the test is marked as failed but goes on with
    // its next line.
    void escape() { ASSERT_TRUE(checks::Solver(session, {}).solve()); }
};

TEST_F(Shell, AFinishPaysOnceAndOnlyWhileSomeLevelIsUnopened) {
    play("level 2");
    escape();
    play(
        "expect screen level; expect text totalcoins 1020; expect record levelCompletedPoints_2 true; expect hidden "
        "levelCompletedPlay; tap S2");
    // The second finish pays nothing, as the level's flag is already set: 1000 + 20 stays 1020.
    escape();
    play("expect record coinPoint 1020; expect record alllevelCompleted false; record levelCompletedPoints_2 false");
    // The flag has just been cleared, so from here only the fact that every level is open can hold
    // the payment back.
    for (int level = 1; level <= levelCount; ++level) session.store(platform::numbered("levelopen_", level), "true");
    play("level 2");
    escape();
    play(
        "expect record coinPoint 1020; expect record alllevelCompleted true; expect record levelCompletedPoints_2 "
        "false");
}

TEST_F(Shell, ALeaveQuestionDoesNotOutlastItsLevel) {
    play("level 2");
    session.stage().raise(platform::AppEvent::backKey);
    // Ends the level while the question raised by the back key is still up.
    session.room().run(engine::endLevel());
    // The tap goes by position because a hidden clip cannot be tapped by name. It must not act as
    // a yes.
    play("frames 1; expect shown levelCompletedPlay; expect hidden yes_btn; tap 318 300");
    EXPECT_FALSE(session.stage().hasExited());
}

TEST_F(Shell, ASpinThatIsWalkedOutOnStillPaysOnce) {
    play("seed 1; level 2; taps Menu_bt earn_bt mc1; press spinbt; release");
    // The spin has not settled yet when the player leaves. Coming back and pressing the button
    // again must still give one prize, 1000 + 90 = 1090.
    session.stage().raise(platform::AppEvent::backKey);
    play("press yes_btn; release; expect screen level; expect hidden spinPanel");
    play("press earn_bt; release; press mc1; release; press spinbt; release; settle; expect record coinPoint 1090");
    play("tap spinPanel.close_bt; expect hidden spinPanel; expect frame mc1 2");
}

// Every state that ever reaches the disk is one in which the game could have been killed.
TEST_F(Shell, KilledAtAnyWriteItLeavesCoinsAndPurchasesInAgreement) {
    // Keeps every text written, oldest first, and reads back the newest, as a real disk would.
    struct Disk : platform::Storage {
        std::optional<std::string> read(const Check&) override {
            return states.empty() ? std::nullopt : std::optional(states.back());
        }
        void write(const std::string& text) override { states.push_back(text); }
        std::vector<std::string> states;
    } disk;
    session.storage = &disk;
    play("seed 1; start; taps play_btnm earn_bt mc1 spinbt spinPanel.close_bt purchasepanel.close_bt S2 walk_bt btnok");
    escape();

    std::set<Coins> balances;
    const platform::Log log;
    // The written states are moved out first, because the loop refills the disk with one state at
    // a time for the record to load.
    for (const std::string& state : std::exchange(disk.states, {})) {
        disk.states = {state};
        platform::Record record(disk, log);
        const Progress found(record);
        // Each state must explain its own balance: 1000, + 90 for the spin = 1090, - 250 for the
        // level = 840, - 25 for the walkthrough = 815, + 20 for the finish = 835. A coin change
        // saved apart from its cause would break the sum.
        EXPECT_EQ(found.coinPoint, 1000 + (found.giftDay ? 90 : 0) - 250 * found.levelopen[2] -
                                       25 * found.Walkthrough[2] + 20 * found.levelCompletedPoints[2]);
        balances.insert(found.coinPoint);
    }
    EXPECT_THAT(balances, testing::ElementsAre(815, 835, 840, 1000, 1090));
}

TEST_F(Shell, SurvivesRandomTouchesKeysAndEvents) {
    using platform::AppEvent;
    // A fixed seed makes a failure repeatable; the act's number is printed with it.
    platform::Random random(4);
    for (int act = 0; act < 4000; ++act) {
        if (act % 250 == 0 || session.stage().hasExited()) session.start(1 + random.below(3));
        const auto clips = script.finger().touchable();
        const platform::Point anywhere{static_cast<float>(random.below(800)), static_cast<float>(random.below(480))};
        // One touch in five lands anywhere, and so does every touch when no clip can be reached;
        // the empty check comes first so that no clip is picked from an empty list.
        const platform::Point at = clips.empty() || random.below(5) == 0
                                       ? anywhere
                                       : *script.finger().reach(*clips[random.below(clips.size())]);
        // Five of the ten values fall to the default, so about half of the acts are whole taps.
        switch (random.below(10)) {
            case 0: session.stage().raise(static_cast<AppEvent>(random.below(5))); break;
            case 1: session.stage().press(at); break;
            case 2: session.stage().move(at); break;
            case 3: session.stage().release(at); break;
            case 4: session.frames(random.below(40)); break;
            default: script.finger().tapAt(at);
        }
        ASSERT_LE(session.game().audio().channelsPlaying("bgSound"), session.game().screen() == "game" ? 1 : 0) << act;
    }
}

TEST(PrizeWheel, TheEndPrizesComeHalfAsOftenAsTheRest) {
    platform::Random random(5);
    std::array<int, 9> firsts{};
    for (int spin = 0; spin < 14'000; ++spin) ++firsts.at(generateRandom(1, 8, random).front());
    // The end prizes have one share each and the six others two, 14 shares in all. Over 14,000
    // spins that is 1000 for an end and 2000 for the rest, give or take 150.
    for (int prize = 1; prize <= 8; ++prize) EXPECT_NEAR(firsts[prize], prize == 1 || prize == 8 ? 1000 : 2000, 150);
}

}  // namespace
}  // namespace shell
