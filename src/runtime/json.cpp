#include "runtime/json.hpp"

#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace palmora {

namespace {

const Json nothing;

/// Builds a Json straight from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return place({}); }
    bool boolean(bool value) override { return place(value ? 1.0 : 0.0); }
    bool number_integer(number_integer_t value) override { return place(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return place(value); }
    bool string(string_t& value) override { return place(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }

private:
    /// Values are copied and freed recursively, so a damaged file must not nest without end.
    static constexpr std::size_t maxDepth = 64;

    Json& store(Json value) {
        if (open_.empty())
            return result = std::move(value);
        Json& parent = *open_.back();
        return parent.isArray() ? parent.push(std::move(value)) : parent.add(key_, std::move(value));
    }
    bool place(Json value) {
        store(std::move(value));
        return true;
    }
    bool open(Json container) {
        // Neighbours in these files tend to be alike, and sparing the regrowth halves the time to read a checkpoint.
        if (!open_.empty() && open_.back()->size() > 0)
            container.reserve(open_.back()->items().back().size());
        open_.push_back(&store(std::move(container)));
        return open_.size() <= maxDepth;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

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

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder))
        return std::nullopt;
    return std::move(builder.result);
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
