/*
 * Runs one question clip for the back key, whose frame and answer to yes both depend on whether
 * the game screen shows; no just moves it out of sight.
 */
#include "shell/BackKeyDialog.h"

#include "platform/Stage.h"

namespace shell {
namespace {

constexpr platform::Point onScreen{400, 260};
constexpr platform::Point away{400, 1200};

}  // namespace

BackKeyDialog::BackKeyDialog(Context& context, LevelHost& host)
    : context_(context), host_(host), dialog_(context.main.at("gamesClose_mc")) {
    context.main.stage().on(platform::AppEvent::backKey, [this] { handleKeys(); });
    dialog_.at("yes_btn").bindButton(Event::release, "yesFunclose1", [this] { yesFunclose1(); });
    dialog_.at("no_btn").bindButton(Event::release, "noFunclose1", [this] { moveAway(); });
    moveAway();
}

void BackKeyDialog::moveAway() {
    dialog_.setPosition(away);
    dialog_.hide();
}

void BackKeyDialog::handleKeys() {
    dialog_.gotoAndStop(context_.shows(screen::game) ? 2 : 1);
    dialog_.setPosition(onScreen);
    dialog_.show();
}

void BackKeyDialog::yesFunclose1() {
    if (context_.shows(screen::game)) {
        // Nothing here hides the dialog, because the entry of the level screen that leaveFor
        // brings about calls moveAway.
        host_.leaveFor(screen::level);
    } else {
        context_.main.stage().exit();
    }
}

}  // namespace shell
