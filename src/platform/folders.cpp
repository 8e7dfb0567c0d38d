#include "platform/folders.h"

#include "platform/sdl.h"

namespace kestrune {
namespace {

/// Takes over a path that SDL has allocated. Where SDL knows none, the working folder serves.
std::filesystem::path adopt(char* path) {
    const Handle<char, SDL_free> owned(path);
    return owned ? owned.get() : ".";
}

}  // namespace

std::filesystem::path assetFolder() {
    const std::filesystem::path program = adopt(SDL_GetBasePath());
    const std::filesystem::path installed = (program / KESTRUNE_INSTALLED_ASSETS).lexically_normal();
    std::error_code ignored;
    return is_directory(installed, ignored) ? installed : program / "assets";
}

std::filesystem::path preferenceFolder() {
    return adopt(SDL_GetPrefPath("", "Kestrune"));
}

}  // namespace kestrune
