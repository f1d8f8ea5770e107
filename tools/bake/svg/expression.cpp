/*
 * Replaces each `{...}` in a text with its value. `expand` cuts out the expressions and hands each
 * to an `Evaluator`, whose methods call one another from `choice`, the loosest level, down to
 * `term`, all consuming `rest` from the front. Values pass between them as strings and become
 * numbers only where an operator or function needs it, so words can be compared and chosen too.
 */
#include "bake/svg/expression.hpp"

#include "bake/svg/geometry.hpp"
#include "bake/svg/noise.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace palmora::bake::svg {
namespace {

/// Never negative for a positive divisor, so that cycles run on through zero.
double wrapped(double value, double divisor) {
    // For -1 and 4 this is -1 - 4 * floor(-0.25) = 3, where std::fmod would give -1.
    return value - divisor * std::floor(value / divisor);
}

const std::map<std::string_view, double (*)(double)> functionsOfOne = {
    {"sin", [](double x) { return std::sin(x * degree); }}, {"cos", [](double x) { return std::cos(x * degree); }},
    {"abs", [](double x) { return std::abs(x); }},          {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},      {"sqrt", [](double x) { return std::sqrt(x); }},
};

/// Recursive descent, one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& known, const Place& where)
        : source(text), rest(text), variables(known), place(where) {}

    std::string whole() {
        std::string value = choice();
        if (!trimmed(rest).empty())
            fail(fmt::format("unexpected '{}'", rest));
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw ContentError(place, fmt::format("{} in {{{}}}", reason, source));
    }

    double number(const std::string& value) const {
        if (const auto parsed = toNumber(value))
            return *parsed;
        fail(fmt::format("'{}' is not a number", value));
    }

    /// Rounded, so that sin(180) is 0 and whole numbers can be part of names.
    static std::string text(double value) { return fmt::format("{}", std::round(value * 1e6) / 1e6 + 0.0); }

    // Drops blanks even when the token does not match; `term` relies on that when it starts to
    // read a word.
    bool accept(std::string_view token) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail(fmt::format("expected '{}'", token));
    }

    std::string choice() {
        std::string condition = comparison();
        if (!accept("?"))
            return condition;
        // Both branches are evaluated, since that is what consumes their text, so an error in the
        // branch not taken still throws.
        const std::string yes = choice();
        expect(":");
        const std::string no = choice();
        return number(condition) != 0 ? yes : no;
    }

    // Equality compares text and so works on words; the ordering operators need numbers. `<=` must
    // be tried before `<`, which would match its first character and leave the `=` behind.
    // Comparisons do not chain: `1 < 2 < 3` ends in `whole` as unexpected text.
    std::string comparison() {
        std::string left = sum();
        if (accept("=="))
            return text(left == sum());
        if (accept("!="))
            return text(left != sum());
        if (accept("<="))
            return text(number(left) <= number(sum()));
        if (accept(">="))
            return text(number(left) >= number(sum()));
        if (accept("<"))
            return text(number(left) < number(sum()));
        if (accept(">"))
            return text(number(left) > number(sum()));
        return left;
    }

    // The loop groups from the left: `10 - 3 - 2` is 5, not 9.
    std::string sum() {
        for (std::string value = product();;) {
            if (accept("+"))
                value = text(number(value) + number(product()));
            else if (accept("-"))
                value = text(number(value) - number(product()));
            else
                return value;
        }
    }

    // Each result goes through `text` and is rounded to six decimals before the next step, so `1 /
    // 3 * 3` gives 0.999999.
    std::string product() {
        for (std::string value = term();;) {
            if (accept("*"))
                value = text(number(value) * number(term()));
            else if (accept("/"))
                value = text(number(value) / number(term()));
            else if (accept("%"))
                value = text(wrapped(number(value), number(term())));
            else
                return value;
        }
    }

    std::string term() {
        if (accept("-"))
            return text(-number(term()));
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        std::string word;
        for (; !rest.empty() && (std::isalnum(rest[0] & 0xff) || rest[0] == '.' || rest[0] == '_');
             rest.remove_prefix(1))
            word += rest[0];
        if (word.empty())
            fail("expected a value");
        if (accept("("))
            return call(word);
        // A word that is no variable stands for itself, which is how both plain numbers and names
        // become values.
        const auto variable = variables.find(word);
        return variable == variables.end() ? word : variable->second;
    }

    std::string call(const std::string& name) {
        std::vector<std::string> arguments;
        // There is at least one argument, because `term` fails on empty parentheses. `min` and
        // `max` in `apply` depend on that.
        do
            arguments.push_back(choice());
        while (accept(","));
        expect(")");

        // Handled before the conversion to numbers, so that the choices can be words. The index
        // wraps: `pick(4, a, b, c)` wraps 4 by 3 to 1 and returns the second choice, `b`.
        if (name == "pick" && arguments.size() > 1)
            return arguments[1 + std::size_t(wrapped(std::floor(number(arguments[0])), double(arguments.size() - 1)))];
        std::vector<double> numbers;
        for (const std::string& argument : arguments)
            numbers.push_back(number(argument));
        return text(apply(name, numbers));
    }

    double apply(const std::string& name, const std::vector<double>& numbers) const {
        if (const auto function = functionsOfOne.find(name); function != functionsOfOne.end() && numbers.size() == 1)
            return function->second(numbers[0]);
        if (name == "min")
            return std::ranges::min(numbers);
        if (name == "max")
            return std::ranges::max(numbers);
        if (name != "rand")
            fail(fmt::format("no function '{}' takes these arguments", name));
        double value = 0;
        // Each seed is mixed with the result so far, so the order of the arguments matters.
        for (const double seed : numbers)
            value = noise(std::llround(value * 1e9), std::llround(seed * 1e3));
        // `text` would round 0.9999997 up to 1; the cap keeps the result below 1.
        return std::min(value, 0.999999);
    }

    std::string_view source;
    std::string_view rest;
    const Variables& variables;
    const Place& place;
};

} // namespace

std::string expand(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    // The first `}` ends the expression, so braces cannot nest. Values are not scanned again, so a
    // brace inside a variable's value comes out as it is.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw ContentError(place, "a '{' is never closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), variables, place).whole();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace palmora::bake::svg
