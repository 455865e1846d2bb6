/*
 * Writes the coin balance to the screen and stores progress after it changes.
 */
#include "shell/Context.h"

namespace shell {

void Context::showBalance() const {
    for (Clip* field : main.findAll("totalcoins")) field->setText(std::to_string(progress.coinPoint));
}

void Context::Updatefun() {
    showBalance();
    progress.storeobject();
}

void Context::settleAccount(Coins change) {
    const auto batch = progress.together();
    // The balance changes before Updatefun, which shows and stores whatever it then holds.
    progress.coinPoint += change;
    Updatefun();
    progress.storeobject1();
}

}  // namespace shell
