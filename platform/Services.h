// The three outside services, as the shell sees them. A platform that lacks one hands in none.
// Their replies arrive on the game's thread, between events.
#pragma once

#include <functional>
#include <string>

#include "platform/Bitmap.h"

namespace platform {

class Advertising {
public:
    enum class Event {
        failedToReceive,
        bannerReceived,
        interstitialReceived,
        screenPresented,
        screenDismissed,
        leavingApplication,
        videoOpened,
        videoStarted,
        videoClosed,
        videoRewarded,
    };

    virtual ~Advertising() = default;
    virtual void initialise(const std::string& bannerUnit) = 0;
    virtual void setBannerUnit(const std::string& unit) = 0;
    virtual void refreshBanner() = 0;
    virtual void subscribe(std::function<void(Event)> listener) = 0;
    /// May throw.
    virtual void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) = 0;
};

class Push {
public:
    virtual ~Push() = default;
    virtual bool areNotificationsAvailable() = 0;
    virtual void initialise(const std::string& application, const std::string& sender, bool registerAtOnce) = 0;
};

class Social {
public:
    enum class Reply { finished, cancelled, failed };
    using OnReply = std::function<void(Reply)>;

    struct FacebookPost {
        std::string title;
        std::string message;
        std::string link;
        std::string pictureAddress;
    };

    struct Message {
        std::string text;
        std::string link;
        bool linkOnly = false;
        const Bitmap* picture = nullptr;
        Point sheetPosition;
    };

    class Facebook {
    public:
        virtual ~Facebook() = default;
        virtual void initialise(const std::string& application, const std::string& addressSuffix) = 0;
        virtual bool isLoggedIn() = 0;
        virtual void logIn(const std::string& permission) = 0;
        virtual void share(const FacebookPost& post, OnReply onReply) = 0;
    };

    virtual ~Social() = default;
    /// None where Facebook is not supported.
    virtual Facebook* facebook() = 0;
    virtual bool isGenericShareAvailable() = 0;
    /// False, with no reply to follow, if the device's share could not be opened after all.
    virtual bool share(const Message& message, OnReply onReply) = 0;
};

struct Services {
    Advertising* advertising = nullptr;
    Push* push = nullptr;
    Social* social = nullptr;
};

}  // namespace platform
