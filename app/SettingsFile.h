// Reads the shell's settings from TOML.
#pragma once

#include "platform/os/Files.h"
#include "shell/Settings.h"

namespace app {

/// Lays the settings in the text over those given. An address without a scheme is a file, counted from the folder of
/// `file`. A fault is thrown as "FILE:LINE:COLUMN: reason".
shell::Settings parseSettings(std::string_view text, const platform::Path& file, shell::Settings settings = {});
shell::Settings readSettings(const platform::Path& file, shell::Settings settings = {});

}  // namespace app
