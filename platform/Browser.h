// Opens addresses outside the game. Only web pages, local pages and mail are ever handed on.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// False if the address is refused or cannot be opened.
    bool open(const std::string& address) { return isAllowed(address) && launch(address); }
    virtual bool canComposeMail() = 0;

    static bool isAllowed(std::string_view address);

private:
    virtual bool launch(const std::string& address) = 0;
};

/// Percent-encodes all but letters, digits, "-._~" and the characters of `kept`.
std::string escapeForAddress(std::string_view text, std::string_view kept = "");

}  // namespace platform
