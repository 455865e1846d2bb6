/*
 * Builds a fixed list of daily options once and, on each entry of a screen with coins, binds the
 * buttons of that screen's panel to them. A chosen option is tested for use today at that moment,
 * and then either runs its action or brings up a notice. Payment happens in the wheel and the
 * offers; checkMyAllOffer then brings the option clips up to date.
 */
#include "shell/EarnPanel.h"

namespace shell {
namespace {

using platform::numbered;

/// Where the strip of options stands for each tab.
constexpr std::array<float, 3> tabPositions{430, -186, -800};
constexpr int videoOption = 2;
constexpr const char* facebookMessage = "Congrats...If you feel excited in playing our games share this game.";

}  // namespace

EarnPanel::EarnPanel(Context& context, PrizeWheel& wheel, Offers& offers, Action onClosed)
    : context_(context), offers_(offers), onClosed_(std::move(onClosed)) {
    const Progress& progress = context.progress;
    // The flag is held by reference and read on each call, so a payment made later is seen at
    // once. Options 2 and 3 share one flag: a rewarded video uses up the Facebook share for that
    // day too.
    const auto flagOf = [](const DailyOffer& offer) { return [&offer] { return offer.used; }; };
    const auto postTwitter = [] {};
    const auto share = [this] {
        if (!offers_.sharemessage()) showNotice("notsup");
    };
    options_ = {
        {1, [&wheel] { return wheel.isUsedToday(); }, [&wheel] { wheel.doGiftBoxAction(); }, true},
        {videoOption, flagOf(progress.videoOrFacebook), [&offers] { offers.showRewardedVideoAd(); }, offers.hasVideo()},
        {3, flagOf(progress.videoOrFacebook), [&offers] { offers.sharecomplete(facebookMessage); },
         offers.hasFacebook()},
        {4, flagOf(progress.facebookInvite), [&offers] { offers.postFun(); }, offers.hasFacebook()},
        {10, flagOf(progress.twitter), postTwitter, false},
        {11, flagOf(progress.genericShare), share, true},
    };
}

void EarnPanel::enter() {
    panel().hide();
    panel().at("giftnotget").hide();
    panel().at("notsup").hide();
    for (int tab = 1; tab <= std::ssize(tabPositions); ++tab) {
        panel().at(numbered("bt", tab)).bindButton(Event::press, "btFun", [this, tab] {
            selectTab(tab);
            Clip& coinoption = panel().at("coinoption");
            coinoption.tweenTo({tabPositions[tab - 1], coinoption.position().y});
        });
    }
    panel().at("close_bt").bindButton(Event::release, "close_btfun", [this] {
        panel().hide();
        onClosed_();
    });
    panel().at("quickVideo").setVisible(offers_.hasVideo());
    for (const Option& option : options_) {
        // The handlers keep references to elements of options_, so the vector must not grow or be
        // rebuilt after the constructor.
        const auto choose = [this, &option] { purchase_fun(option); };
        clipOf(option).bindButton(Event::click, "purchase_fun", choose);
        clipOf(option).at("unsupported").setVisible(!option.supported);
        if (option.number == videoOption) panel().at("quickVideo.mc2").bindButton(Event::press, "purchase_fun", choose);
    }
}

void EarnPanel::purchaseEarn() {
    checkMyAllOffer();
    context_.showBalance();
    panel().show();
    selectTab(1);
    Clip& coinoption = panel().at("coinoption");
    // A tab tween may still be running from before the panel closed, and would pull the strip away
    // from the first tab's place.
    coinoption.stopMoving();
    coinoption.setPosition({tabPositions[0], coinoption.position().y});
}

void EarnPanel::checkMyAllOffer() {
    // The wheel can pay after the player has gone to the main page, and enter sets up this panel
    // for the level and game screens alone.
    if (!context_.shows(screen::game) && !context_.shows(screen::level)) return;
    for (const Option& option : options_) clipOf(option).gotoAndStop(option.isUsedToday() ? 2 : 1);
}

Clip& EarnPanel::clipOf(const Option& option) const {
    return panel().at(numbered("coinoption.mc", option.number));
}

void EarnPanel::purchase_fun(const Option& option) {
    context_.log.trace(std::to_string(option.number));
    if (option.isUsedToday()) {
        showNotice("giftnotget");
    } else {
        option.run();
    }
}

void EarnPanel::selectTab(int tab) {
    for (int each = 1; each <= std::ssize(tabPositions); ++each)
        panel().at(numbered("bt", each)).gotoAndStop(each == tab ? 2 : 1);
}

void EarnPanel::showNotice(std::string_view name) {
    Clip& notice = panel().at(name);
    notice.show();
    notice.at("close_bt").bindButton(Event::press, "close_btfun1", [&notice] { notice.hide(); });
}

}  // namespace shell
