/*
 * Appends JSON text to a string held by reference and places the commas from two flags. Scalars,
 * keys and opening brackets pass through begin(), which reads and clears both; open() and key()
 * then set one for the value that follows. value() walks a whole JsonView by recursion through the
 * same methods.
 */
#include "runtime/json_writer.hpp"

#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace palmora {

void JsonWriter::begin() {
    if (!first_ && !keyed_)
        out_ += ',';
    first_ = keyed_ = false;
}

void JsonWriter::null() {
    begin();
    out_ += "null";
}

void JsonWriter::number(double value) {
    begin();
    char digits[32];
    const int whole = floorToInt(value);
    // NaN and the infinities have no JSON form, so they are written as the integers 0, 1000000000
    // and -1000000000. Whole values up to a billion in size also go as integers: 100000 stays
    // 100000, where the double overload gives 1e+05.
    const auto written = whole == value || !std::isfinite(value) ? std::to_chars(digits, std::end(digits), whole)
                                                                 : std::to_chars(digits, std::end(digits), value);
    out_.append(digits, written.ptr);
}

void JsonWriter::text(std::string_view text) {
    begin();
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    // Other text goes to the library, which replaces invalid UTF-8 instead of throwing.
    if (std::all_of(text.begin(), text.end(), isPlain))
        ((out_ += '"') += text) += '"';
    else
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::value(JsonView value) {
    switch (value.type()) {
    case Json::Type::Null: return null();
    case Json::Type::Number: return number(value.number());
    case Json::Type::Text: return text(value.text());
    case Json::Type::Array:
        openArray();
        for (const JsonMember entry : value)
            this->value(entry.value);
        return closeArray();
    case Json::Type::Object:
        openObject();
        for (const JsonMember member : value) {
            key(member.key);
            this->value(member.value);
        }
        return closeObject();
    }
}

void JsonWriter::open(char bracket) {
    begin();
    out_ += bracket;
    first_ = true;
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    // Nothing has cleared first_ after an empty container, and the 1 in [[],1] needs its comma.
    first_ = false;
}

void JsonWriter::openObject() {
    open('{');
}

void JsonWriter::key(std::string_view name) {
    text(name);
    out_ += ':';
    keyed_ = true;
}

void JsonWriter::closeObject() {
    close('}');
}

void JsonWriter::openArray() {
    open('[');
}

void JsonWriter::closeArray() {
    close(']');
}

} // namespace palmora
