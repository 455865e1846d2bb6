/*
 * Handles the walkthrough button of the game screen. A walkthrough that is already bought, or any
 * once all levels are completed, opens at once; otherwise a panel lets the player pay, go to the
 * earn panel or close it.
 */
#include "shell/WalkthroughOffer.h"

namespace shell {
namespace {

constexpr Coins price = 25;

}  // namespace

void WalkthroughOffer::enter() {
    panel().hide();
    context_.main.at("walk_bt").bindButton(Event::press, "walkthrough_Func", [this] { walkthrough_Func(); });
    panel().at("close_bt").bindButton(Event::release, "walkpanelclose_btfun1", [this] { panel().hide(); });
    panel().at("opt.btnok").bindButton(Event::press, "btnok_btfun1", [this] { btnok_btfun1(); });
    panel().at("opt.btnearn").bindButton(Event::press, "btnearn_btfun1", [this] {
        panel().hide();
        earnPanel_.purchaseEarn();
    });
}

void WalkthroughOffer::walkthrough_Func() {
    context_.Updatefun();
    const Progress& progress = context_.progress;
    if (progress.Walkthrough[context_.lev] || progress.alllevelCompleted) return walkfuncomman();
    panel().show();
    // Exactly 25 coins are enough for frame 1; with 24 the panel shows frame 2.
    panel().at("opt").gotoAndStop(progress.coinPoint >= price ? 1 : 2);
}

void WalkthroughOffer::btnok_btfun1() {
    bool& bought = context_.progress.Walkthrough[context_.lev];
    // Checked again at the press itself, so a second press can neither charge twice nor take the
    // balance below zero.
    if (bought || context_.progress.coinPoint < price) return;
    panel().hide();
    bought = true;
    context_.settleAccount(-price);
    walkfuncomman();
}

void WalkthroughOffer::walkfuncomman() {
    // Level 1 is entry 0 and level 26 entry 25; at() throws for a level outside that range.
    context_.browser.open(context_.settings.walkthroughs.at(context_.lev - 1));
}

}  // namespace shell
