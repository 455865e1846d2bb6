// The shell: the code of the document clip, whose labelled frames are the screens. It puts the pieces together
// and says what entering each screen does. The document clip owns it.
#pragma once

#include "shell/BackKeyDialog.h"
#include "shell/GameMenu.h"
#include "shell/LevelStrip.h"
#include "shell/WalkthroughOffer.h"

namespace shell {

class Main : public platform::Behaviour {
public:
    Main(Clip& document, const Surroundings& surroundings);

private:
    void startUp();
    void enterAnyScreen();
    void enterMainpage();
    void enterLevel();
    void enterGame();
    void enterScreenWithCoins();
    void userIdele();
    void userActive();

    Context context_;
    Music music_;
    LevelHost host_;
    BackKeyDialog dialog_;
    Offers offers_;
    PrizeWheel wheel_;
    LevelStrip strip_;
    EarnPanel earnPanel_;
    WalkthroughOffer walkthrough_;
    GameMenu menu_;
};

}  // namespace shell
