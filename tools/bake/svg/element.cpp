/*
 * Works out a node's attributes for one frame. The constructor takes `let` in on top of the outer
 * variables; after that each lookup goes through `evaluate`, which chooses the frame's alternative
 * and expands the braces. `numbers`, `shown` and `rounds` build on those lookups and report bad
 * input through `fail`, which adds the node's place.
 */
#include "bake/svg/element.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palmora::bake::svg {
namespace {

constexpr std::string_view anyElement = "id fill stroke stroke-width fill-rule legend transform mirror swap show if "
                                        "clip let snap bevel grain outline shadow opacity shape-rendering";

// `expectKnown` rejects a tag that is missing here, and an attribute that is neither in its tag's
// list nor in `anyElement`, unless it starts with `data-`.
const std::map<std::string_view, std::string_view> attributesByTag = {
    {"sprite", "name size origin mask frames series"},
    {"frame", "hold x y"},
    {"g", "x y"},
    {"use", "href x y"},
    {"repeat", "count step as x y"},
    {"soft", "x y"},
    {"rect", "at x y width height rx"},
    {"ellipse", "at cx cy rx ry"},
    {"circle", "cx cy r"},
    {"polygon", "points"},
    {"polyline", "points"},
    {"line", "points x1 y1 x2 y2"},
    {"path", "d"},
    {"dots", "points"},
    {"pixels", "x y"},
    {"text", "x y font text-anchor"},
};

// The added blanks make only whole words match: `x` is not found in "rx ry".
bool lists(std::string_view list, const std::string& word) {
    return fmt::format(" {} ", list).find(" " + word + " ") != std::string::npos;
}

/// Splits at the blanks that are outside braces.
std::vector<std::string> assignments(std::string_view text) {
    std::vector<std::string> pieces;
    bool open = false;
    for (const std::string& word : words(text)) {
        // A piece stays open while it has more `{` than `}`, so `a={i + 1} b=2` gives `a={i + 1}`
        // and `b=2`.
        if (open)
            pieces.back() += " " + word;
        else
            pieces.push_back(word);
        open = std::ranges::count(pieces.back(), '{') > std::ranges::count(pieces.back(), '}');
    }
    return pieces;
}

} // namespace

Element::Element(const Node& source, Variables outer) : node(source), variables(std::move(outer)) {
    if (!has("let"))
        return;
    for (const std::string& assignment : assignments(node.attributes.at("let"))) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            fail(fmt::format("'{}' in let is not name=value", assignment));
        // Stored at once, so that later assignments can use earlier ones: `a=2 b={a*3}` sets b to
        // 6. Assigning `f` changes the frame for those that follow.
        variables[assignment.substr(0, equals)] = evaluate(assignment.substr(equals + 1));
    }
}

// A missing or non-numeric `f` counts as frame 0. Negative values are raised to 0, since
// `evaluate` uses the result in an index.
int Element::frame() const {
    const auto found = variables.find("f");
    return found == variables.end() ? 0 : std::max(0, static_cast<int>(toNumber(found->second).value_or(0)));
}

std::string Element::evaluate(std::string_view source) const {
    // The split comes before the expansion, so a `|` inside braces separates too. Choices repeat:
    // frame 5 of `a|b|c` takes index 5 % 3 = 2, which is `c`.
    const std::vector<std::string> choices = split(source, "|");
    return trimmed(expand(choices[frame() % choices.size()], variables, node.place));
}

std::string Element::text(std::string_view key, std::string_view fallback) const {
    const auto found = node.attributes.find(key);
    return found == node.attributes.end() ? std::string(fallback) : evaluate(found->second);
}

double Element::number(std::string_view key, double fallback) const {
    return has(key) ? numbers(key, 1)[0] : fallback;
}

std::vector<double> Element::numbers(std::string_view key, std::size_t count) const {
    if (!has(key))
        fail(fmt::format("<{}> needs '{}'", node.tag, key));
    std::vector<double> values;
    for (const std::string& word : words(text(key), ",")) {
        const auto value = toNumber(word);
        if (!value)
            fail(fmt::format("'{}' in {} is not a number", word, key));
        values.push_back(*value);
    }
    if (count != 0 && values.size() != count)
        fail(fmt::format("{} takes {} number(s), not {}", key, count, values.size()));
    return values;
}

bool Element::shown() const {
    if (number("if", 1) == 0)
        return false;
    return !has("show") || std::ranges::any_of(words(text("show"), ","), [&](const std::string& range) {
        // Without a dash, front and back are the same piece, so `2-4,7` covers frames 2, 3, 4 and
        // 7.
        const std::vector<std::string> ends = split(range, "-");
        const auto first = toNumber(ends.front());
        const auto last = toNumber(ends.back());
        if (!first || !last)
            fail(fmt::format("'{}' in show is not a frame or a range of frames", range));
        return frame() >= *first && frame() <= *last;
    });
}

std::vector<Element::Round> Element::rounds() const {
    const std::vector<double> count = numbers("count");
    if (count.empty() || count.size() > 2)
        fail("count takes one number, or two for a grid");
    const bool grid = count.size() == 2;
    const std::vector<double> step = has("step") ? numbers("step", 2) : std::vector<double>(2);
    // The added `j` names the row unless `as` already gives a second name.
    const std::vector<std::string> names = words(text("as", "i") + " j");

    std::vector<Round> all;
    for (int row = 0; row < (grid ? count[1] : 1); ++row) {
        for (int column = 0; column < count[0]; ++column) {
            // Without a grid the column drives both offsets: step `4 1` moves column 2 by (8, 2).
            // In a grid with step `10 8`, row 1, column 2 moves by (20, 8).
            all.push_back({variables, column * step[0], (grid ? row : column) * step[1]});
            all.back().variables[names.front()] = std::to_string(column);
            if (grid)
                all.back().variables[names.at(1)] = std::to_string(row);
        }
    }
    return all;
}

void Element::expectKnown() const {
    const auto own = attributesByTag.find(node.tag);
    if (own == attributesByTag.end())
        fail(fmt::format("unknown element <{}>", node.tag));
    for (const auto& [key, value] : node.attributes)
        if (!lists(own->second, key) && !lists(anyElement, key) && !key.starts_with("data-"))
            fail(fmt::format("<{}> has no attribute '{}'", node.tag, key));
}

} // namespace palmora::bake::svg
