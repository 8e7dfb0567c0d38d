#include "support/virtual_display.h"

#include <SDL_image.h>

#include <regex>

#include "engine/assets.h"
#include "platform/sdl.h"

namespace kestrune {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kBytesPerPixel = 4;
/// Of 255, for each colour: room for a picture that is drawn half a pixel off the grid.
constexpr int kColourTolerance = 16;
/// The share of a picture's opaque pixels that has to be found.
constexpr double kLeastMatch = 0.7;

/// The server keeps its screen in a file: a header, then the rows, each pixel as blue, green, red, unused.
std::vector<Uint8> readRows(const std::filesystem::path& folder, int top, int count) {
    constexpr int kRowBytes = kWidth * kBytesPerPixel;
    std::vector<Uint8> rows(static_cast<std::size_t>(count) * kRowBytes);
    std::ifstream file(folder / "Xvfb_screen0", std::ios::binary);
    file.seekg(std::streamoff{top - kHeight} * kRowBytes, std::ios::end);
    file.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    return rows;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-fbdir", folder_.path(),
               "-nolisten", "tcp", "-nocursor", "-noreset"}) {
    // The server prints the number of the display that it took, once it is ready.
    const bool ready = eventually([this] {
        const std::string output = server_.output();
        std::smatch number;
        if (std::regex_search(output, number, std::regex("(^|\n)([0-9]+)\n"))) name_ = ":" + number.str(2);
        return !name_.empty() || server_.exitStatus();
    });
    if (!ready || name_.empty()) throw std::runtime_error("Xvfb did not start: " + server_.output());
}

std::vector<std::string> VirtualDisplay::here(std::vector<std::string> command) const {
    command.insert(command.begin(),
                   {"env", "DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none"});
    return command;
}

void VirtualDisplay::click(Vec2 point) const {
    Process(here({"xdotool", "mousemove", std::to_string(std::lround(point.x)),
                  std::to_string(std::lround(point.y)), "click", "1"}))
        .finish();
}

void VirtualDisplay::pressKey(const std::string& key) const {
    Process(here({"xdotool", "key", key})).finish();
}

bool VirtualDisplay::shows(std::string_view picture, Vec2 centre) const {
    const Surface loaded(IMG_Load(Assets(KESTRUNE_ASSETS).file(picture).c_str()));
    const Surface expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
    const std::vector<Uint8> screen = readRows(folder_.path(), 0, kHeight);
    const int left = static_cast<int>(centre.x) - expected->w / 2;
    const int top = static_cast<int>(centre.y) - expected->h / 2;

    int opaque = 0;
    int matching = 0;
    for (int y = std::max(top, 0); y < std::min(top + expected->h, kHeight); ++y) {
        const Uint8* row = static_cast<const Uint8*>(expected->pixels) + (y - top) * expected->pitch;
        for (int x = std::max(left, 0); x < std::min(left + expected->w, kWidth); ++x) {
            const Uint8* wanted = row + (x - left) * kBytesPerPixel;
            if (wanted[3] != SDL_ALPHA_OPAQUE) continue;
            ++opaque;
            matching += std::equal(wanted, wanted + 3, &screen[(y * kWidth + x) * kBytesPerPixel],
                                   [](int a, int b) { return std::abs(a - b) <= kColourTolerance; });
        }
    }
    return matching > kLeastMatch * opaque;
}

bool VirtualDisplay::lit() const {
    const std::vector<Uint8> row = readRows(folder_.path(), kHeight / 2, 1);
    const Uint8* middle = &row[row.size() / 2];
    return middle[0] + middle[1] + middle[2] > 0;
}

}  // namespace kestrune
