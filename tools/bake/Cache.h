// Finished pictures and sounds, kept by the fingerprint of all that went into them, so that only changes are baked.
#pragma once

#include <functional>

#include "platform/Module.h"
#include "tools/bake/Document.h"

namespace bake {

class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// Safe to call from several threads and processes at once.
    platform::Picture picture(const std::string& fingerprint, const std::function<platform::Picture()>& make) const;
    platform::Sound sound(const std::string& fingerprint, const std::function<platform::Sound()>& make) const;

private:
    platform::Module fetch(const std::string& fingerprint, const std::function<void(platform::Module&)>& fill) const;

    Path folder_;
};

}  // namespace bake
