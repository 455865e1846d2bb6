/*
 * Plays the offers panel through scripted touches while one fake answers for advertising, push
 * messages and social sharing. A test starts the game with `play`, reads what the game asked for
 * through `calls`, and then answers by hand through the stored `advertise` listener or `replies`,
 * so a reward comes only when the test sends it. Reading the calls also empties them, so each
 * check covers what happened since the last one. The coin sums begin at 1000 and a paid offer adds
 * 25.
 */
#include "Playing.h"

namespace shell {
namespace {

using platform::Advertising;
using platform::Social;
using testing::ElementsAre;
using testing::IsEmpty;

/// All the outside services in one: notes each call, and keeps the replies for the test to give.
struct Outside : Advertising, platform::Push, Social, Social::Facebook {
    // Several bases have an `initialise`, told apart by their parameters alone. The word in front
    // of each note keeps them apart in the shared list.
    void initialise(const std::string& unit) override { calls.push_back("ads " + unit); }
    void setBannerUnit(const std::string& unit) override { calls.push_back("banner " + unit); }
    void refreshBanner() override { calls.emplace_back("refresh"); }
    void subscribe(std::function<void(Advertising::Event)> listener) override { advertise = std::move(listener); }
    void loadRewardedVideo(const std::string& unit, bool show) override {
        calls.push_back("video " + unit + (show ? " shown" : ""));
        // The request is noted before the throw, so a test can still see that the game asked.
        if (videoThrows) throw std::runtime_error("no video");
    }

    bool areNotificationsAvailable() override { return notifications; }
    void initialise(const std::string& application, const std::string& sender, bool) override {
        calls.push_back("push " + application + " " + sender);
    }

    // Returning the fake itself puts the posts and logins into the same list, in order with all
    // the other calls.
    Social::Facebook* facebook() override { return this; }
    bool isGenericShareAvailable() override { return true; }
    bool share(const Message& message, OnReply onReply) override {
        calls.push_back(message.text + "|" + message.link + (message.picture != nullptr ? "|picture" : ""));
        // The reply is held, not run, so the share stays open until the test picks its outcome.
        replies.push_back(std::move(onReply));
        return true;
    }

    void initialise(const std::string& application, const std::string&) override {
        calls.push_back("facebook " + application);
    }
    bool isLoggedIn() override { return loggedIn; }
    void logIn(const std::string& permission) override { calls.push_back("log in " + permission); }
    void share(const FacebookPost& post, OnReply onReply) override {
        calls.push_back(post.title + "|" + post.message + "|" + post.pictureAddress);
        replies.push_back(std::move(onReply));
    }

    std::vector<std::string> calls;
    std::vector<OnReply> replies;
    std::function<void(Advertising::Event)> advertise;
    bool notifications = true;
    bool loggedIn = false;
    bool videoThrows = false;
};

class Offers : public Playing {
protected:
    // All three slots take the same object, each through a different base. This must come before
    // the first `play`, since the services are called as the game starts.
    Offers() { session.services = {&outside, &outside, &outside}; }

    void openPanel(const std::string& start = "start") {
        play(start + "; taps play_btnm earn_bt");
        // Drops the calls of the start, so that a test's first check sees only what its own taps
        // caused.
        calls();
    }

    std::vector<std::string> calls() { return std::exchange(outside.calls, {}); }

    Outside outside;
};

TEST_F(Offers, TheServicesAreSetUpInOrderAndTheBannerRefreshed) {
    play("start; wait 240000");
    EXPECT_THAT(calls(), ElementsAre("ads banner-unit", "banner banner-unit", "push push-application 0", "facebook 0",
                                     "refresh", "refresh"));
    // With notifications unavailable the push service is not set up at all, while the others keep
    // their order.
    outside.notifications = false;
    play("start");
    EXPECT_THAT(calls(), ElementsAre("ads banner-unit", "banner banner-unit", "facebook 0"));

    const playtest::Clip& adblock = script.finger().get("adblock");
    // `subscribe` replaces the listener, so this reaches the game that was started last. A banner
    // leaves the clip in place; an interstitial moves it to 850, far below a stage 480 high.
    outside.advertise(Advertising::Event::bannerReceived);
    EXPECT_NE(adblock.position().y, 850);
    outside.advertise(Advertising::Event::interstitialReceived);
    EXPECT_EQ(adblock.position().y, 850);
}

TEST_F(Offers, AVideoPaysOnceADayAndOnlyWhenWatched) {
    openPanel();
    // A tap between deactivation and activation must not ask for a video.
    play("event deactivate; tap quickVideo.mc2; event activate");
    EXPECT_THAT(calls(), IsEmpty());
    // A video that cannot load must not end the game: both buttons still ask, and closing without
    // a reward leaves 1000 coins.
    outside.videoThrows = true;
    play("taps quickVideo.mc2 bt2 coinoption.mc2");
    EXPECT_THAT(calls(), ElementsAre("video rewarded-unit shown", "video rewarded-unit shown"));
    outside.advertise(Advertising::Event::videoClosed);
    play("expect record coinPoint 1000");

    // Two requests were made, so two rewards may arrive. Only the first pays, 1000 + 25 = 1025,
    // and the other offer, mc3, then counts as used too.
    for (int pending = 0; pending < 2; ++pending) outside.advertise(Advertising::Event::videoRewarded);
    play(
        "expect text totalcoins 1025; expect record lastFbShare 15; expect frame mc3 2; tap mc3; expect shown "
        "giftnotget");
    // The record holds 15, so a start on day 15 finds the offer still used, and day 16 frees it
    // again.
    openPanel("start 15");
    play("expect frame coinoption.mc2 2");
    openPanel("start 16");
    play("expect frame coinoption.mc2 1");
}

TEST_F(Offers, ARewardFindsItsWayOnAnyScreen) {
    play("start");
    // Rewards arrive on the first screen, in a paused level and with the sound muted. Background
    // sound may play only in the second case, and then on one channel.
    outside.advertise(Advertising::Event::videoRewarded);
    play("expect record coinPoint 1025; expect sound bgSound 0; level 2; tap pausebtn");
    outside.advertise(Advertising::Event::videoRewarded);
    play("expect sound bgSound 1; taps Menu_bt mute_mc");
    outside.advertise(Advertising::Event::videoRewarded);
    play("expect sound bgSound 0");
}

TEST_F(Offers, FacebookNeedsALoginAndPaysOnlyForAFinishedPost) {
    openPanel();
    // Without a login both ways to the offer ask for one, and nothing is posted.
    play("taps bt3 mc4 bt2 mc3");
    EXPECT_THAT(calls(), ElementsAre("log in public_profile", "log in public_profile"));
    outside.loggedIn = true;
    play("taps mc3 bt3 mc4 mc10");
    EXPECT_THAT(calls(), ElementsAre("TyxQuenmoor|Congrats...If you feel excited in playing our games share this game.|"
                                     "https://example.com/tyxquenmoor/icon.png"));
    // One stored reply is run three times with different outcomes. The first two must leave the
    // offer open, or the finished post could not pay.
    outside.replies.at(0)(Social::Reply::cancelled);
    outside.replies.at(0)(Social::Reply::failed);
    play("expect record coinPoint 1000");
    outside.replies.at(0)(Social::Reply::finished);
    play("expect record coinPoint 1025; expect record isFacebookAvaiable true");
}

TEST_F(Offers, TheGenericSharePaysOnAnyReplyButOnlyOnce) {
    openPanel();
    play("tap mc11 2");
    EXPECT_THAT(calls(), testing::Each("TyxQuenmoor Intersting Game|https://example.com/tyxquenmoor|picture"));
    // Every open share is answered, and with a refusal at that. The coins still rise once by 25,
    // and the next tap shows that the gift is gone.
    for (const auto& reply : outside.replies) reply(Social::Reply::cancelled);
    play(
        "expect record coinPoint 1025; expect record lastcommanShare 15; expect frame mc11 1; tap mc11; expect shown "
        "giftnotget");
}

using Desktop = Playing;

TEST_F(Desktop, SharesThroughTheMailComposerAndFakesNothingElse) {
    // No services are set here, so the mail composer is the one way to share. Video and Facebook
    // leave the coins at 1000.
    session.browser.hasComposer = true;
    play(
        "start; taps play_btnm earn_bt bt2 coinoption.mc2 mc3; expect record coinPoint 1000; expect shown "
        "mc3.unsupported");
    play("taps bt1 mc11; expect record coinPoint 1025");
    // Subject and body are percent-encoded: %20 is a space, and %0D%0A is the line break that
    // parts the text from the link.
    EXPECT_EQ(session.browser.lastAddress,
              "mailto:?subject=TyxQuenmoor%20Intersting%20Game&body=TyxQuenmoor%20Intersting%20Game%0D%0A"
              "https%3A%2F%2Fexample.com%2Ftyxquenmoor");
}

}  // namespace
}  // namespace shell
