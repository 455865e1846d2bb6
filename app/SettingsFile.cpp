/*
 * Turns TOML text into shell settings, laid over a set that the caller passes in. `parseSettings`
 * parses the whole text first, then sends each top-level entry through a Reader, which picks the
 * member to fill by the key and checks the value. A key that is absent leaves its setting as it
 * was given. The first fault throws, and because the settings are passed by value, the caller's
 * own copy is then unchanged.
 */
#include "app/SettingsFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <map>

#include "platform/Browser.h"

namespace app {
namespace {

using shell::Settings;

// Holds references to the path and to the settings being filled, so it must not outlive the call
// that made it.
class Reader {
public:
    Reader(const platform::Path& file, Settings& settings) : file_(file), settings_(settings) {}

    // It never returns, which lets the checks below go straight on to use the value that they have
    // tested.
    [[noreturn]] void fail(const toml::source_region& where, std::string_view reason) const {
        throw std::runtime_error(
            fmt::format("{}:{}:{}: {}", file_.string(), where.begin.line, where.begin.column, reason));
    }

    void read(const toml::key& key, const toml::node& value) const {
        // Pointers to members tie each key to its field, so a new plain setting needs just a row
        // in the right table: this one takes the text as it stands, the next passes it through
        // `addressOf`.
        static const std::map<std::string_view, std::string Settings::*> identifiers{
            {"BANNER_ID", &Settings::BANNER_ID},
            {"REWARDED_ID", &Settings::REWARDED_ID},
            {"ONESIGNAL_APP_ID", &Settings::ONESIGNAL_APP_ID},
            {"GCM_PROJECT_NUMBER", &Settings::GCM_PROJECT_NUMBER},
            {"FACEBOOK_APP_ID", &Settings::FACEBOOK_APP_ID}};
        static const std::map<std::string_view, std::string Settings::*> addresses{
            {"STORE_PAGE", &Settings::_urlStr},
            {"SHARE_PICTURE", &Settings::_image_url},
            {"MORE_GAMES", &Settings::moreGames}};
        if (identifiers.contains(key)) {
            settings_.*identifiers.at(key) = textOf(value);
        } else if (addresses.contains(key)) {
            settings_.*addresses.at(key) = addressOf(value);
        } else if (key == "walkthroughs" && value.is_table()) {
            // A `walkthroughs` that is not a table does not get here; it ends in the error for an
            // unknown setting.
            for (const auto& [level, address] : *value.as_table()) readWalkthrough(level, address);
        } else {
            fail(key.source(), fmt::format("there is no setting '{}'", key.str()));
        }
    }

private:
    void readWalkthrough(const toml::key& level, const toml::node& address) const {
        for (int n = 1; n <= shell::levelCount; ++n) {
            // The key is compared as text, so "7" fills index 6, while "07" matches no level and
            // is refused.
            if (level != std::to_string(n)) continue;
            settings_.walkthroughs[n - 1] = addressOf(address);
            return;
        }
        fail(level.source(), fmt::format("there is no level '{}'", level.str()));
    }

    std::string textOf(const toml::node& value) const {
        if (!value.is_string()) fail(value.source(), "a text in quotes is needed here");
        return value.as_string()->get();
    }

    std::string addressOf(const toml::node& value) const {
        std::string address = textOf(value);
        if (address.find(':') == std::string::npos) {
            const platform::Path page = std::filesystem::absolute(file_).parent_path() / address;
            address = "file://" + platform::escapeForAddress(page.lexically_normal().string(), "/");
        }
        // The check comes last, so it covers the addresses built here as well as those written out
        // in full.
        if (!platform::Browser::isAllowed(address))
            fail(value.source(), "an address must be http, https, file or mailto");
        return address;
    }

    const platform::Path& file_;
    Settings& settings_;
};

}  // namespace

Settings parseSettings(std::string_view text, const platform::Path& file, Settings settings) {
    const Reader reader(file, settings);
    try {
        for (const auto& [key, value] : toml::parse(text)) reader.read(key, value);
    } catch (const toml::parse_error& error) {
        // Syntax errors get the same form as the Reader's own faults, which are not parse errors
        // and so pass this handler by.
        reader.fail(error.source(), error.description());
    }
    return settings;
}

Settings readSettings(const platform::Path& file, Settings settings) {
    return parseSettings(platform::readText(file), file, std::move(settings));
}

}  // namespace app
