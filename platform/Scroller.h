// A horizontal touch scroller that comes to rest on whole pages. Its content's x runs from 0 downwards.
// Whoever owns it passes the touches on.
#pragma once

#include "platform/Clip.h"

namespace platform {

class Scroller {
public:
    struct Settings {
        float pageWidth = 0;
        int pages = 1;
        float holdArea = 0;  ///< the content stays put until the finger has gone this far
        Motion motion;
    };

    explicit Scroller(Settings settings) : settings_(settings) {}

    /// Catches the content where it is.
    void begin(Clip& content, Point finger);
    /// Beyond either end the content follows at half the finger's travel.
    void follow(Clip& content, Point finger);
    /// Lets go, and returns the page on which the content will rest, counted from 0.
    int fling(Clip& content);

private:
    struct Sample {
        Time time;
        float x;
    };

    float velocity(Time now) const;

    Settings settings_;
    float contentStart_ = 0;
    float fingerStart_ = 0;
    bool following_ = false;
    std::vector<Sample> recent_;
};

}  // namespace platform
