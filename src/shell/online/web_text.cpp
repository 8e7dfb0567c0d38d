/*
 * Prepares text for its way to and from web services: percentEncoded() and formEncoded() make it
 * fit for URLs and form bodies, and presentable() makes received text fit for one short line.
 */
#include "shell/online/web_text.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// In UTF-8 every byte of a character but its first has the bits 10 at the top.
bool continuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

}  // namespace

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // As a signed char, a byte above 127 would give negative indexes below. The two bytes C3
        // A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        if (kUnreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string formEncoded(const Parameters& parameters) {
    std::string encoded;
    for (const auto& [name, value] : parameters) {
        if (!encoded.empty()) encoded += '&';
        encoded += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return encoded;
}

// Never cuts a character of valid UTF-8 in two: "caffè" has 6 bytes, and with a limit of 5 the cut
// moves back to 4 and leaves "caff". Line breaks and other control bytes become spaces.
std::string presentable(std::string_view text, std::size_t mostBytes) {
    std::size_t size = std::min(text.size(), mostBytes);
    while (size > 0 && size < text.size() && continuesCharacter(text[size])) --size;
    std::string line(text.substr(0, size));
    std::ranges::replace_if(line, isControl, ' ');
    return line;
}

}  // namespace kestrune
