// The identifiers and addresses that whoever publishes the game supplies; see assets/settings.toml.
#pragma once

#include <array>
#include <string>

namespace shell {

constexpr int levelCount = 26;

struct Settings {
    std::string BANNER_ID;
    std::string REWARDED_ID;
    std::string ONESIGNAL_APP_ID;
    std::string GCM_PROJECT_NUMBER;
    std::string FACEBOOK_APP_ID;
    std::string _urlStr;     ///< the game's store page
    std::string _image_url;  ///< the picture of a Facebook share
    std::string moreGames;   ///< the maker's store page
    std::array<std::string, levelCount> walkthroughs;
};

}  // namespace shell
