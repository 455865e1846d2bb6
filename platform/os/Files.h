// Whole files in and out. Failures are thrown, with the file's name in the message.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/Module.h"

namespace platform {

using Path = std::filesystem::path;

Bytes readBytes(const Path& file);
std::string readText(const Path& file);

enum class Durability {
    cached,  ///< for what can be made again
    synced,  ///< survives a power cut
};

/// Writes beside the file and renames, so that a reader finds the old contents or the new and never a mixture.
void replaceFile(const Path& file, std::string_view contents, Durability durability = Durability::cached);
void replaceFile(const Path& file, std::span<const std::uint8_t> contents);

/// The folder of the running program's baked data: beside it in a build, under share/ when installed.
Path findDataFolder();

/// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace platform
