// The wheel that may be spun once a day. Its clip outlasts the screens, so a spin always finishes and pays.
// Main owns it.
#pragma once

#include "shell/Context.h"

namespace shell {

/// The integers from `low` to `high` in random order. The ends of the list are drawn half as often as the rest.
std::vector<int> generateRandom(int low, int high, platform::Random& random);

class PrizeWheel {
public:
    PrizeWheel(Context& context, Action onPaid) : context_(context), onPaid_(std::move(onPaid)) {}

    bool isUsedToday() const { return context_.progress.giftDay == context_.today; }
    void doGiftBoxAction();
    void hide() { panel().hide(); }

private:
    Clip& panel() const { return context_.main.at("spinPanel"); }
    void spinOpen();
    void endspin();
    void spincloseadd();
    void playSound(const std::string& name);

    Context& context_;
    Action onPaid_;
    std::vector<int> randArr1_;  ///< the draw of the spin under way; empty when there is none
};

}  // namespace shell
