/*
 * Turns the text of a level file into checked numbers and lines of text, moving one cursor forward
 * through it. Number reads share a scanner that passes over blank lines and counts them, and the
 * public reads then drop what is left of the line. A fault leaves as a LevelRefused exception with
 * the file, the line and the reason. Only a view of the text is kept, so the caller's buffer must
 * outlive the reader.
 */
#include "editor/level_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace palmora {

namespace {

/// Beyond any position, size, count or ordinal a level can mean; larger numbers are damage.
constexpr double largestNumber = 1e7;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string LevelFault::describe() const {
    if (line <= 0)
        return fmt::format("{}: {}", file, reason);
    return fmt::format("{}, line {}: {}", file, line, reason);
}

LevelRefused::LevelRefused(LevelFault fault) : std::runtime_error(fault.describe()), fault(std::move(fault)) {}

LevelText::LevelText(std::string file, std::string_view text) : file_(std::move(file)), text_(text) {}

void LevelText::refuse(std::string reason) const {
    throw LevelRefused({.file = file_, .line = line_, .reason = std::move(reason)});
}

double LevelText::numberAt(std::size_t& at) {
    while (at < text_.size() && (isBlank(text_[at]) || text_[at] == '\n')) {
        if (text_[at] == '\n')
            ++line_;
        ++at;
    }
    if (at == text_.size())
        refuse("the file ends where a number should stand");
    // A sign, digits, and a fraction: nothing else is a number here, neither exponents nor words like "inf".
    std::size_t end = at;
    if (text_[end] == '-' || text_[end] == '+')
        ++end;
    // One digit on either side of the point is enough: "-.5" and "5." pass, while "-" or "." alone
    // is refused.
    const std::size_t digitsFrom = end;
    while (end < text_.size() && isDigit(text_[end]))
        ++end;
    bool anyDigit = end > digitsFrom;
    if (end < text_.size() && text_[end] == '.') {
        ++end;
        while (end < text_.size() && isDigit(text_[end])) {
            ++end;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        refuse("a number should stand here");
    std::size_t from = at;
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over here.
    if (text_[from] == '+')
        ++from;
    double value = 0;
    const auto [stop, error] = std::from_chars(text_.data() + from, text_.data() + end, value);
    if (error != std::errc() || stop != text_.data() + end || !std::isfinite(value) || std::abs(value) > largestNumber)
        refuse(fmt::format("{} is not a number a level can hold", text_.substr(at, end - at)));
    at = end;
    return value;
}

void LevelText::toNextLine() {
    // On a last line without a line break the cursor goes to the end of the text and the line
    // count stays, so a later fault still names a line that exists.
    const std::size_t end = text_.find('\n', at_);
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (end != std::string_view::npos)
        ++line_;
}

double LevelText::number() {
    const double value = numberAt(at_);
    toNextLine();
    return value;
}

int LevelText::whole(int lowest, int highest) {
    // number() leaves line_ on the following line, where refuse() would put the blame, so the line
    // is noted before the read and the fault is built by hand.
    const int startsOn = line_;
    const double value = number();
    if (value != std::floor(value) || value < lowest || value > highest) {
        throw LevelRefused(
            {.file = file_,
             .line = startsOn,
             .reason = fmt::format("{} should be a whole number from {} to {}", value, lowest, highest)});
    }
    return static_cast<int>(value);
}

// The scanner crosses line breaks, so "3 4" on one line and "3" above "4" both give {3, 4}.
std::pair<double, double> LevelText::numberPair() {
    const double first = numberAt(at_);
    const double second = numberAt(at_);
    toNextLine();
    return {first, second};
}

// The result points into the caller's buffer. An empty line is a valid answer; only the end of the
// file is refused.
std::string_view LevelText::text() {
    if (at_ >= text_.size())
        refuse("the file ends where a line of text should stand");
    const std::size_t end = text_.find('\n', at_);
    std::string_view line = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    toNextLine();
    return line;
}

void LevelText::skip() {
    if (at_ < text_.size())
        toNextLine();
}

bool LevelText::atEnd() const {
    for (std::size_t i = at_; i < text_.size(); ++i) {
        if (!isBlank(text_[i]) && text_[i] != '\n')
            return false;
    }
    return true;
}

} // namespace palmora
