#include "engine/input/system_services.h"

#include <SDL.h>

namespace sidestreet {

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "sidestreet");
    const std::string folder = path ? path : "";
    SDL_free(path);
    return folder;
}

// The library starts the desktop's opener apart from this process, and does not wait for it to show the address.
bool OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace sidestreet
