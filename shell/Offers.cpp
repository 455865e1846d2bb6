/*
 * Connects to whichever services are present and turns their replies into daily rewards. A
 * rewarded video and a finished Facebook share both arrive at FBShareSuccess, the device's own
 * share goes straight to payOnceToday, and that method alone decides whether coins are paid. Since
 * a reply may come well after its request, the daily flag is tested again when it arrives.
 */
#include "shell/Offers.h"

namespace shell {
namespace {

using platform::Advertising;
using platform::Social;

constexpr Coins offerReward = 25;
constexpr platform::Time bannerRefresh{120'000};
constexpr float adblockAway = 850;

}  // namespace

Offers::Offers(Context& context, Music& music, Action onVideoOrFacebookPaid)
    : context_(context), music_(music), onVideoOrFacebookPaid_(std::move(onVideoOrFacebookPaid)) {
    const auto [advertising, push, social] = context.services;
    const Settings& settings = context.settings;
    if (advertising != nullptr) setUpAdvertising(*advertising);
    if (push != nullptr && push->areNotificationsAvailable()) {
        push->initialise(settings.ONESIGNAL_APP_ID, settings.GCM_PROJECT_NUMBER, true);
    }
    // A social service may still have no Facebook, so hasFacebook tests the pointer obtained here,
    // not the service.
    if (social != nullptr) facebook_ = social->facebook();
    if (hasFacebook()) facebook_->initialise(settings.FACEBOOK_APP_ID, "");

    const auto OnImageLoad = [this](platform::Bitmap picture) { sharePicture_ = std::move(picture); };
    context.loader.loadPicture(context.main, "icon.png", OnImageLoad,
                               [&log = context.log](const std::string& reason) { log.trace(reason); });
}

void Offers::setUpAdvertising(Advertising& advertising) {
    advertising.initialise(context_.settings.BANNER_ID);
    advertising.setBannerUnit(context_.settings.BANNER_ID);
    context_.main.every(bannerRefresh, [&advertising] { advertising.refreshBanner(); });
    advertising.subscribe([this](Advertising::Event event) { onAdvertising(event); });
}

void Offers::onAdvertising(Advertising::Event event) {
    using enum Advertising::Event;
    switch (event) {
        case failedToReceive:
        case interstitialReceived:
        case screenPresented:
        case screenDismissed:
        case leavingApplication: {
            Clip& adblock = context_.main.at("adblock");
            adblock.setPosition({adblock.position().x, adblockAway});
            break;
        }
        case videoRewarded:
            FBShareSuccess();
            music_.soundcontinueFun();
            break;
        case bannerReceived:
        case videoOpened:
        case videoStarted:
        case videoClosed: break;
    }
}

void Offers::showRewardedVideoAd() {
    // The first test guards the pointer used below, and advar keeps a video from starting while
    // the application is idle or deactivated.
    if (!hasVideo() || context_.advar) return;
    try {
        context_.services.advertising->loadRewardedVideo(context_.settings.REWARDED_ID, true);
    } catch (const std::exception& error) {
        // A failed request is only logged; the daily offer stays unused and can be chosen again.
        context_.log.trace(error.what());
    }
}

void Offers::sharecomplete(const std::string& message) {
    // A player who is not logged in gets the login alone: nothing is shared or paid, and the
    // option has to be chosen again afterwards.
    if (!hasFacebook() || !facebook_->isLoggedIn()) return postFun();
    facebook_->share({"TyxQuenmoor", message, context_.settings._urlStr, context_.settings._image_url},
                     [this](Social::Reply reply) {
                         if (reply == Social::Reply::finished) FBShareSuccess();
                     });
}

void Offers::postFun() {
    if (hasFacebook() && !facebook_->isLoggedIn()) facebook_->logIn("public_profile");
}

bool Offers::sharemessage() {
    Social* social = context_.services.social;
    if (social == nullptr || !social->isGenericShareAvailable()) return false;
    // The picture is passed as a pointer into sharePicture_, or as null if the icon has not
    // loaded, so the share does not wait for it.
    const Social::Message message{"TyxQuenmoor Intersting Game",
                                  context_.settings._urlStr,
                                  false,
                                  sharePicture_ ? &*sharePicture_ : nullptr,
                                  {800, 800}};
    return social->share(message, [this](Social::Reply) {
        context_.log.trace("Generic share completed.");
        payOnceToday(context_.progress.genericShare);
    });
}

void Offers::FBShareSuccess() {
    payOnceToday(context_.progress.videoOrFacebook);
    onVideoOrFacebookPaid_();
}

void Offers::payOnceToday(DailyOffer& offer) {
    if (offer.used) return;  // two requests may have been pending
    // Marked before settling, so that the flag is stored with the 25 coins. If a video and a
    // Facebook share are both pending, the first reply pays and the second ends at the test above.
    offer = {.day = context_.today, .used = true};
    context_.settleAccount(offerReward);
}

}  // namespace shell
