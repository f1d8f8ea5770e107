#include "runtime/json.hpp"

#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <algorithm>

namespace palmora {

namespace {

const Json nothing;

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
    JsonWriter(out).value(*this);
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
