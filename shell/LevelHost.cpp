/*
 * Loads the chosen level into a holder clip and then polls the label of its root once per frame;
 * the label gover counts as a finish. levelRoot_ is null until the load completes and again after
 * leaveFor, and the polling does nothing meanwhile. A finish first leaves for the level screen and
 * then settles the reward, which is paid at most once per level.
 */
#include "shell/LevelHost.h"

#include <algorithm>

namespace shell {
namespace {

constexpr Coins completionReward = 20;
constexpr int badgeEnd = 72;

}  // namespace

void LevelHost::enter() {
    Clip& main = context_.main;
    main.at("mc2").hide();
    main.at("LoaderAnim").show();
    // The load belongs to the holder, so leaving the screen abandons it.
    Clip& mc = main.at("mc");
    const auto completeHandler = [this, &mc](std::unique_ptr<Clip> root) { levelRoot_ = &mc.attach(std::move(root)); };
    const auto errorHandler = [this](const std::string& reason) {
        context_.log.trace("In IO ErrorEvent Handler");
        context_.log.problem("cannot load the level: " + reason);
    };
    context_.loader.load(mc, platform::numbered("level", context_.lev), completeHandler, errorHandler);
    main.bind(Event::enterFrame, "checkLastFrame", [this] { checkLastFrame(); });
}

void LevelHost::leaveFor(std::string_view label) {
    // With the polling unbound and the root forgotten before the clip is removed, a finish is
    // handled once and no frame reads a level that is gone.
    context_.main.unbind(Event::enterFrame, "checkLastFrame");
    levelRoot_ = nullptr;
    context_.main.at("mc").removeAttached();
    context_.main.gotoAndStop(label);
}

void LevelHost::checkLastFrame() {
    if (levelRoot_ == nullptr) return;
    const std::string_view label = levelRoot_->currentLabel();
    context_.main.at("mc2").setVisible(label != "start");
    if (label == "gover") finishLevel();
}

void LevelHost::finishLevel() {
    Progress& progress = context_.progress;
    const auto firstLevel = progress.levelopen.begin() + 1;
    const bool allOpened = std::all_of(firstLevel, firstLevel + levelCount, std::identity());
    // This comes before the badge, because entering the level screen hides the badge's clip.
    leaveFor(screen::level);
    if (allOpened) {
        progress.alllevelCompleted = true;
        context_.settleAccount(0);
    } else {
        leveCompleteAction();
    }
}

void LevelHost::leveCompleteAction() {
    context_.log.trace("level is Completed");
    bool& paid = context_.progress.levelCompletedPoints[context_.lev];
    if (paid || context_.progress.alllevelCompleted) return;
    playBadge();
    context_.log.trace("levelscore--->" + std::to_string(context_.lev * 100));
    // The reference leads into the progress, so setting it before settleAccount stores it with the
    // 20 coins; a later finish of this level returns above.
    paid = true;
    context_.settleAccount(completionReward);
}

void LevelHost::playBadge() {
    Clip& badge = context_.main.at("levelCompletedPlay");
    for (const int frame : {6, 11}) badge.onFrame(frame, [&badge] { badge.show(); });
    badge.onFrame(badgeEnd, [this, &badge] {
        badge.stop();
        badge.hide();
        onBadgeShown_();
    });
    badge.show();
    badge.gotoAndPlay(2);
}

}  // namespace shell
