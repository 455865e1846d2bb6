// The panel of ways to earn coins: its tabs, its daily options and its two notices. Main owns it.
#pragma once

#include "shell/Offers.h"
#include "shell/PrizeWheel.h"

namespace shell {

class EarnPanel {
public:
    EarnPanel(Context& context, PrizeWheel& wheel, Offers& offers, Action onClosed);

    /// Sets up, and hides, the panel of a screen that has just been entered.
    void enter();
    void purchaseEarn();
    /// Shows on each option whether it has been used today.
    void checkMyAllOffer();

private:
    struct Option {
        int number;
        std::function<bool()> isUsedToday;
        Action run;
        bool supported;
    };

    Clip& panel() const { return context_.main.at("purchasepanel"); }
    Clip& clipOf(const Option& option) const;
    void purchase_fun(const Option& option);
    void selectTab(int tab);
    void showNotice(std::string_view name);

    Context& context_;
    Offers& offers_;
    Action onClosed_;
    std::vector<Option> options_;
};

}  // namespace shell
