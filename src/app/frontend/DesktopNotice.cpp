/*
 * Shows a blocking SDL error box, starting video just for the call if it is not already running.
 */
#include "app/frontend/DesktopNotice.h"

#include <cstring>

#include <SDL.h>

bool DesktopNotice::show(const std::string& title, const std::string& text) {
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool display = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    const bool shown =
        display && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    // Stops only what this call started; a window already using video keeps it.
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}
