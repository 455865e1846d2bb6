// The module folder on disk.
#pragma once

#include "platform/ModuleLoader.h"
#include "platform/os/Files.h"

namespace platform {

// Joins each name to one folder and reads the file again on every call, keeping nothing in memory.
class DiskFolder : public ModuleFolder {
public:
    explicit DiskFolder(Path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<const Module> readModule(const std::string& name) override;
    Bitmap readPicture(const std::string& name) override;

private:
    Path folder_;
};

}  // namespace platform
