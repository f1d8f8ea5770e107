#include "runtime/json.hpp"

#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace palmora {

namespace {

const Json nothing;

void writeNumber(std::string& out, double value) {
    char digits[32];
    const int whole = floorToInt(value);
    const auto written = whole == value || !std::isfinite(value) ? std::to_chars(digits, std::end(digits), whole)
                                                                 : std::to_chars(digits, std::end(digits), value);
    out.append(digits, written.ptr);
}

void writeText(std::string& out, const std::string& text) {
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain))
        ((out += '"') += text) += '"';
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write(std::string& out, const Json& value) {
    if (value.isNull()) {
        out += "null";
    } else if (value.isNumber()) {
        writeNumber(out, value.number());
    } else if (value.isText()) {
        writeText(out, value.text());
    } else {
        out += value.isArray() ? '[' : '{';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                out += ',';
            if (value.isObject()) {
                writeText(out, value.keyAt(i));
                out += ':';
            }
            write(out, value.at(i));
        }
        out += value.isArray() ? ']' : '}';
    }
}

} // namespace

Json Json::array() {
    Json json;
    json.type_ = Type::Array;
    return json;
}

Json Json::object(std::size_t expectedMembers) {
    Json json;
    json.type_ = Type::Object;
    json.reserve(expectedMembers);
    return json;
}

std::string Json::dump() const {
    std::string out;
    write(out, *this);
    return out;
}

int Json::integer() const {
    return roundToInt(number_);
}

const Json& Json::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : nothing;
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    return found == keys_.end() ? nothing : items_[found - keys_.begin()];
}

void Json::reserve(std::size_t count) {
    items_.reserve(count);
    if (isObject())
        keys_.reserve(count);
}

Json& Json::push(Json value) {
    return items_.emplace_back(std::move(value));
}

Json& Json::add(std::string_view key, Json value) {
    keys_.emplace_back(key);
    return push(std::move(value));
}

// Written out, because Clang 16 crashes on the defaulted form for a type that holds itself.
bool Json::operator==(const Json& other) const {
    return type_ == other.type_ && number_ == other.number_ && text_ == other.text_ && keys_ == other.keys_ &&
           items_ == other.items_;
}

} // namespace palmora
