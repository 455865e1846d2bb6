/*
 * Draws the prize when the wheel is started but pays when its animation ends. spinOpen fills
 * randArr1_, frame 17 of num calls endspin, which empties it and pays, and frame 24 of lockk gives
 * the close button back. A non-empty randArr1_ thus marks a spin under way.
 */
#include "shell/PrizeWheel.h"

#include <numeric>

namespace shell {
namespace {

constexpr std::array<Coins, 8> prizes{25, 35, 50, 75, 90, 100, 115, 130};
constexpr int firstPrizeFrame = 39;
constexpr platform::Time windUp{500};

}  // namespace

std::vector<int> generateRandom(int low, int high, platform::Random& random) {
    std::vector<int> left(high - low + 1);
    std::iota(left.begin(), left.end(), low);
    std::vector<int> drawn;
    while (!left.empty()) {
        // With 8 numbers left, a random 0.5 gives 3.5, which rounds to index 4. Index 0 takes only
        // products below 0.5, half the width of an inner index.
        const auto chosen = left.begin() + std::lround(random.next() * static_cast<double>(left.size() - 1));
        drawn.push_back(*chosen);
        left.erase(chosen);
    }
    return drawn;
}

void PrizeWheel::doGiftBoxAction() {
    panel().show();
    if (!randArr1_.empty()) return;  // a spin that a change of screen hid is still going
    for (const char* part : {"lockk", "num", "spinbt", "g4E"}) panel().at(part).gotoAndStop(1);
    Clip& num = panel().at("num");
    num.onFrame(2, [this] { playSound("coinbt"); });
    for (const int frame : {17, 38}) num.onFrame(frame, [this] { endspin(); });
    Clip& lockk = panel().at("lockk");
    lockk.onFrame(8, [this] { playSound("coinbt1"); });
    lockk.onFrame(24, [this] { spincloseadd(); });
    spincloseadd();
    panel().at("spinbt").bindButton(Event::press, "spinOpen", [this] { spinOpen(); });
}

void PrizeWheel::spinOpen() {
    Clip& spinbt = panel().at("spinbt");
    spinbt.gotoAndPlay(2);
    randArr1_ = generateRandom(1, prizes.size(), context_.random);
    // During a spin the panel cannot be closed by its button, nor can a second spin be started.
    panel().at("close_bt").unbind(Event::press, "spinclose_btfun1");
    spinbt.unbind(Event::press, "spinOpen");
    spinbt.setHandCursor(false);
    panel().after(windUp, [this] { panel().at("num").gotoAndPlay(2); });
}

void PrizeWheel::endspin() {
    // The first number drawn picks the prize: 3 gives index 2, frame 41 and 50 coins. The list
    // must not be empty here.
    const int prize = std::exchange(randArr1_, {}).front() - 1;
    panel().at("num").gotoAndStop(firstPrizeFrame + prize);
    panel().at("lockk").gotoAndPlay(2);
    panel().at("g4E").gotoAndStop(2);
    context_.progress.giftDay = context_.today;
    context_.settleAccount(prizes.at(prize));
    onPaid_();
}

void PrizeWheel::spincloseadd() {
    panel().at("close_bt").bindButton(Event::press, "spinclose_btfun1", [this] { hide(); });
}

void PrizeWheel::playSound(const std::string& name) {
    context_.audio.play(context_.main, name, {.volume = 2});
}

}  // namespace shell
