#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "support/process.h"

namespace kestrune {

/// An X server of its own, exactly as large as the game's window, with a hand and an eye on it.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }
    /// `command`, made to run on this display and without a sound device.
    std::vector<std::string> here(std::vector<std::string> command) const;

    void click(Vec2 point) const;
    /// By its X name, such as "Escape".
    void pressKey(const std::string& key) const;

    /// Whether the pixels about `centre` are those of the picture, wherever that is opaque.
    /// A label or an icon may lie over a part of it.
    bool shows(std::string_view picture, Vec2 centre) const;
    /// Whether anything but black is at the middle of the screen.
    bool lit() const;

private:
    TempFolder folder_;
    Process server_;
    std::string name_;
};

}  // namespace kestrune
