// Loads modules and pictures from the application's module folder. A load reports back in a later event,
// and is abandoned with the clip that asked for it.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Clip.h"

namespace platform {

/// The module folder. Both readers throw for a file that is missing or damaged.
class ModuleFolder {
public:
    virtual ~ModuleFolder() = default;
    virtual std::shared_ptr<const Module> readModule(const std::string& name) = 0;
    virtual Bitmap readPicture(const std::string& name) = 0;
};

class ModuleLoader {
public:
    /// Gives the top clip of the named module its code. Throws if there is none for that name.
    using Linker = std::function<void(const std::string& name, Clip& top)>;
    using OnError = std::function<void(const std::string& reason)>;

    ModuleLoader(ModuleFolder& folder, Linker linker) : folder_(folder), linker_(std::move(linker)) {}

    void load(Clip& owner, std::string name, std::function<void(std::unique_ptr<Clip>)> onComplete, OnError onError);
    void loadPicture(Clip& owner, std::string name, std::function<void(Bitmap)> onComplete, OnError onError);

private:
    ModuleFolder& folder_;
    Linker linker_;
};

}  // namespace platform
