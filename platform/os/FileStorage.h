// A record in a file, with its last good copy beside it. A damaged file is set aside, never overwritten.
#pragma once

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/os/Files.h"

namespace platform {

class FileStorage : public Storage {
public:
    FileStorage(Path file, const Log& log) : file_(std::move(file)), log_(log) {}

    std::optional<std::string> read(const Check& isSound) override;
    void write(const std::string& text) override;

    /// Where the record of that name lives in the user's data folder.
    static Path usualPlace(const std::string& name);

private:
    Path copy() const { return file_.string() + ".last-good"; }
    void setAside();

    Path file_;
    const Log& log_;
    bool damagedFileInTheWay_ = false;
};

}  // namespace platform
