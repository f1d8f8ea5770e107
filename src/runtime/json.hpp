#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// A JSON value for files and tools. Objects keep their members in order. Reading a value as the wrong type, or a
/// member that is absent, gives an empty answer and never throws, so readers test types where it matters.
class Json {
public:
    enum class Type : std::uint8_t { Null, Number, Text, Array, Object };

    Json() = default;
    Json(double number) : type_(Type::Number), number_(number) {}
    Json(std::string text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();
    static Json array();
    static Json object(std::size_t expectedMembers = 0);

    /// Nothing unless the whole text is one sound value. `true` and `false` read as 1 and 0.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isText() const { return type_ == Type::Text; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    double number() const { return number_; }
    int integer() const;
    const std::string& text() const;

    /// The entries of an array, or the members' values of an object.
    const std::vector<Json>& items() const;
    std::size_t size() const { return items().size(); }
    const std::string& keyAt(std::size_t index) const;
    const Json& at(std::size_t index) const;
    const Json& operator[](std::string_view key) const;

    void reserve(std::size_t count);
    Json& push(Json value);
    /// Appends a member without looking for an earlier one of that name.
    Json& add(std::string_view key, Json value);

    bool operator==(const Json&) const;

private:
    friend struct ParsedJson;
    struct Payload;

    Payload& payload();
    static const Payload none;

    // Numbers are most of what a file holds, so they are kept small, and all else lies in a payload of its own.
    Type type_ = Type::Null;
    double number_ = 0;
    std::unique_ptr<Payload> payload_;
};

/// A text, or the entries of an array, or those and the names of an object's members.
struct Json::Payload {
    using Names = std::vector<std::string>;

    std::string text;
    std::vector<Json> items;
    /// Objects that stand side by side in a file mostly have the same members, so a parse gives them one list of
    /// names between them. It is copied before one of them changes it.
    std::shared_ptr<Names> keys;

    const Names& names() const { return keys ? *keys : noNames; }
    Names& ownNames();

private:
    static const Names noNames;
};

inline const Json::Payload::Names Json::Payload::noNames{};

inline const Json::Payload Json::none{};

inline Json::Json(Json&& other) noexcept = default;
inline Json& Json::operator=(Json&& other) noexcept = default;

inline const std::string& Json::text() const {
    return (payload_ ? *payload_ : none).text;
}

inline const std::vector<Json>& Json::items() const {
    return (payload_ ? *payload_ : none).items;
}

/// What reading past the end of an array or object gives.
inline const Json noEntry{};

inline const Json& Json::at(std::size_t index) const {
    const std::vector<Json>& entries = items();
    return index < entries.size() ? entries[index] : noEntry;
}

inline const std::string& Json::keyAt(std::size_t index) const {
    return (*payload_->keys)[index];
}

struct JsonMember;

/// A value to be read, wherever it stands: in a tree of values or in a document that the fast parser read. It reads as
/// Json does, with an empty answer for the wrong type or an absent member. A parsed value's type, and its number or
/// text, are read when the view is made, for they are what is most asked for.
class JsonView {
public:
    class Iterator;
    /// The fast parser's handle of a value in its document, or of a place among the entries of one, kept as its bytes.
    struct Handle {
        const void* document = nullptr;
        std::size_t index = 0;
        bool operator==(const Handle&) const = default;
    };

    JsonView(const Json& value) : inTree_(true), node_(&value) {}

    Json::Type type() const { return inTree_ ? node_->type() : type_; }
    bool isNull() const { return type() == Json::Type::Null; }
    bool isNumber() const { return type() == Json::Type::Number; }
    bool isText() const { return type() == Json::Type::Text; }
    bool isArray() const { return type() == Json::Type::Array; }
    bool isObject() const { return type() == Json::Type::Object; }

    double number() const;
    int integer() const;
    std::string_view text() const;

    /// The entries of an array, or the members of an object, in their order.
    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const { return inTree_ ? node_->size() : parsedSize(); }
    /// Appends the names and values of the entries or members, as going through them gives them, all in one go. An
    /// entry's name is empty.
    void appendMembers(std::vector<std::string_view>& names, std::vector<JsonView>& values) const;
    std::string_view keyAt(std::size_t index) const;
    JsonView at(std::size_t index) const;
    JsonView operator[](std::string_view key) const;

    /// The value as a tree of its own.
    Json tree() const;
    std::string dump() const;

private:
    friend class JsonDocument;
    JsonView() : node_(nullptr) {}
    /// The view of a value that the fast parser read.
    static JsonView parsed(Handle value);
    /// A parsed document's words and texts.
    struct Tape;
    /// The view of the value whose word in the parser's document is at that place, which then moves past it.
    static JsonView onTape(const Tape& tape, std::size_t& word);
    std::size_t parsedSize() const;
    std::optional<JsonMember> memberAt(std::size_t index) const;

    /// A parsed array's or object's handle.
    Handle container() const { return {document_, extent_}; }

    // Sixteen bytes, as many are kept side by side.
    bool inTree_ = false;
    Json::Type type_ = Json::Type::Null; ///< Of a parsed value;
    std::uint32_t extent_ = 0;           ///< the length of a parsed text, or the place of an array or object.
    union {
        const Json* node_;     ///< In a tree;
        double number_;        ///< or else a parsed number,
        const char* text_;     ///< text,
        const void* document_; ///< or the document of an array or object.
    };
};

/// An entry of an array, which has no name, or a member of an object.
struct JsonMember {
    std::string_view key;
    JsonView value;
};

class JsonView::Iterator {
public:
    JsonMember operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& other) const = default;

private:
    friend class JsonView;
    Iterator(const Json* owner, std::size_t index) : owner_(owner), index_(index) {}
    Iterator(Handle at, bool inObject) : at_(at), inObject_(inObject) {}

    JsonMember parsedMember() const;
    void advanceParsed();

    const Json* owner_ = nullptr; ///< A tree's array or object,
    std::size_t index_ = 0;       ///< and the place of the entry in it;
    Handle at_;                   ///< or else the fast parser's own iterator
    bool inObject_ = false;       ///< over an array's entries or an object's members.
};

/// A whole JSON text as the fast parser read it, without a value built for each thing that it holds: the quick way to
/// read a long text that is gone through only a few times, such as a checkpoint. Its views stay sound as long as it
/// lives, also when it is moved.
class JsonDocument {
public:
    /// Nothing unless the whole text is one sound value: the texts that Json::parse takes.
    static std::optional<JsonDocument> parse(std::string_view text);
    /// The same, read where it lies if its string has this much room past its end, as a file read whole has.
    static std::optional<JsonDocument> parseWhereItLies(const std::string& text);
    static constexpr std::size_t roomPastTheEnd = 64;

    JsonDocument(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonView root() const;

private:
    struct Parsed;
    explicit JsonDocument(std::unique_ptr<Parsed> parsed);
    static std::optional<JsonDocument> parse(std::string_view text, bool withRoomPastTheEnd);

    std::unique_ptr<Parsed> parsed_;
};

inline double JsonView::number() const {
    if (inTree_)
        return node_->number();
    return type_ == Json::Type::Number ? number_ : 0;
}

inline std::string_view JsonView::text() const {
    if (inTree_)
        return node_->text();
    return type_ == Json::Type::Text ? std::string_view(text_, extent_) : std::string_view();
}

inline JsonMember JsonView::Iterator::operator*() const {
    if (!owner_)
        return parsedMember();
    return {owner_->isObject() ? std::string_view(owner_->keyAt(index_)) : std::string_view(), owner_->items()[index_]};
}

inline JsonView::Iterator& JsonView::Iterator::operator++() {
    if (owner_)
        ++index_;
    else
        advanceParsed();
    return *this;
}

} // namespace palmora
