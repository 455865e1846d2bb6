/*
 * Wires the pieces together and turns the labelled frames of the document into screens. Each entry
 * starts with enterAnyScreen, which stops the document and all sound and puts the dialog and the
 * wheel out of sight; the level and game screens add the balance and the earn panel, then their
 * own pieces. Idle and active events silence and resume the shell from outside that path.
 */
#include "shell/Main.h"

#include "platform/Stage.h"

namespace shell {
namespace {

using platform::AppEvent;

constexpr platform::Time idleThreshold{40'000};
constexpr int splashEnd = 100;

}  // namespace

// Several callbacks name earnPanel_ before that member is constructed, so the constructors that
// receive them may store them but must not call them.
Main::Main(Clip& document, const Surroundings& surroundings)
    : context_(document, surroundings),
      music_(context_),
      host_(context_, [this] { earnPanel_.checkMyAllOffer(); }),
      dialog_(context_, host_),
      offers_(context_, music_, [this] { earnPanel_.checkMyAllOffer(); }),
      wheel_(context_, [this] { earnPanel_.checkMyAllOffer(); }),
      strip_(context_, [this] { earnPanel_.purchaseEarn(); }),
      earnPanel_(context_, wheel_, offers_,
                 [this] {
                     // The panel also closes on the game screen, which has no strip to refresh.
                     if (context_.shows(screen::level)) strip_.readdfun();
                 }),
      walkthrough_(context_, earnPanel_),
      menu_(context_, music_, host_, earnPanel_) {
    document.onFrame(screen::mainpage, [this] { enterMainpage(); });
    document.onFrame(screen::level, [this] { enterLevel(); });
    document.onFrame(screen::game, [this] { enterGame(); });
    context_.progress.checkshare(context_.today);
    startUp();
}

void Main::startUp() {
    platform::Stage& stage = context_.main.stage();
    stage.setIdleThreshold(idleThreshold);
    for (const AppEvent event : {AppEvent::idle, AppEvent::deactivate}) stage.on(event, [this] { userIdele(); });
    for (const AppEvent event : {AppEvent::present, AppEvent::activate}) stage.on(event, [this] { userActive(); });

    Clip& splash = context_.main.at("SplashAnimation");
    // The document is left running by gotoAndPlay, and the stop in enterAnyScreen is what holds it
    // on a screen.
    splash.onFrame(splashEnd, [this] { context_.main.gotoAndPlay(2); });
    splash.play();
}

void Main::enterAnyScreen() {
    context_.main.stop();
    context_.audio.stopAll();
    dialog_.moveAway();
    wheel_.hide();
}

void Main::enterMainpage() {
    enterAnyScreen();
    Clip& main = context_.main;
    main.at("play_btnm").bindButton(Event::release, "play_btnfunm", [&main] { main.gotoAndStop(screen::level); });
    main.at("more_btn").bindButton(Event::click, "more_btnfun", [this] {
        context_.browser.open(context_.settings.moreGames);
    });
}

void Main::enterScreenWithCoins() {
    enterAnyScreen();
    context_.showBalance();
    context_.main.at("levelCompletedPlay").hide();
    earnPanel_.enter();
}

void Main::enterLevel() {
    enterScreenWithCoins();
    strip_.enter();
    context_.main.at("earn_bt").bindButton(Event::press, "earn_btfun", [this] { earnPanel_.purchaseEarn(); });
}

void Main::enterGame() {
    enterScreenWithCoins();
    menu_.enter();
    // This has to follow the stopAll of enterAnyScreen, which would cut the loop off.
    music_.soundcontinueFun();
    walkthrough_.enter();
    host_.enter();
}

void Main::userIdele() {
    context_.audio.stopAll();
    // While this is set, Offers starts no rewarded video.
    context_.advar = true;
}

void Main::userActive() {
    music_.soundcontinueFun();
    context_.advar = false;
}

}  // namespace shell
