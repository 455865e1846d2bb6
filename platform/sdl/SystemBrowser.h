// Hands addresses to the programs that the user has chosen for them.
#pragma once

#include "platform/Browser.h"
#include "platform/Log.h"

namespace platform {

class SystemBrowser : public Browser {
public:
    explicit SystemBrowser(const Log& log) : log_(log) {}

    bool canComposeMail() override;

private:
    bool launch(const std::string& address) override;

    const Log& log_;
};

}  // namespace platform
