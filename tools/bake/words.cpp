/*
 * Helpers for taking text apart and reading it: words builds on split, and upperCased works on the
 * code points that codePoints decodes.
 */
#include "bake/words.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace palmora::bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    // Starting with one piece means that empty text gives one empty piece, and "a,,b" split at
    // commas gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (separators.find(letter) == std::string_view::npos)
            pieces.back() += letter;
        else
            pieces.emplace_back();
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text, std::string_view alsoAt) {
    std::vector<std::string> pieces = split(text, std::string(blanks).append(alsoAt));
    std::erase(pieces, "");
    return pieces;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

// from_chars ignores the locale and skips nothing, so " 5" and "+5" fail. The check of `end`
// refuses "5px", and isfinite refuses "inf" and "nan".
std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isIdentifier(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (const unsigned char byte : text) {
        // No leading ones means ASCII, exactly one a continuation byte that adds six bits, and
        // more the start of a longer sequence. For é, C3 gives 3 and A9 adds 29 hex: 3 << 6 | 0x29
        // is U+00E9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !points.empty())
            points.back() = points.back() << 6 | (byte & 0x3f);
        else
            points += char32_t(byte & 0x7f >> leadingOnes);
    }
    return points;
}

std::u32string upperCased(std::u32string text) {
    for (char32_t& letter : text) {
        // In all three ranges a capital lies 32 below its small letter. The sign ÷ sits among the
        // Latin ones without being a letter, and ё is 80 away from its capital, so it has its own
        // branch.
        const bool latin = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
        if (latin || (letter >= U'а' && letter <= U'я'))
            letter -= U'a' - U'A';
        else if (letter == U'ё')
            letter = U'Ё';
    }
    return text;
}

} // namespace palmora::bake
