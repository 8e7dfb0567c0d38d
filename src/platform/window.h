#pragma once

#include <chrono>
#include <deque>
#include <iosfwd>

#include "engine/device.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "platform/painter.h"
#include "platform/sdl.h"

namespace kestrune {

/// The game's window: it shows frames, turns the player's input into touches and keys, and is the Device.
class Window : public Device {
public:
    /// Throws if there is no display.
    Window(const Assets& assets, Fonts& fonts, std::ostream& console);

    /// Hands input to the engine as it arrives, sleeping in between, until `deadline`.
    void deliverInput(Engine& engine, std::chrono::steady_clock::time_point deadline);
    void present(const Engine& engine);
    /// Shows the alert that has waited longest, if there is one, and blocks until it is closed. True if so.
    bool runAlert();

    bool closed() const { return closed_; }
    /// Minimised, or in the background of a phone.
    bool suspended() const { return suspended_; }

    std::string platformName() const override { return SDL_GetPlatform(); }
    void showAlert(Alert alert) override { alerts_.push_back(std::move(alert)); }
    void openUrl(const std::string& url) override;
    void hideStatusBar() override;
    void quit() override { closed_ = true; }

private:
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowEvent(Uint8 event, Engine& engine);
    void setSuspended(bool suspended, Engine& engine);
    Vec2 toContent(int x, int y) const;

    std::ostream& console_;
    SdlSystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Painter painter_;
    DrawList drawList_;
    std::deque<Alert> alerts_;
    bool closed_ = false;
    bool suspended_ = false;
};

}  // namespace kestrune
