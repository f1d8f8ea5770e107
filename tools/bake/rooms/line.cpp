/*
 * Cuts a line of a room file into words and turns words into numbers; whatever does not parse ends
 * in `fail`, which throws with the line's place.
 */
#include "bake/rooms/line.hpp"

#include <cmath>

namespace palmora::bake::rooms {

// Quotation marks stay in the word, and runs of spaces leave empty words that are erased at the
// end: `a  "b c" // d` gives `a` and `"b c"`.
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
    const std::optional<double> value = toNumber(word);
    if (!value)
        fail("expected a number and found '{}'", word);
    return *value;
}

int Line::whole(const std::string& word) const {
    const double value = number(word);
    if (value != std::floor(value))
        fail("expected a whole number and found '{}'", word);
    return static_cast<int>(value);
}

} // namespace palmora::bake::rooms
