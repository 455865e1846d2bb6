/*
 * Binds the game screen's menu afresh on each entry: the ways out go through LevelHost, so that
 * the loaded level is taken down before the screen changes.
 */
#include "shell/GameMenu.h"

namespace shell {

void GameMenu::enter() {
    Clip& menu = context_.main.at("optionPanel");
    Clip& muteSwitch = menu.at("mute_mc");
    // The frame is taken from the music's own state, on entry and after each switch, so the mute
    // choice carries over from one level to the next.
    const auto showMute = [this, &muteSwitch] { muteSwitch.gotoAndStop(music_.isMuted() ? 2 : 1); };
    menu.hide();
    showMute();

    context_.main.at("Menu_bt").bindButton(Event::press, "Menu_btfun", [&menu] { menu.show(); });
    muteSwitch.bindButton(Event::release, "mutefun2", [this, showMute] {
        music_.setMuted(!music_.isMuted());
        showMute();
    });
    menu.at("levelSelect").bindButton(Event::release, "levelSelectfun", [this] { host_.leaveFor(screen::level); });
    menu.at("menubt").bindButton(Event::release, "menubtfun", [this] { host_.leaveFor(screen::mainpage); });
    menu.at("closebt").bindButton(Event::release, "closebtfun", [&menu] { menu.hide(); });
    menu.at("earn_bt").bindButton(Event::press, "earn_btfun", [this, &menu] {
        menu.hide();
        earnPanel_.purchaseEarn();
    });
}

}  // namespace shell
