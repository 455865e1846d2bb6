#include "platform/Browser.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

bool Browser::isAllowed(std::string_view address) {
    constexpr std::array schemes{"http://", "https://", "file://", "mailto:"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

std::string escapeForAddress(std::string_view text, std::string_view kept) {
    constexpr std::string_view unreserved = "-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not accept and which would give a
        // negative index into the digits below.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || unreserved.find(c) != std::string_view::npos ||
            kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // A space, byte 32, gives 32 / 16 = 2 and 32 % 16 = 0, hence "%20".
            escaped += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return escaped;
}

}  // namespace platform
