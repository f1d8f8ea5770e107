#include "runtime/json.hpp"

#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>

namespace palmora {

namespace {

const Json nothing;

/// Values are copied and freed recursively, so a damaged file must not nest without end.
constexpr int maxDepth = 64;

/// Builds a Json straight from the events of the library's parser, which reads the numbers that the fast one cannot
/// hold.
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
        return open_.size() <= std::size_t(maxDepth);
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

} // namespace

/// Copies what the fast parser has checked into a Json, building each value in its place, and refuses only what nests
/// too deeply.
struct ParsedJson {
    using Names = Json::Payload::Names;

    /// `neighbour` holds the names of the object copied last beside this value, and then this one's, if it is one.
    static bool copy(simdjson::dom::element element, Json& into, int depth, std::shared_ptr<Names>& neighbour) {
        using simdjson::dom::element_type;
        switch (element.type()) {
        case element_type::ARRAY: {
            if (depth == maxDepth)
                return false;
            const simdjson::dom::array array = element.get_array().value_unsafe();
            into.type_ = Json::Type::Array;
            std::vector<Json>& entries = into.payload().items;
            entries.resize(array.size());
            Json* entry = entries.data();
            std::shared_ptr<Names> lastNames;
            for (const simdjson::dom::element parsed : array)
                if (!copy(parsed, *entry++, depth + 1, lastNames))
                    return false;
            return true;
        }
        case element_type::OBJECT: {
            if (depth == maxDepth)
                return false;
            const simdjson::dom::object object = element.get_object().value_unsafe();
            into.type_ = Json::Type::Object;
            Json::Payload& members = into.payload();
            members.items.resize(object.size());
            members.keys = namesOf(object, neighbour);
            Json* value = members.items.data();
            std::shared_ptr<Names> lastNames;
            for (const simdjson::dom::key_value_pair member : object)
                if (!copy(member.value, *value++, depth + 1, lastNames))
                    return false;
            return true;
        }
        case element_type::INT64: return number(into, static_cast<double>(element.get_int64().value_unsafe()));
        case element_type::UINT64: return number(into, static_cast<double>(element.get_uint64().value_unsafe()));
        case element_type::DOUBLE: return number(into, element.get_double().value_unsafe());
        case element_type::BOOL: return number(into, element.get_bool().value_unsafe() ? 1 : 0);
        case element_type::STRING:
            into.type_ = Json::Type::Text;
            into.payload().text = element.get_string().value_unsafe();
            return true;
        case element_type::NULL_VALUE: return true;
        }
        return false;
    }

    /// The neighbour's names if they are this object's, in the same order, or else a list of its own.
    static std::shared_ptr<Names> namesOf(simdjson::dom::object object, std::shared_ptr<Names>& neighbour) {
        if (!neighbour || !sameNames(object, *neighbour)) {
            neighbour = std::make_shared<Names>();
            neighbour->reserve(object.size());
            for (const simdjson::dom::key_value_pair member : object)
                neighbour->emplace_back(member.key);
        }
        return neighbour;
    }

    static bool sameNames(simdjson::dom::object object, const Names& names) {
        if (object.size() != names.size())
            return false;
        const std::string* name = names.data();
        for (const simdjson::dom::key_value_pair member : object)
            if (member.key != *name++)
                return false;
        return true;
    }

    static bool number(Json& into, double value) {
        into.type_ = Json::Type::Number;
        into.number_ = value;
        return true;
    }
};

Json::Json(std::string text) : type_(Type::Text) {
    payload().text = std::move(text);
}

Json::Json(const Json& other)
    : type_(other.type_), number_(other.number_),
      payload_(other.payload_ ? std::make_unique<Payload>(*other.payload_) : nullptr) {}

Json& Json::operator=(const Json& other) {
    if (this != &other)
        *this = Json(other);
    return *this;
}

Json::~Json() = default;

Json::Payload& Json::payload() {
    if (!payload_)
        payload_ = std::make_unique<Payload>();
    return *payload_;
}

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
    // The parser keeps its buffers from one text to the next.
    thread_local simdjson::dom::parser parser;
    // The library's parser skips a byte order mark, as editors write one.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    simdjson::dom::element root;
    if (const simdjson::error_code error = parser.parse(text.data(), text.size()).get(root)) {
        // Integers beyond 64 bits are numbers all the same, read as the nearest double. The library would end the
        // text at a zero byte, which no JSON text holds.
        if (error != simdjson::NUMBER_ERROR || text.find('\0') != std::string_view::npos)
            return std::nullopt;
        Builder builder;
        if (!nlohmann::json::sax_parse(text, &builder))
            return std::nullopt;
        return std::move(builder.result);
    }
    Json result;
    std::shared_ptr<Json::Payload::Names> noNeighbour;
    if (!ParsedJson::copy(root, result, 0, noNeighbour))
        return std::nullopt;
    return result;
}

std::string Json::dump() const {
    std::string out;
    JsonWriter(out).value(*this);
    return out;
}

int Json::integer() const {
    return roundToInt(number_);
}

const Json& Json::operator[](std::string_view key) const {
    if (!payload_)
        return nothing;
    const std::vector<std::string>& keys = payload_->names();
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nothing : payload_->items[found - keys.begin()];
}

Json::Payload::Names& Json::Payload::ownNames() {
    if (!keys)
        keys = std::make_shared<Names>();
    else if (keys.use_count() > 1)
        keys = std::make_shared<Names>(*keys);
    return *keys;
}

void Json::reserve(std::size_t count) {
    if (count == 0)
        return;
    payload().items.reserve(count);
    if (isObject())
        payload().ownNames().reserve(count);
}

Json& Json::push(Json value) {
    return payload().items.emplace_back(std::move(value));
}

Json& Json::add(std::string_view key, Json value) {
    payload().ownNames().emplace_back(key);
    return push(std::move(value));
}

// Written out, because Clang 16 crashes on the defaulted form for a type that holds itself.
bool Json::operator==(const Json& other) const {
    const Payload& mine = payload_ ? *payload_ : none;
    const Payload& theirs = other.payload_ ? *other.payload_ : none;
    return type_ == other.type_ && number_ == other.number_ && mine.text == theirs.text &&
           mine.names() == theirs.names() && mine.items == theirs.items;
}

} // namespace palmora
