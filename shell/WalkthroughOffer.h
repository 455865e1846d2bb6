// Sells the current level's walkthrough, once, and opens it in the browser. Main owns it.
#pragma once

#include "shell/EarnPanel.h"

namespace shell {

class WalkthroughOffer {
public:
    WalkthroughOffer(Context& context, EarnPanel& earnPanel) : context_(context), earnPanel_(earnPanel) {}

    /// The offer's share of the game screen's entry.
    void enter();

private:
    Clip& panel() const { return context_.main.at("walkpanel"); }
    void walkthrough_Func();
    void btnok_btfun1();
    void walkfuncomman();

    Context& context_;
    EarnPanel& earnPanel_;
};

}  // namespace shell
