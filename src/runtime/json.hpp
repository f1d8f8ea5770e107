#pragma once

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
    Json(std::string text) : type_(Type::Text), text_(std::move(text)) {}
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
    const std::string& text() const { return text_; }

    /// The entries of an array, or the members' values of an object.
    const std::vector<Json>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    const std::string& keyAt(std::size_t index) const { return keys_[index]; }
    const Json& at(std::size_t index) const;
    const Json& operator[](std::string_view key) const;

    void reserve(std::size_t count);
    Json& push(Json value);
    /// Appends a member without looking for an earlier one of that name.
    Json& add(std::string_view key, Json value);

    bool operator==(const Json&) const;

private:
    friend struct ParsedJson;

    Type type_ = Type::Null;
    double number_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<std::string> keys_;
};

} // namespace palmora
