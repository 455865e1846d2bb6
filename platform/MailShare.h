// The social service of a desktop: no Facebook, and the generic share is a new message in the mail composer.
#pragma once

#include "platform/Browser.h"
#include "platform/Services.h"

namespace platform {

class MailShare : public Social {
public:
    explicit MailShare(Browser& browser) : browser_(browser) {}

    Facebook* facebook() override { return nullptr; }
    bool isGenericShareAvailable() override { return browser_.canComposeMail(); }

    bool share(const Message& message, OnReply onReply) override {
        const bool opened = browser_.open("mailto:?subject=" + escapeForAddress(message.text) +
                                          "&body=" + escapeForAddress(message.text + "\r\n" + message.link));
        if (opened) onReply(Reply::finished);
        return opened;
    }

private:
    Browser& browser_;
};

}  // namespace platform
