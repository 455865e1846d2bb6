/*
 * Reads files whole and replaces them through a draft, reporting failures as exceptions.
 * replaceFile writes the draft beside the target and renames it over, so a reader finds the old
 * contents or the new, not a half-written file. The remaining code locates the data folder and
 * manages a temporary one.
 */
#include "platform/os/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the reason from errno, so it must be called before another call can change that.
[[noreturn]] void fail(const Path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

File open(const Path& file, const char* mode) {
    File opened(std::fopen(file.c_str(), mode), std::fclose);
    if (!opened) fail(file);
    return opened;
}

template <class Buffer>
Buffer readAll(const Path& file) {
    const File in = open(file, "rbe");
    Buffer contents(std::filesystem::file_size(file), 0);
    // The contents count as one item, so fread returns 1 only if they arrived whole. An empty file
    // would give 0 and is left out.
    if (!contents.empty() && std::fread(contents.data(), contents.size(), 1, in.get()) != 1) fail(file);
    return contents;
}

void write(const Path& file, std::string_view contents, Durability durability) {
    const File out = open(file, "wbe");
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, out.get()) == 1;
    // fflush hands the buffered bytes to the system, which must come before fsync; it also brings
    // out write errors while the old file is still in place.
    if (!written || std::fflush(out.get()) != 0) fail(file);
    if (durability == Durability::synced && ::fsync(::fileno(out.get())) != 0) fail(file);
}

}  // namespace

Bytes readBytes(const Path& file) {
    return readAll<Bytes>(file);
}

std::string readText(const Path& file) {
    return readAll<std::string>(file);
}

void replaceFile(const Path& file, std::string_view contents, Durability durability) {
    // A bare file name has an empty parent path; made absolute, it yields the current folder.
    const Path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    // The thread id keeps two threads that replace the same file from sharing a draft.
    const Path draft = file.string() + ".new-" + std::to_string(::gettid());
    try {
        write(draft, contents, durability);
        std::filesystem::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    // The rename is a change to the folder, so that is synced too. The temporary handle stays open
    // until the statement ends.
    if (durability == Durability::synced) ::fsync(::fileno(open(folder, "re").get()));
}

void replaceFile(const Path& file, std::span<const std::uint8_t> contents) {
    replaceFile(file, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

Path findDataFolder() {
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Path beside = programs / "data";
    // Without data/shell beside the program, a program in /usr/bin looks under /usr/share.
    return std::filesystem::exists(beside / "shell") ? beside : programs.parent_path() / "share" / "tyxquenmoor";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tyxquenmoor-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail(pattern);
    // mkdtemp has by now put the real name in place of the X's.
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
