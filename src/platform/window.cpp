/*
 * Owns the SDL window and links it to the engine. deliverInput() takes events until the deadline
 * and gives each to handle(), which turns it into a touch, a key or a change of the window's
 * state. Alerts are only queued when asked for; runAlert() shows one later and blocks. Minimising
 * and a phone's background both end in setSuspended(), while closing the window and quit() both
 * set closed_, which ends the input loop.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <ostream>
#include <string_view>

namespace kestrune {
namespace {

/// Left to itself on Linux, SDL settles for a driver that draws into nothing when it finds no display, and
/// Wayland's library complains if it is tried outside a login. SDL_VIDEODRIVER still overrides this choice.
SdlSystem startVideo() {
    if (std::string_view(SDL_GetPlatform()) == "Linux") {
        const bool loggedIn = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
        // SDL tries the drivers from left to right. It reads this hint while video starts, so the
        // hint has to be set before the SdlSystem is made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, loggedIn ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    // SDL would turn Ctrl-C into an event, which nobody reads while an alert is open. All is saved anyway.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SdlSystem(SDL_INIT_VIDEO);
}

SDL_Window* openWindow(const SdlSystem& video) {
    // Thrown before any other SDL call, so that the message still carries the reason video did not
    // start.
    if (!video.running()) throw SdlError("no display to open a window on");

    // SDL then reports the first finger as the mouse, so the two act as one touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Android's back button then arrives as the key SDLK_AC_BACK, which keyOf() knows, instead of
    // leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // SDL would otherwise ask an X11 desktop to switch off its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = SDL_CreateWindow(
        "Kestrune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kContentArea.size().x),
        static_cast<int>(kContentArea.size().y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) throw SdlError("cannot open a window");
    return window;
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_VOLUMEUP: return Key::VolumeUp;
        case SDLK_VOLUMEDOWN: return Key::VolumeDown;
        default: return Key::Other;
    }
}

}  // namespace

// Members are initialised in the order of their declaration: video, then the window, then the
// painter. They are destroyed in reverse, so the renderer goes before its window and the window
// before video. An icon that cannot be loaded is simply left out.
Window::Window(const Assets& assets, Fonts& fonts, std::ostream& console)
    : console_(console), video_(startVideo()), window_(openWindow(video_)), painter_(*window_, fonts) {
    if (const Surface icon{IMG_Load(assets.file("icon.png").c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    SDL_StopTextInput();
}

void Window::deliverInput(Engine& engine, std::chrono::steady_clock::time_point deadline) {
    while (!closed_) {
        // Rounded up, so that 0.4 ms left still waits 1 ms rather than returning early. Past the
        // deadline the wait is 0, which still takes events already in the queue; the loop returns
        // once there are none.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max(left, 0ms).count())) == 0) return;
        handle(event, engine);
    }
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as a finger.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            engine.touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         toContent(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Passed on whether or not a button is down, so a Moved may come without a Began
            // before it.
            engine.touch(TouchPhase::Moved, toContent(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL itself leaves the volume keys to the system, so the answer needs no passing on.
            if (event.key.repeat != 0) break;
            // Repeats of a held key were dropped above, so holding it gives a single Down.
            engine.key({keyOf(event.key.keysym.sym),
                        event.key.state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up});
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event, engine); break;
        case SDL_APP_WILLENTERBACKGROUND: setSuspended(true, engine); break;
        case SDL_APP_DIDENTERFOREGROUND: setSuspended(false, engine); break;
        case SDL_RENDER_DEVICE_RESET: painter_.forgetTextures(); break;
        case SDL_QUIT: quit(); break;
        default: break;
    }
}

void Window::handleWindowEvent(Uint8 event, Engine& engine) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true, engine); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setSuspended(false, engine); break;
        // The release may now go to another window, which would leave a touch held down. The game
        // itself runs on.
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.stage.touches().cancel(); break;
        default: break;
    }
}

void Window::setSuspended(bool suspended, Engine& engine) {
    // One change can bring several events, such as shown and then restored; only the first has an
    // effect.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    engine.stage.touches().cancel();
    engine.platform.speaker.setPaused(suspended);
}

Vec2 Window::toContent(int x, int y) const {
    int width = 0;
    int height = 0;
    // Mouse positions come in window units, which can differ from pixels on a high-density
    // display, so the renderer's output size would be wrong here. In a window twice as wide as the
    // content, x = 400 becomes 200.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(x) * kContentArea.size().x / static_cast<float>(width),
            static_cast<float>(y) * kContentArea.size().y / static_cast<float>(height)};
}

void Window::present(const Engine& engine) {
    engine.draw(drawList_);
    painter_.present(drawList_);
}

bool Window::runAlert() {
    if (alerts_.empty()) return false;
    // Taken off the queue before it is shown, because its answer may queue another alert. The
    // local copy also keeps alive the strings that the box points to.
    const Alert alert = std::move(alerts_.front());
    alerts_.pop_front();

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // Buttons are numbered from 1, so that 0 and SDL's -1 for a box closed without a button
        // both mean no answer, and onAnswer is not called.
        buttons.push_back({flags, static_cast<int>(buttons.size()) + 1, label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = window_.get(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    // If the box cannot be shown, its text goes to the console and onAnswer is not called.
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        console_ << alert.title << ": " << alert.message << std::endl;
    } else if (pressed > 0 && alert.onAnswer) {
        alert.onAnswer(pressed);
    }
    // Clicks on the window behind the alert were not meant for the game.
    SDL_PumpEvents();
    // Pumping first brings waiting input into the queue, where this finds it. The range takes in
    // keys, mouse and fingers, but quit and window events lie below it and are kept.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    return true;
}

void Window::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        console_ << "kestrune: cannot open " << url << ": " << SDL_GetError() << std::endl;
    }
}

void Window::hideStatusBar() {
    // A phone shows its status bar over every window but a full-screen one. Other systems have none.
    const std::string platform = platformName();
    if (platform == "Android" || platform == "iOS") {
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

}  // namespace kestrune
