/*
 * Asks the desktop through xdg-mime whether mail links have a handler, and opens addresses through
 * SDL, logging its reason on failure.
 */
#include "platform/sdl/SystemBrowser.h"

#include <SDL.h>

#include "platform/os/Process.h"

namespace platform {

bool SystemBrowser::canComposeMail() {
    const ProgramResult handler = runProgram({"xdg-mime", "query", "default", "x-scheme-handler/mailto"});
    // A handler is named by its .desktop file.
    return handler.succeeded && handler.output.find(".desktop") != std::string::npos;
}

bool SystemBrowser::launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    log_.problem("cannot open " + address + ": " + SDL_GetError());
    return false;
}

}  // namespace platform
