#pragma once

#include "bake/svg/document.hpp"
#include "bake/svg/expression.hpp"

namespace palmora::bake::svg {

/// A node as it stands in one frame: its `let` taken in and its attributes worked out on demand.
class Element {
public:
    Element(const Node& source, Variables outer);

    const Node& node;
    Variables variables;

    bool has(std::string_view key) const { return node.attributes.contains(key); }
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    double number(std::string_view key, double fallback = 0) const;

    /// A list of numbers; with `count`, exactly that many.
    std::vector<double> numbers(std::string_view key, std::size_t count = 0) const;

    /// Picks this frame's part of "a|b|c" and works out its `{...}`.
    std::string evaluate(std::string_view source) const;

    int frame() const;

    /// Whether `show` and `if` let it be drawn.
    bool shown() const;

    /// The variables of each round of a `<repeat>`, and how far that round is moved.
    struct Round {
        Variables variables;
        double x, y;
    };
    std::vector<Round> rounds() const;

    /// Throws `ContentError` for an unknown tag, or an attribute that means nothing on it.
    void expectKnown() const;

    [[noreturn]] void fail(const std::string& reason) const { throw ContentError(node.place, reason); }
};

} // namespace palmora::bake::svg
