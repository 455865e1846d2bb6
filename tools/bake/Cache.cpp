#include "tools/bake/Cache.h"

#include <fmt/format.h>

#include "platform/ModuleFormat.h"

namespace bake {

using platform::Module;

platform::Picture Cache::picture(const std::string& fingerprint, const std::function<platform::Picture()>& make) const {
    return fetch(fingerprint, [&](Module& entry) { entry.pictures.push_back(make()); }).pictures.at(0);
}

platform::Sound Cache::sound(const std::string& fingerprint, const std::function<platform::Sound()>& make) const {
    return fetch(fingerprint, [&](Module& entry) { entry.sounds[""] = make(); }).sounds.at("");
}

// An entry is a module of one picture or sound, which gives it a checksum for free.
Module Cache::fetch(const std::string& fingerprint, const std::function<void(Module&)>& fill) const {
    const Path file = folder_ / fmt::format("{:016x}", std::hash<std::string>()(TYX_BAKE_VERSION + fingerprint));
    try {
        if (std::filesystem::exists(file)) return platform::readModule(platform::readBytes(file));
    } catch (const platform::BadModule&) {
        // Made again below.
    }
    Module entry{.symbols = {{}}};
    fill(entry);
    platform::replaceFile(file, platform::writeModule(entry));
    return entry;
}

}  // namespace bake
