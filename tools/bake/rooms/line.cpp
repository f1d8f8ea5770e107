#include "bake/rooms/line.hpp"

#include <charconv>
#include <cmath>

namespace palmora::bake::rooms {

std::vector<std::string> Line::words() const {
    std::vector<std::string> found{""};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && (quoted || text.compare(i, 2, "//") != 0); ++i) {
        quoted ^= text[i] == '"';
        if (quoted || text[i] != ' ')
            found.back() += text[i];
        else
            found.emplace_back();
    }
    if (quoted)
        fail("a quotation mark is never closed");
    std::erase(found, "");
    return found;
}

double Line::number(const std::string& word) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        fail("expected a number and found '{}'", word);
    return value;
}

int Line::whole(const std::string& word) const {
    const double value = number(word);
    if (value != std::floor(value))
        fail("expected a whole number and found '{}'", word);
    return static_cast<int>(value);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts{""};
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

} // namespace palmora::bake::rooms
