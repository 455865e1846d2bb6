/*
 * Puts off both kinds of load through readLater, which queues the work on the owner clip with no
 * delay. The folder is thus read when that event runs, not during the call, and either onComplete
 * or onError hears of it.
 */
#include "platform/ModuleLoader.h"

namespace platform {
namespace {

/// Only a fault of the reading is a load error; one of the completion handler is not ours to swallow.
void readLater(Clip& owner, auto read, auto onComplete, ModuleLoader::OnError onError) {
    owner.after(Time{}, [read = std::move(read), onComplete = std::move(onComplete), onError = std::move(onError)] {
        // Declared outside the try so that onComplete can be called after it. The result type must
        // therefore be default constructible.
        decltype(read()) result;
        try {
            result = read();
        } catch (const std::exception& error) {
            onError(error.what());
            return;
        }
        onComplete(std::move(result));
    });
}

}  // namespace

void ModuleLoader::load(Clip& owner, std::string name, std::function<void(std::unique_ptr<Clip>)> onComplete,
                        OnError onError) {
    auto read = [this, &stage = owner.stage(), name = std::move(name)] {
        auto top = std::make_unique<Clip>(stage, folder_.readModule(name));
        // Linking is part of the read, so a name without code ends in onError and the new clip is
        // destroyed.
        linker_(name, *top);
        return top;
    };
    readLater(owner, std::move(read), std::move(onComplete), std::move(onError));
}

void ModuleLoader::loadPicture(Clip& owner, std::string name, std::function<void(Bitmap)> onComplete, OnError onError) {
    auto read = [this, name = std::move(name)] { return folder_.readPicture(name); };
    readLater(owner, std::move(read), std::move(onComplete), std::move(onError));
}

}  // namespace platform
