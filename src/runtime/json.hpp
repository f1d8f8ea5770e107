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
    enum class Type { Null, Number, Text, Array, Object };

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

/// One value of a text read into tokens. An array or object is followed by all that it holds, its entries or members
/// one after the other.
struct JsonToken {
    /// A stretch of the texts that the tokens share.
    struct Slice {
        std::uint32_t start;
        std::uint32_t length;
    };

    Json::Type type = Json::Type::Null;
    std::uint32_t span = 1; ///< The tokens of this value, itself included.
    Slice key{};            ///< Its name, as a member of an object.
    union {
        double number = 0;
        Slice text;
        std::uint32_t count; ///< The entries of an array or the members of an object.
    };
};

struct JsonMember;

/// A value to be read, wherever it stands: in a tree of values or among the tokens of a text. It reads as Json does,
/// with an empty answer for the wrong type or an absent member.
class JsonView {
public:
    class Iterator;

    JsonView(const Json& value) : at_(&value) {}
    JsonView(const JsonToken& token, const char* texts) : at_(&token), texts_(texts) {}

    Json::Type type() const { return texts_ ? token().type : node().type(); }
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
    std::size_t size() const;
    std::string_view keyAt(std::size_t index) const;
    JsonView at(std::size_t index) const;
    JsonView operator[](std::string_view key) const;

    /// The value as a tree of its own.
    Json tree() const;
    std::string dump() const;

private:
    std::optional<JsonMember> memberAt(std::size_t index) const;
    const JsonToken& token() const { return *static_cast<const JsonToken*>(at_); }
    const Json& node() const { return *static_cast<const Json*>(at_); }
    std::string_view slice(JsonToken::Slice slice) const { return {texts_ + slice.start, slice.length}; }

    const void* at_;
    const char* texts_ = nullptr; ///< Set for a token, which holds its texts there.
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
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

private:
    friend class JsonView;
    Iterator(const void* at, const char* texts, const Json* owner, std::size_t index)
        : at_(at), texts_(texts), owner_(owner), index_(index) {}

    const void* at_;
    const char* texts_;
    const Json* owner_; ///< A tree's array or object,
    std::size_t index_; ///< and the place of the entry in it.
};

/// A whole JSON text read into one run of tokens, without a value built for each thing that it holds: the quick way
/// to read a long text that is gone through only a few times, such as a checkpoint.
class JsonTokens {
public:
    /// What a parse writes them with.
    class Writer;

    /// Nothing unless the whole text is one sound value: the texts that Json::parse takes.
    static std::optional<JsonTokens> parse(std::string_view text);

    JsonView root() const { return {tokens_.front(), texts_.data()}; }

private:
    JsonTokens() = default;

    std::vector<JsonToken> tokens_;
    std::string texts_;
};

inline double JsonView::number() const {
    if (!texts_)
        return node().number();
    return token().type == Json::Type::Number ? token().number : 0;
}

inline std::string_view JsonView::text() const {
    if (!texts_)
        return node().text();
    return token().type == Json::Type::Text ? slice(token().text) : std::string_view();
}

inline std::size_t JsonView::size() const {
    if (!texts_)
        return node().size();
    return isArray() || isObject() ? token().count : 0;
}

inline JsonView::Iterator JsonView::begin() const {
    if (!texts_)
        return {node().items().data(), nullptr, &node(), 0};
    return {&token() + 1, texts_, nullptr, 0};
}

inline JsonView::Iterator JsonView::end() const {
    if (!texts_)
        return {node().items().data() + node().size(), nullptr, &node(), node().size()};
    return {&token() + token().span, texts_, nullptr, 0};
}

inline JsonMember JsonView::Iterator::operator*() const {
    if (!texts_) {
        const Json& value = *static_cast<const Json*>(at_);
        return {owner_->isObject() ? std::string_view(owner_->keyAt(index_)) : std::string_view(), value};
    }
    const JsonToken& token = *static_cast<const JsonToken*>(at_);
    return {{texts_ + token.key.start, token.key.length}, {token, texts_}};
}

inline JsonView::Iterator& JsonView::Iterator::operator++() {
    if (!texts_) {
        at_ = static_cast<const Json*>(at_) + 1;
        ++index_;
    } else {
        const JsonToken* token = static_cast<const JsonToken*>(at_);
        at_ = token + token->span;
    }
    return *this;
}

} // namespace palmora
