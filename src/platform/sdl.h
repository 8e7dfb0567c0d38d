#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/handle.h"

namespace kestrune {

/// Names what failed, and SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Keeps a part of SDL running, if it could be started.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem() {
        if (running_) SDL_QuitSubSystem(flags_);
    }

    bool running() const { return running_; }

private:
    Uint32 flags_;
    bool running_;
};

}  // namespace kestrune
