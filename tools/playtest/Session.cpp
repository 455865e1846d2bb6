/*
 * Runs the game for the tools: holds its modules, record, log and clock, and replaces the running
 * game at each start. Time passes only through calls such as frames and settle, which move the
 * stage on. The record is a JSON file, which store and stored read afresh at each call.
 */
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

#include "app/SettingsFile.h"
#include "platform/os/DiskFolder.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

Json recordIn(const Path& file) {
    return std::filesystem::exists(file) ? Json::parse(platform::readText(file)) : Json::object();
}

}  // namespace

// An entry set by replace is found before the disk is tried, and a null one throws until it is
// replaced or forgotten.
std::shared_ptr<const platform::Module> Modules::readModule(const std::string& name) {
    if (!read_.contains(name)) read_[name] = platform::DiskFolder(folder_).readModule(name);
    if (!read_[name]) throw std::runtime_error(name + " has been taken away");
    return read_[name];
}

platform::Bitmap Modules::readPicture(const std::string& name) {
    return platform::DiskFolder(folder_).readPicture(name);
}

// Fields are initialised in the order the class declares them: scratch_ must stay before
// recordFile_, and that and log_ before file_.
Session::Session(const Path& recordFile)
    : modules(platform::findDataFolder()),
      recordFile_(recordFile.empty() ? scratch_.path() / "room1.json" : recordFile),
      log_([this](const std::string& problem) { problems.push_back(problem); },
           [this](const std::string& trace) { traces.push_back(trace); }),
      file_(recordFile_, log_),
      settings_(app::readSettings(platform::findDataFolder() / "settings.toml")) {
    services.social = &mail_;
}

void Session::start(int day) {
    traces.clear();
    game_.emplace(app::Machine{modules, log_, nullptr, rules},
                  app::ShellNeeds{settings_, day, storage != nullptr ? *storage : file_, browser, random, services});
    settle();
}

void Session::startAlone(int level) {
    traces.clear();
    game_.emplace(app::Machine{modules, log_, nullptr, rules}, level);
    settle();
}

app::Game& Session::game() {
    if (!game_) throw Failure("expected a running game, but none has been started");
    return *game_;
}

engine::RoomClip& Session::room() {
    if (engine::RoomClip* room = game().room()) return *room;
    throw Failure("expected a room, but no level is being played");
}

// Aims at an absolute time counted in ticks, so many short calls add up to no drift.
void Session::frames(int count) {
    stage().advanceTo(platform::frameTime * static_cast<double>(stage().tickCount() + count));
}

void Session::settle() {
    constexpr int patience = 30 * 30;
    // Running out of patience is not a failure; the stage may still be busy on return.
    for (int frame = 0; frame < patience && stage().isBusy() && !stage().hasExited(); ++frame) frames(1);
}

const platform::Bitmap& Session::picture(int scale) {
    // A change of scale destroys the old compositor, so do not keep a picture's reference across
    // calls.
    if (!compositor_ || compositor_->scale() != scale) compositor_.emplace(scale, log_);
    compositor_->update(stage());
    return compositor_->canvas();
}

std::string Session::stored(const std::string& key) const {
    const Json value = recordIn(recordFile_).value(key, Json());
    // A missing key and a null both read as unset.
    return value.is_null() ? "unset" : value.is_string() ? value.get<std::string>() : value.dump();
}

void Session::store(const std::string& key, const std::string& value) {
    // Ends the game before its record is changed; a script must start it again.
    stop();
    Json record = recordIn(recordFile_);
    // 3 becomes a number and true a boolean; a plain word is not JSON and is kept as a string.
    record[key] = value == "unset" ? Json() : Json::accept(value) ? Json::parse(value) : Json(value);
    platform::replaceFile(recordFile_, record.dump(2));
}

}  // namespace playtest
