// Reads JSON text into a Json. Checkpoints are read whole before a load may begin, so this is on the path of every R.

#include "runtime/json.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace palmora {

namespace {

/// Values are copied and freed recursively, so a damaged file must not nest without end.
constexpr int maxDepth = 64;

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// The length of the well-formed UTF-8 sequence that starts the text, or 0.
std::size_t utf8Length(std::string_view text) {
    // Reading past the end gives 0, which lies outside each continuation range below, so a
    // sequence cut off by the end of the text yields 0 without a bounds check at each step. An
    // empty text would count as a zero byte and give 1, so the caller passes at least one byte.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    // The second byte's range excludes overlong forms, surrogates and code points beyond the last.
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    // After 0xED the second byte stops at 0x9F, as ED A0 80 would encode the surrogate D800; after
    // 0xF4 it stops at 0x8F, as F4 90 80 80 would be 0x110000.
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (lead >= 0xE0 && lead <= 0xEF)
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    if (lead >= 0xF0 && lead <= 0xF4)
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    // Left over are the leads 0x80 to 0xC1, which are stray continuation bytes or overlong
    // two-byte forms, and those from 0xF5 up.
    return 0;
}

// Does not check its code: escape() passes no lone surrogate and nothing above 0x10FFFF. For
// example 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80.
void appendUtf8(std::string& out, std::uint32_t code) {
    const auto put = [&](std::uint32_t bits) { out += static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

// A recursive descent over one text, with at_ as the shared cursor that each method moves past
// what it accepts. A failure is passed straight up and leaves the cursor and the value half done,
// so a Reader serves for one document. It holds only a view, so the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> document() {
        if (text_.starts_with("\xEF\xBB\xBF"))
            at_ = 3;
        // The outermost value starts at depth 0, so an outermost array or object counts as level
        // 1.
        Json value;
        if (!read(value, 0, 0))
            return std::nullopt;
        skipSpace();
        // Anything left after the value makes the whole text fail, so "1 2" and "truex" give
        // nothing.
        return at_ == text_.size() ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    // The end of the text and a real zero byte look the same here, so take() and escape() also
    // compare at_ with the size.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(char letter) {
        if (peek() != letter || at_ == text_.size())
            return false;
        ++at_;
        return true;
    }
    bool takeWord(std::string_view word) {
        if (!text_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }
    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    /// A container is made room for as many entries as its predecessor had, as neighbours in these files are alike.
    bool read(Json& value, int depth, std::size_t expected) {
        skipSpace();
        // At the end of the text this falls to number(), which fails because it finds no digit.
        switch (peek()) {
        case '{': return object(value, depth + 1, expected);
        case '[': return array(value, depth + 1, expected);
        case '"': return text(value);
        case 't': return takeWord("true") && (value = 1.0, true);
        case 'f': return takeWord("false") && (value = 0.0, true);
        case 'n': return takeWord("null") && (value = Json(), true);
        default: return number(value);
        }
    }

    bool array(Json& value, int depth, std::size_t expected) {
        value = Json::array();
        value.reserve(expected);
        ++at_;
        skipSpace();
        // An empty container never enters the loop, so the depth limit is checked here too: 64
        // levels pass and the 65th fails, empty or not.
        if (take(']'))
            return depth <= maxDepth;
        do {
            // Measured before the push, since afterwards the last item is the new null. In
            // [[1,2,3],[4,5,6]] the second inner array is given room for 3.
            const std::size_t neighbour = value.size() > 0 ? value.items().back().size() : 0;
            // The entry is appended as null and then filled in place through the reference push()
            // returns. Reading it changes nothing in this array's own list, so the reference holds
            // until the read is done.
            if (depth > maxDepth || !read(value.push({}), depth, neighbour))
                return false;
            skipSpace();
        } while (take(','));
        // A trailing comma fails earlier, as read() finds no value before the bracket.
        return take(']');
    }

    bool object(Json& value, int depth, std::size_t expected) {
        value = Json::object(expected);
        ++at_;
        skipSpace();
        if (take('}'))
            return depth <= maxDepth;
        // One buffer serves all the names of this object; string() clears it each time.
        std::string key;
        do {
            skipSpace();
            const std::size_t neighbour = value.size() > 0 ? value.items().back().size() : 0;
            if (depth > maxDepth || peek() != '"' || !string(key))
                return false;
            skipSpace();
            if (!take(':') || !read(value.add(key, {}), depth, neighbour))
                return false;
            skipSpace();
        } while (take(','));
        return take('}');
    }

    bool text(Json& value) {
        std::string letters;
        if (!string(letters))
            return false;
        value = Json(std::move(letters));
        return true;
    }

    /// From the opening quote to past the closing one.
    bool string(std::string& out) {
        out.clear();
        ++at_;
        while (at_ < text_.size()) {
            const std::size_t plain = plainRun();
            out.append(text_.data() + at_, plain);
            at_ += plain;
            if (take('"'))
                return true;
            // plainRun() also stops at a raw control character or malformed UTF-8. Neither is a
            // quote or a backslash, so the text is refused here.
            if (!take('\\') || !escape(out))
                return false;
        }
        return false;
    }

    /// The letters from here that stand for themselves.
    std::size_t plainRun() const {
        std::size_t end = at_;
        while (end < text_.size()) {
            const auto letter = static_cast<unsigned char>(text_[end]);
            if (letter == '"' || letter == '\\' || letter < 0x20)
                break;
            // ASCII skips the call, and a longer sequence is stepped over whole, so the run never
            // ends inside a letter.
            const std::size_t length = letter < 0x80 ? 1 : utf8Length(text_.substr(end));
            if (length == 0)
                break;
            end += length;
        }
        return end - at_;
    }

    bool escape(std::string& out) {
        // The two lists run in parallel: the letter found at a place in the first stands for the
        // character at that place in the second.
        constexpr std::string_view escaped = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        const std::size_t which = escaped.find(peek());
        if (at_ < text_.size() && which != std::string_view::npos) {
            out += meant[which];
            ++at_;
            return true;
        }
        std::uint32_t code = 0;
        // A low surrogate may not come first; the high one must be followed at once by an escaped
        // low one.
        if (!take('u') || !hex(code) || (code >= 0xDC00 && code <= 0xDFFF))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!takeWord("\\u") || !hex(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    bool hex(std::uint32_t& code) {
        const char* start = text_.data() + at_;
        // All four are tested beforehand because from_chars stops at the first letter that does
        // not fit and still reports success: "12G4" would read as 0x12.
        if (text_.size() - at_ < 4 ||
            !std::all_of(start, start + 4, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
            return false;
        std::from_chars(start, start + 4, code, 16);
        at_ += 4;
        return true;
    }

    std::size_t digitsFrom(std::size_t from) const {
        std::size_t end = from;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
        return end - from;
    }

    /// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? and nothing else, and only if it is finite.
    bool number(Json& value) {
        const std::size_t start = at_;
        take('-');
        const std::size_t whole = digitsFrom(at_);
        // A lone "0" passes, "01" fails for its leading zero, and "-" or ".5" fail for want of a
        // digit.
        if (whole == 0 || (whole > 1 && peek() == '0'))
            return false;
        at_ += whole;
        // Must be settled before the fraction and exponent are consumed, as it looks at the letter
        // right after the whole part.
        const bool integral = peek() != '.' && peek() != 'e' && peek() != 'E';
        if (take('.')) {
            const std::size_t fraction = digitsFrom(at_);
            if (fraction == 0)
                return false;
            at_ += fraction;
        }
        bool exponentNegative = false;
        if (take('e') || take('E')) {
            exponentNegative = take('-');
            // At most one sign is taken, so in "1e+-5" the digit count after the plus is 0 and the
            // number is refused.
            if (!exponentNegative)
                take('+');
            const std::size_t exponent = digitsFrom(at_);
            if (exponent == 0)
                return false;
            at_ += exponent;
        }
        // The grammar has been checked by now, so from_chars never meets words it would otherwise
        // accept, such as "inf" or "nan".
        return convert(text_.substr(start, at_ - start), integral, exponentNegative, value);
    }

    /// Whole numbers go through a 64-bit integer when they fit, the rest are rounded to the nearest double. A number
    /// too large for a double is damage; one too small for it is 0.
    static bool convert(std::string_view digits, bool integral, bool exponentNegative, Json& value) {
        const char* end = digits.data() + digits.size();
        // Negative numbers use the signed type and the others the unsigned one, so
        // 18446744073709551615 still fits, while 18446744073709551616 falls through to the
        // conversion as a double.
        if (integral && digits.front() == '-') {
            std::int64_t number = 0;
            if (std::from_chars(digits.data(), end, number).ec == std::errc())
                return value = static_cast<double>(number), true;
        } else if (integral) {
            std::uint64_t number = 0;
            if (std::from_chars(digits.data(), end, number).ec == std::errc())
                return value = static_cast<double>(number), true;
        }
        double number = 0;
        const std::errc error = std::from_chars(digits.data(), end, number).ec;
        if (error == std::errc::result_out_of_range && exponentNegative)
            number = digits.front() == '-' ? -0.0 : 0.0;
        else if (error != std::errc() || !std::isfinite(number))
            return false;
        value = number;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    return Reader(text).document();
}

} // namespace palmora
