#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

using Parameters = std::vector<std::pair<std::string_view, std::string_view>>;

/// Safe as one segment of a path, or as a name or value in a query.
std::string percentEncoded(std::string_view text);
/// "name=value&name=value", for a query or the body of a form.
std::string formEncoded(const Parameters& parameters);

/// A stranger's UTF-8 made fit to show: on one line, and cut between two characters if it is too long.
std::string presentable(std::string_view text, std::size_t mostBytes);

}  // namespace kestrune
