#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestrune {

/// The values are the ids that are stored, and that the names of localized pictures carry.
enum class Language { English = 1, Italian, German, Spanish, French };

constexpr int kLanguages = 5;

constexpr int idOf(Language language) {
    return static_cast<int>(language);
}

/// One value for each language, in the order of their ids.
template <class T = std::string_view>
struct Localized {
    std::array<T, kLanguages> values;

    constexpr const T& operator[](Language language) const {
        return values[static_cast<std::size_t>(idOf(language) - 1)];
    }
};

/// The usual name of a localized picture, with no digit for English: "skip.png", "skip2.png".
/// An `ending` follows the digit: "skipp.png", "skip2p.png".
inline std::string localizedImage(std::string_view base, Language language, std::string_view ending = "") {
    const std::string digit = language == Language::English ? "" : std::to_string(idOf(language));
    return std::string(base) + digit + std::string(ending) + ".png";
}

/// The name in a family that gives English its digit too: "genio1.png", "genio2.png".
inline std::string numberedImage(std::string_view base, Language language) {
    return std::string(base) + std::to_string(idOf(language)) + ".png";
}

/// Tutorials 1 to 11 are named the usual way and 12 to 17 with every digit. One picture serves all for 18.
inline std::string tutorialImage(int number, Language language) {
    const std::string base = "tut" + std::to_string(number);
    if (number <= 11) return localizedImage(base, language);
    return numberedImage(base, number == 18 ? Language::English : language);
}

}  // namespace kestrune
