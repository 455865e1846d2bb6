/*
 * Lets a finger drag the strip or tap a level on it, and tells the two apart by scv_ and
 * mouseOver_. A touch starts in onTouchDown, is followed on the stage root, and ends in onTouchUp,
 * which flings the strip to a page, or in continuefun, which enters the level. A closed level is
 * bought first, or the shortage is passed to onShortOfCoins_.
 */
#include "shell/LevelStrip.h"

#include "platform/Stage.h"

namespace shell {
namespace {

using platform::Time;
using platform::Touch;

/// The price of opening each level, by its number.
constexpr std::array<Coins, levelCount + 1> checkCoinsOpen{0,   0,   250, 300, 400, 425, 450, 550, 500,
                                                           450, 425, 550, 530, 560, 570, 450, 400, 450,
                                                           500, 450, 400, 450, 400, 450, 570, 450, 400};
constexpr float pageWidth = 700;
constexpr int pages = 6;
constexpr int closedFrame = 1;
constexpr int openedFrame = 2;

}  // namespace

LevelStrip::LevelStrip(Context& context, Action onShortOfCoins)
    : context_(context),
      onShortOfCoins_(std::move(onShortOfCoins)),
      scroller_(
          {.pageWidth = pageWidth, .pages = pages, .holdArea = 10, .motion = {Time{800}, platform::exponentialOut}}) {}

void LevelStrip::enter() {
    Clip& main = context_.main;
    // The remembered place outlives a visit to another screen, so the player comes back to the
    // part of the strip last touched.
    if (moveX_) {
        strip().setPosition({*moveX_, strip().position().y});
        scroller_.fling(strip());  // it may have been caught between two pages
    }
    strip().bind(Event::press, "onTouchDown", [this](const Touch& touch) { onTouchDown(touch.at); });
    main.at("prevlevel").hide();
    main.at("prevlevel").bindButton(Event::press, "prevFun", [this] { turnPage(-1); });
    main.at("nextlevel").bindButton(Event::press, "nextlevelFun", [this] { turnPage(+1); });
    scv_ = false;
    strip().after(Time{}, [this] { readdfun(); });
    // This relies on readdfun having moved opened buttons off the closed frame; otherwise they
    // would be given a price as well.
    strip().after(Time{}, [this] { delayslow1(); });
}

void LevelStrip::readdfun() {
    for (int level = 1; level <= levelCount; ++level) {
        if (context_.progress.levelopen[level]) button(level).gotoAndStop(openedFrame);
        button(level).bindButton(Event::release, "continuefun", [this, level] { continuefun(level); });
    }
    context_.Updatefun();
}

void LevelStrip::delayslow1() {
    for (int level = 1; level <= levelCount; ++level) {
        if (button(level).currentFrame() != closedFrame) continue;
        button(level).at("txt_mc.txt").setText(std::to_string(checkCoinsOpen[level]));
    }
}

void LevelStrip::onTouchDown(platform::Point finger) {
    moveX_ = strip().position().x;
    mouseOver_ = true;
    scroller_.begin(strip(), finger);
    // Both are heard on the whole stage, so that the strip stays with a finger that strays from it.
    Clip& everywhere = context_.main.stage().root();
    everywhere.bind(Event::release, "onTouchUp", [this] { onTouchUp(); });
    everywhere.bind(Event::move, "onTouchMove", [this](const Touch& touch) {
        scv_ = true;
        scroller_.follow(strip(), touch.at);
    });
}

void LevelStrip::onTouchUp() {
    endGesture();
    moveX_ = strip().position().x;
    const int page = scroller_.fling(strip());
    // The page buttons change here only after a drag. Clearing scv_ lets the next touch count as a
    // tap again.
    if (std::exchange(scv_, false)) showPageButtons(page);
}

void LevelStrip::endGesture() {
    mouseOver_ = false;
    Clip& everywhere = context_.main.stage().root();
    everywhere.unbind(Event::release, "onTouchUp");
    everywhere.unbind(Event::move, "onTouchMove");
}

void LevelStrip::turnPage(int direction) {
    const platform::Point from = strip().position();
    const int page = static_cast<int>(-from.x / pageWidth) + direction;
    // At x = -1400 the strip is on page 2, and a step of +1 moves it to -2100. At -1050 the
    // remainder is not zero, so a press during a slide is ignored, as is one that would go past
    // page 0 or 5.
    if (std::fmod(from.x, pageWidth) != 0 || page < 0 || page >= pages) return;
    strip().tweenTo({-pageWidth * static_cast<float>(page), from.y});
    showPageButtons(page);
}

void LevelStrip::showPageButtons(int page) {
    context_.main.at("prevlevel").setVisible(page > 0);
    context_.main.at("nextlevel").setVisible(page < pages - 1);
}

void LevelStrip::continuefun(int level) {
    // A finger that came down elsewhere, on a panel that has since closed, has not chosen the button beneath it.
    if (scv_ || !mouseOver_) return;
    // The purchase in earnBalance takes the level from here, so this has to come first.
    context_.lev = level;
    if (button(level).currentFrame() == closedFrame) {
        // A balance equal to the price is enough: 250 coins open level 2 and leave 0. On a
        // shortage the gesture stays bound, and onTouchUp still ends it.
        if (context_.progress.coinPoint < checkCoinsOpen[level]) return onShortOfCoins_();
        earnBalance();
    }
    // The handlers on the stage root would otherwise go on hearing touches after the strip's
    // screen has been left.
    endGesture();
    context_.main.gotoAndStop(screen::game);
}

void LevelStrip::earnBalance() {
    context_.log.trace("level Opened");
    context_.progress.mycoinvar = 1;
    context_.progress.levelopen[context_.lev] = true;
    context_.settleAccount(-checkCoinsOpen[context_.lev]);
}

}  // namespace shell
