// The shell's side of the advertising, push and social services, and the two daily rewards that depend on them.
// Main owns it.
#pragma once

#include "shell/Context.h"
#include "shell/Music.h"

namespace shell {

class Offers {
public:
    /// Sets up whichever services the platform has.
    Offers(Context& context, Music& music, Action onVideoOrFacebookPaid);

    bool hasVideo() const { return context_.services.advertising != nullptr; }
    bool hasFacebook() const { return facebook_ != nullptr; }

    void showRewardedVideoAd();
    /// Shares on Facebook, or only logs in if the player is not.
    void sharecomplete(const std::string& message);
    /// Logs in to Facebook if the player is not.
    void postFun();
    /// The device's own share. False where there is none.
    bool sharemessage();

private:
    void setUpAdvertising(platform::Advertising& advertising);
    void onAdvertising(platform::Advertising::Event event);
    void FBShareSuccess();
    void payOnceToday(DailyOffer& offer);

    Context& context_;
    Music& music_;
    Action onVideoOrFacebookPaid_;
    platform::Social::Facebook* facebook_ = nullptr;
    std::optional<platform::Bitmap> sharePicture_;
};

}  // namespace shell
