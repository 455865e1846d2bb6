/*
 * Loads a named file whole from the folder and decodes it as a module or a picture.
 */
#include "platform/os/DiskFolder.h"

#include "platform/ModuleFormat.h"
#include "platform/render/Codecs.h"

namespace platform {

std::shared_ptr<const Module> DiskFolder::readModule(const std::string& name) {
    try {
        return std::make_shared<const Module>(platform::readModule(readBytes(folder_ / name)));
    } catch (const BadModule& fault) {
        // The decoder sees bytes alone, so the path is added here.
        throw BadModule((folder_ / name).string() + " is damaged: " + fault.what());
    }
}

Bitmap DiskFolder::readPicture(const std::string& name) {
    return decodePng(readBytes(folder_ / name));
}

}  // namespace platform
