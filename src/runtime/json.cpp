#include "runtime/json.hpp"

#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <utility>

namespace palmora {

namespace {

const Json nothing;

/// Values are copied and freed recursively, so a damaged file must not nest without end.
constexpr int maxDepth = 64;

using simdjson::dom::element_type;

static_assert(sizeof(JsonView) == 16, "values are kept side by side by the thousand");

/// The handles that a view keeps, as the parser's own.
template <class Handle>
Handle handleOf(JsonView::Handle handle) {
    static_assert(sizeof(Handle) == sizeof(JsonView::Handle) && std::is_trivially_copyable_v<Handle>);
    return std::bit_cast<Handle>(handle);
}

template <class Handle>
JsonView::Handle viewOf(Handle handle) {
    return std::bit_cast<JsonView::Handle>(handle);
}

// The containers that values are, by value: the library hands them out inside a result that is a temporary.
simdjson::dom::array arrayOf(simdjson::dom::element value) {
    const simdjson::dom::array array = value.get_array().value_unsafe();
    return array;
}

simdjson::dom::object objectOf(simdjson::dom::element value) {
    const simdjson::dom::object object = value.get_object().value_unsafe();
    return object;
}

/// Whether containers nest no more than `depth` deep. The document's tape is gone through once from end to end: each
/// array or object is a word where it opens and one where it closes, a number two words, and all else one.
bool nestsWithin(const simdjson::dom::document& document, int depth) {
    const std::uint64_t* const tape = document.tape.get();
    const std::size_t rootEnd = tape[0] & simdjson::internal::JSON_VALUE_MASK;
    int open = 0;
    for (std::size_t word = 1; word < rootEnd; ++word) {
        switch (static_cast<char>(tape[word] >> 56)) {
        case '[':
        case '{':
            if (++open > depth)
                return false;
            break;
        case ']':
        case '}': --open; break;
        case 'l':
        case 'u':
        case 'd': ++word; break;
        default: break;
        }
    }
    return true;
}

/// Builds a tree straight from the events of the library's parser, which reads the numbers that the fast one cannot
/// hold.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json take() && { return std::move(root_); }

    bool null() override { return place(Json()); }
    bool boolean(bool value) override { return place(value ? 1.0 : 0.0); }
    bool number_integer(number_integer_t value) override { return place(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return place(value); }
    bool string(string_t& value) override { return place(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }

private:
    /// Places the value in the container that is open, under the name that came before it in an object.
    Json& put(Json value) {
        if (open_.empty())
            return root_ = std::move(value);
        Json& container = *open_.back();
        return container.isObject() ? container.add(std::exchange(key_, {}), std::move(value))
                                    : container.push(std::move(value));
    }
    bool place(Json value) {
        put(std::move(value));
        return true;
    }
    /// Answers false once containers nest too deeply.
    bool open(Json container) {
        open_.push_back(&put(std::move(container)));
        return open_.size() <= std::size_t(maxDepth);
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_; ///< Each the last entry of the one before, so that none of them moves.
    std::string key_;
};

} // namespace

/// The fast parser's document, or for a text that holds an integer too long for it, a tree.
struct JsonDocument::Parsed {
    simdjson::dom::document document;
    std::optional<Json> tree;

    /// The document given back last, whose buffers a parse takes over rather than have fresh memory handed to it page
    /// by page, or else a new one.
    static std::unique_ptr<Parsed> take() {
        std::unique_ptr<Parsed> parsed(spare().exchange(nullptr));
        if (!parsed)
            return std::make_unique<Parsed>();
        parsed->tree.reset();
        return parsed;
    }

    /// Keeps one document for the next parse, and frees any other.
    static void giveBack(std::unique_ptr<Parsed> parsed) {
        Parsed* none = nullptr;
        if (spare().compare_exchange_strong(none, parsed.get()))
            parsed.release();
    }

private:
    /// Left to the end of the program.
    static std::atomic<Parsed*>& spare() {
        static std::atomic<Parsed*> kept = nullptr;
        return kept;
    }
};

/// Copies a view into a tree, building each value in its place.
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

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() {
    if (parsed_)
        Parsed::giveBack(std::move(parsed_));
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    return parse(text, false);
}

std::optional<JsonDocument> JsonDocument::parseWhereItLies(const std::string& text) {
    static_assert(roomPastTheEnd >= simdjson::SIMDJSON_PADDING);
    return parse(text, text.capacity() - text.size() >= roomPastTheEnd);
}

/// The parser reads a text a block at a time, also past its end; a text without room there is copied first.
std::optional<JsonDocument> JsonDocument::parse(std::string_view text, bool withRoomPastTheEnd) {
    // The parser keeps its buffers from one text to the next; each document holds what it read.
    thread_local simdjson::dom::parser parser;
    // The library's parser skips a byte order mark, as editors write one.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::unique_ptr<Parsed> parsed = Parsed::take();
    simdjson::dom::element root;
    if (const simdjson::error_code error =
            parser.parse_into_document(parsed->document, text.data(), text.size(), !withRoomPastTheEnd).get(root)) {
        // Integers beyond 64 bits are numbers all the same, read as the nearest double. The library would end the
        // text at a zero byte, which no JSON text holds.
        if (error != simdjson::NUMBER_ERROR || text.find('\0') != std::string_view::npos)
            return std::nullopt;
        TreeBuilder builder;
        if (!nlohmann::json::sax_parse(text, &builder))
            return std::nullopt;
        parsed->tree = std::move(builder).take();
    } else if (!nestsWithin(parsed->document, maxDepth)) {
        return std::nullopt;
    }
    return JsonDocument(std::move(parsed));
}

JsonView JsonDocument::root() const {
    if (parsed_->tree)
        return *parsed_->tree;
    return JsonView::parsed(viewOf(parsed_->document.root()));
}

std::optional<Json> Json::parse(std::string_view text) {
    const std::optional<JsonDocument> document = JsonDocument::parse(text);
    if (!document)
        return std::nullopt;
    return document->root().tree();
}

int JsonView::integer() const {
    return roundToInt(number());
}

struct JsonView::Tape {
    static Tape of(const void* document) {
        const auto& parsed = *static_cast<const simdjson::dom::document*>(document);
        return {document, parsed.tape.get(), parsed.string_buf.get()};
    }

    const void* document;
    const std::uint64_t* words;
    const std::uint8_t* texts;
};

/// The document's tape holds a word for each value: its type in the top byte and a payload below. A number has its
/// value in the next word, a text an offset into the document's texts, where its length stands before it, and an array
/// or object the place just past the word that closes it.
[[gnu::always_inline]] inline JsonView JsonView::onTape(const Tape& tape, std::size_t& word) {
    const std::uint64_t entry = tape.words[word];
    const auto nextWord = [&] { return tape.words[word + 1]; };
    JsonView view;
    switch (static_cast<simdjson::internal::tape_type>(entry >> 56)) {
    case simdjson::internal::tape_type::START_ARRAY:
    case simdjson::internal::tape_type::START_OBJECT:
        view.type_ = static_cast<char>(entry >> 56) == '[' ? Json::Type::Array : Json::Type::Object;
        view.document_ = tape.document;
        view.extent_ = static_cast<std::uint32_t>(word);
        word = static_cast<std::uint32_t>(entry);
        return view;
    case simdjson::internal::tape_type::STRING: {
        const std::uint8_t* const text = tape.texts + (entry & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t length = 0;
        std::memcpy(&length, text, sizeof length);
        view.type_ = Json::Type::Text;
        view.text_ = reinterpret_cast<const char*>(text + sizeof length);
        view.extent_ = length;
        break;
    }
    case simdjson::internal::tape_type::INT64:
        view.type_ = Json::Type::Number;
        view.number_ = static_cast<double>(std::bit_cast<std::int64_t>(nextWord()));
        ++word;
        break;
    case simdjson::internal::tape_type::UINT64:
        view.type_ = Json::Type::Number;
        view.number_ = static_cast<double>(nextWord());
        ++word;
        break;
    case simdjson::internal::tape_type::DOUBLE:
        view.type_ = Json::Type::Number;
        view.number_ = std::bit_cast<double>(nextWord());
        ++word;
        break;
    case simdjson::internal::tape_type::TRUE_VALUE:
    case simdjson::internal::tape_type::FALSE_VALUE:
        view.type_ = Json::Type::Number;
        view.number_ = static_cast<char>(entry >> 56) == 't' ? 1 : 0;
        break;
    default: break;
    }
    ++word;
    return view;
}

JsonView JsonView::parsed(Handle handle) {
    std::size_t word = handle.index;
    return onTape(Tape::of(handle.document), word);
}

std::size_t JsonView::parsedSize() const {
    switch (type_) {
    case Json::Type::Array: return arrayOf(handleOf<simdjson::dom::element>(container())).size();
    case Json::Type::Object: return objectOf(handleOf<simdjson::dom::element>(container())).size();
    default: return 0;
    }
}

void JsonView::appendMembers(std::vector<std::string_view>& names, std::vector<JsonView>& values) const {
    if (inTree_ || !(isArray() || isObject())) {
        for (const JsonMember member : *this) {
            names.push_back(member.key);
            values.push_back(member.value);
        }
    } else {
        // Straight along the tape: a member is its name's word and then its value's.
        const Tape tape = Tape::of(document_);
        const std::size_t end = static_cast<std::uint32_t>(tape.words[extent_]) - 1;
        const bool inObject = isObject();
        for (std::size_t word = extent_ + 1; word < end;) {
            if (inObject) {
                const std::uint8_t* const name =
                    tape.texts + (tape.words[word++] & simdjson::internal::JSON_VALUE_MASK);
                std::uint32_t length = 0;
                std::memcpy(&length, name, sizeof length);
                names.emplace_back(reinterpret_cast<const char*>(name + sizeof length), length);
            } else {
                names.emplace_back();
            }
            values.push_back(onTape(tape, word));
        }
    }
}

JsonView::Iterator JsonView::begin() const {
    if (inTree_)
        return {node_, 0};
    switch (type_) {
    case Json::Type::Array: return {viewOf(arrayOf(handleOf<simdjson::dom::element>(container())).begin()), false};
    case Json::Type::Object: return {viewOf(objectOf(handleOf<simdjson::dom::element>(container())).begin()), true};
    default: return {Handle{}, false};
    }
}

JsonView::Iterator JsonView::end() const {
    if (inTree_)
        return {node_, node_->size()};
    switch (type_) {
    case Json::Type::Array: return {viewOf(arrayOf(handleOf<simdjson::dom::element>(container())).end()), false};
    case Json::Type::Object: return {viewOf(objectOf(handleOf<simdjson::dom::element>(container())).end()), true};
    default: return {Handle{}, false};
    }
}

JsonMember JsonView::Iterator::parsedMember() const {
    if (!inObject_)
        return {{}, parsed(viewOf(*handleOf<simdjson::dom::array::iterator>(at_)))};
    const auto member = handleOf<simdjson::dom::object::iterator>(at_);
    return {member.key(), parsed(viewOf(member.value()))};
}

void JsonView::Iterator::advanceParsed() {
    if (inObject_)
        at_ = viewOf(++handleOf<simdjson::dom::object::iterator>(at_));
    else
        at_ = viewOf(++handleOf<simdjson::dom::array::iterator>(at_));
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
    if (inTree_)
        return node_->keyAt(index);
    const std::optional<JsonMember> member = memberAt(index);
    return member ? member->key : std::string_view();
}

JsonView JsonView::at(std::size_t index) const {
    if (inTree_)
        return node_->at(index);
    const std::optional<JsonMember> member = memberAt(index);
    return member ? member->value : JsonView(noEntry);
}

JsonView JsonView::operator[](std::string_view key) const {
    if (inTree_)
        return (*node_)[key];
    if (isObject())
        for (const JsonMember member : *this)
            if (member.key == key)
                return member.value;
    return nothing;
}

Json JsonView::tree() const {
    return inTree_ ? *node_ : ParsedJson::tree(*this);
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
