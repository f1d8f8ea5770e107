#include "runtime/json.hpp"

#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace palmora {

namespace {

const Json nothing;

/// Values are copied and freed recursively, so a damaged file must not nest without end.
constexpr int maxDepth = 64;

} // namespace

/// Appends the tokens of values as they come, each container closed after all that it holds.
class JsonTokens::Writer {
public:
    explicit Writer(std::size_t textLength) {
        // The texts come out no longer than they are written, and most tokens take ten bytes of the text or more.
        constexpr std::size_t bytesPerToken = 12;
        made_.texts_.resize(textLength);
        made_.tokens_.reserve(textLength / bytesPerToken + 1);
    }

    void number(std::string_view key, double value) { place(key, Json::Type::Number).number = value; }
    void text(std::string_view key, std::string_view value) { place(key, Json::Type::Text).text = keep(value); }
    void null(std::string_view key) { place(key, Json::Type::Null); }
    /// Answers false once containers nest too deeply.
    bool open(std::string_view key, Json::Type type) {
        place(key, type);
        open_.push_back(static_cast<std::uint32_t>(made_.tokens_.size() - 1));
        return open_.size() <= std::size_t(maxDepth);
    }
    void close() {
        JsonToken* const container = &made_.tokens_[open_.back()];
        open_.pop_back();
        container->span = static_cast<std::uint32_t>(made_.tokens_.data() + made_.tokens_.size() - container);
        container->count = 0;
        for (const JsonToken* entry = container + 1; entry != container + container->span; entry += entry->span)
            ++container->count;
    }

    JsonTokens take() && {
        made_.texts_.resize(textsUsed_);
        return std::move(made_);
    }

private:
    /// A value's token. The key of an entry of an array is empty.
    JsonToken& place(std::string_view key, Json::Type type) {
        JsonToken& token = made_.tokens_.emplace_back();
        token.type = type;
        token.key = keep(key);
        return token;
    }

    /// Copied as a whole rather than appended, for most texts are a few letters long.
    JsonToken::Slice keep(std::string_view text) {
        if (text.empty())
            return {};
        if (textsUsed_ + text.size() > made_.texts_.size())
            made_.texts_.resize(2 * (textsUsed_ + text.size()));
        std::memcpy(made_.texts_.data() + textsUsed_, text.data(), text.size());
        const JsonToken::Slice slice{static_cast<std::uint32_t>(textsUsed_), static_cast<std::uint32_t>(text.size())};
        textsUsed_ += text.size();
        return slice;
    }

    JsonTokens made_;
    std::size_t textsUsed_ = 0;
    std::vector<std::uint32_t> open_;
};

namespace {

/// Writes the tokens of what the fast parser has checked, and refuses only what nests too deeply.
bool writeParsed(JsonTokens::Writer& writer, std::string_view key, simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::ARRAY: {
        const simdjson::dom::array array = element.get_array().value_unsafe();
        if (!writer.open(key, Json::Type::Array))
            return false;
        for (const simdjson::dom::element entry : array)
            if (!writeParsed(writer, {}, entry))
                return false;
        writer.close();
        return true;
    }
    case element_type::OBJECT: {
        const simdjson::dom::object object = element.get_object().value_unsafe();
        if (!writer.open(key, Json::Type::Object))
            return false;
        for (const simdjson::dom::key_value_pair member : object)
            if (!writeParsed(writer, member.key, member.value))
                return false;
        writer.close();
        return true;
    }
    case element_type::INT64: writer.number(key, static_cast<double>(element.get_int64().value_unsafe())); return true;
    case element_type::UINT64:
        writer.number(key, static_cast<double>(element.get_uint64().value_unsafe()));
        return true;
    case element_type::DOUBLE: writer.number(key, element.get_double().value_unsafe()); return true;
    case element_type::BOOL: writer.number(key, element.get_bool().value_unsafe() ? 1 : 0); return true;
    case element_type::STRING: writer.text(key, element.get_string().value_unsafe()); return true;
    case element_type::NULL_VALUE: writer.null(key); return true;
    }
    return false;
}

/// Writes tokens straight from the events of the library's parser, which reads the numbers that the fast one cannot
/// hold.
class EventWriter final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit EventWriter(JsonTokens::Writer& writer) : writer_(writer) {}

    bool null() override {
        writer_.null(takeKey());
        return true;
    }
    bool boolean(bool value) override { return number(value ? 1.0 : 0.0); }
    bool number_integer(number_integer_t value) override { return number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return number(value); }
    bool string(string_t& value) override {
        writer_.text(takeKey(), value);
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return writer_.open(takeKey(), Json::Type::Object); }
    bool start_array(std::size_t) override { return writer_.open(takeKey(), Json::Type::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }

private:
    /// The name of the member that comes now, if one does.
    std::string takeKey() { return std::exchange(key_, {}); }
    bool number(double value) {
        writer_.number(takeKey(), value);
        return true;
    }
    bool close() {
        writer_.close();
        return true;
    }

    JsonTokens::Writer& writer_;
    std::string key_;
};

} // namespace

/// Copies tokens into a tree, building each value in its place.
struct ParsedJson {
    using Names = Json::Payload::Names;

    static Json tree(JsonView value) {
        Json tree;
        std::shared_ptr<Names> noNeighbour;
        copy(value, tree, noNeighbour);
        return tree;
    }

    /// `neighbour` holds the names of the object copied last beside this value, and then this one's, if it is one.
    static void copy(JsonView value, Json& into, std::shared_ptr<Names>& neighbour) {
        into.type_ = value.type();
        switch (value.type()) {
        case Json::Type::Null: return;
        case Json::Type::Number: into.number_ = value.number(); return;
        case Json::Type::Text: into.payload().text = value.text(); return;
        case Json::Type::Array:
        case Json::Type::Object: {
            Json::Payload& contents = into.payload();
            contents.items.resize(value.size());
            if (value.isObject())
                contents.keys = namesOf(value, neighbour);
            Json* entry = contents.items.data();
            std::shared_ptr<Names> lastNames;
            for (const JsonMember member : value)
                copy(member.value, *entry++, lastNames);
            return;
        }
        }
    }

    /// The neighbour's names if they are this object's, in the same order, or else a list of its own.
    static std::shared_ptr<Names> namesOf(JsonView object, std::shared_ptr<Names>& neighbour) {
        if (!neighbour || !sameNames(object, *neighbour)) {
            neighbour = std::make_shared<Names>();
            neighbour->reserve(object.size());
            for (const JsonMember member : object)
                neighbour->emplace_back(member.key);
        }
        return neighbour;
    }

    static bool sameNames(JsonView object, const Names& names) {
        if (object.size() != names.size())
            return false;
        const std::string* name = names.data();
        for (const JsonMember member : object)
            if (member.key != *name++)
                return false;
        return true;
    }
};

std::optional<JsonTokens> JsonTokens::parse(std::string_view text) {
    // The parser keeps its buffers from one text to the next.
    thread_local simdjson::dom::parser parser;
    // The library's parser skips a byte order mark, as editors write one.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    Writer writer(text.size());
    simdjson::dom::element root;
    if (const simdjson::error_code error = parser.parse(text.data(), text.size()).get(root)) {
        // Integers beyond 64 bits are numbers all the same, read as the nearest double. The library would end the
        // text at a zero byte, which no JSON text holds.
        if (error != simdjson::NUMBER_ERROR || text.find('\0') != std::string_view::npos)
            return std::nullopt;
        EventWriter events(writer);
        if (!nlohmann::json::sax_parse(text, &events))
            return std::nullopt;
    } else if (!writeParsed(writer, {}, root)) {
        return std::nullopt;
    }
    return std::move(writer).take();
}

std::optional<Json> Json::parse(std::string_view text) {
    const std::optional<JsonTokens> tokens = JsonTokens::parse(text);
    if (!tokens)
        return std::nullopt;
    return tokens->root().tree();
}

int JsonView::integer() const {
    return roundToInt(number());
}

/// The entry or member at that place, or nothing past the end.
std::optional<JsonMember> JsonView::memberAt(std::size_t index) const {
    if (index >= size())
        return std::nullopt;
    Iterator member = begin();
    while (index-- > 0)
        ++member;
    return *member;
}

std::string_view JsonView::keyAt(std::size_t index) const {
    if (!texts_)
        return node().keyAt(index);
    const std::optional<JsonMember> member = memberAt(index);
    return member ? member->key : std::string_view();
}

JsonView JsonView::at(std::size_t index) const {
    if (!texts_)
        return node().at(index);
    const std::optional<JsonMember> member = memberAt(index);
    return member ? member->value : JsonView(noEntry);
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!texts_)
        return node()[key];
    if (isObject())
        for (const JsonMember member : *this)
            if (member.key == key)
                return member.value;
    return nothing;
}

Json JsonView::tree() const {
    return texts_ ? ParsedJson::tree(*this) : node();
}

std::string JsonView::dump() const {
    std::string out;
    JsonWriter(out).value(*this);
    return out;
}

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
