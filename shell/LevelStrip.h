// The level screen's strip of buttons: scrolling, paging, prices, and opening a level for coins. Main owns it.
#pragma once

#include "platform/Scroller.h"
#include "shell/Context.h"

namespace shell {

class LevelStrip {
public:
    LevelStrip(Context& context, Action onShortOfCoins);

    /// The strip's share of the level screen's entry.
    void enter();
    /// Brings the balance and the buttons up to date.
    void readdfun();

private:
    Clip& strip() const { return context_.main.at("dragger.dragger"); }
    Clip& button(int level) const { return strip().at(platform::numbered("S", level)); }
    void delayslow1();
    void onTouchDown(platform::Point finger);
    void onTouchUp();
    void endGesture();
    void turnPage(int direction);
    void showPageButtons(int page);
    void continuefun(int level);
    void earnBalance();

    Context& context_;
    Action onShortOfCoins_;
    platform::Scroller scroller_;
    std::optional<float> moveX_;  ///< where the strip stood at the last touch
    bool mouseOver_ = false;      ///< a finger came down on the strip and has not lifted
    bool scv_ = false;            ///< the finger has moved since it came down, so its release opens nothing
};

}  // namespace shell
