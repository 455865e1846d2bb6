/*
 * Keeps a record and a copy of it, and chooses between them by the caller's check. When the record
 * fails the check, read renames it, restores the copy in its place and returns that text. write
 * replaces the record and then the copy.
 */
#include "platform/os/FileStorage.h"

#include <cstdlib>

namespace platform {
namespace {

std::optional<std::string> readIfSound(const Path& file, const Storage::Check& isSound) {
    try {
        std::string text = readText(file);
        if (isSound(text)) return text;
    } catch (const std::system_error&) {
        // A file that cannot be read is as good as damaged.
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FileStorage::read(const Check& isSound) {
    std::error_code ignored;
    // No file means a new player, or one who removed it to start again: the copy is not brought back.
    if (!std::filesystem::is_regular_file(file_, ignored)) return std::nullopt;
    if (auto text = readIfSound(file_, isSound)) return text;

    // Set before the rename is tried. If that fails, the flag stays up and write tries again,
    // throwing before it can replace the damaged file.
    damagedFileInTheWay_ = true;
    auto lastGood = readIfSound(copy(), isSound);
    try {
        setAside();
        if (lastGood) replaceFile(file_, *lastGood, Durability::synced);
    } catch (const std::system_error& error) {
        log_.problem(std::string("cannot replace the damaged record: ") + error.what());
    }
    return lastGood;
}

void FileStorage::write(const std::string& text) {
    if (damagedFileInTheWay_) setAside();
    if (std::filesystem::exists(file_) && !std::filesystem::is_regular_file(file_)) {
        throw std::runtime_error(file_.string() + " is not a plain file");
    }
    replaceFile(file_, text, Durability::synced);
    // The copy comes last: if the first replacement throws, the copy still holds the earlier text.
    replaceFile(copy(), text);
}

void FileStorage::setAside() {
    Path aside = file_.string() + ".damaged";
    // Finds a free name, so earlier damaged files survive: .damaged, then .damaged-2, .damaged-3.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = file_.string() + ".damaged-" + std::to_string(n);
    std::filesystem::rename(file_, aside);
    damagedFileInTheWay_ = false;
    log_.problem("the record is damaged; it is kept as " + aside.string());
}

Path FileStorage::usualPlace(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const Path folder =
        data != nullptr && *data == '/' ? Path(data) : Path(home != nullptr ? home : ".") / ".local/share";
    return folder / "tyxquenmoor" / (name + ".json");
}

}  // namespace platform
