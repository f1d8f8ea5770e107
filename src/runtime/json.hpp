#pragma once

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
    /// The same for two objects exactly when they share one list of names: no members, or alike neighbours of a parse.
    const void* namesIdentity() const;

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

inline const void* Json::namesIdentity() const {
    return payload_ ? payload_->keys.get() : nullptr;
}

inline const std::string& Json::keyAt(std::size_t index) const {
    return (*payload_->keys)[index];
}

} // namespace palmora
