#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora::bake {

/// The pieces between any of the `separators`, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The pieces between blanks, line ends and any of `alsoAt`.
std::vector<std::string> words(std::string_view text, std::string_view alsoAt = {});

std::string trimmed(std::string_view text);

/// Empty unless the whole text is one finite number.
std::optional<double> toNumber(std::string_view text);

/// Whether the text can be a name in C++.
bool isIdentifier(std::string_view text);

/// The code points of well-formed UTF-8.
std::u32string codePoints(std::string_view text);

/// Latin and Cyrillic letters in capitals.
std::u32string upperCased(std::u32string text);

} // namespace palmora::bake
