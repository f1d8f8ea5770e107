#pragma once

#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/field_names.hpp"
#include "runtime/ids.hpp"
#include "runtime/json.hpp"
#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <array>

// One list of fields per kind serves checkpoints, room files and the playtest tool.
// A field may be a number, bool, enum, string, Point, Colour, asset, KindId, Room, Ref or a struct with
// RECORD_FIELDS, or a std::array, std::vector or std::optional of those. Surfaces are never listed.

/// Lists the fields that a kind (or a shared base made with Extends) adds to its parent's.
#define FIELDS(...)                                                                                                    \
    void visitFields(::palmora::FieldVisitor& visitor) override {                                                      \
        static_assert(std::is_same_v<decltype(this), This*>, "derive from Kind<> or Extends<>");                       \
        Base::visitFields(visitor);                                                                                    \
        visitor.visitAll(FIELD_NAMES(__VA_ARGS__), __VA_ARGS__);                                                       \
    }

/// Lists the fields of a plain struct.
#define RECORD_FIELDS(...)                                                                                             \
    void visitFields(::palmora::FieldVisitor& visitor) {                                                               \
        visitor.visitAll(FIELD_NAMES(__VA_ARGS__), __VA_ARGS__);                                                       \
    }

namespace palmora {

/// One field of some object, whatever its type.
struct Field {
    struct Access {
        Json (*read)(const void* field);
        /// With a null field, only answers whether the value would do.
        bool (*write)(void* field, const Json& value);
        /// Writes the text of what read gives.
        void (*print)(JsonWriter& writer, const void* field);
    };
    void* address = nullptr;
    const Access* access = nullptr;

    Json read() const { return access->read(address); }
    void print(JsonWriter& writer) const { access->print(writer, address); }
    bool accepts(const Json& value) const { return access->write(nullptr, value); }
    /// Leaves the field alone and answers false if the value does not fit it.
    bool write(const Json& value) const { return access->write(address, value); }
};

template <class T>
Field fieldOf(T& member);

class FieldVisitor {
public:
    virtual void visit(std::string_view name, Field field) = 0;

    template <std::size_t Count, class... T>
    void visitAll(const std::array<std::string_view, Count>& names, T&... members) {
        static_assert(Count == sizeof...(T), "one name for each field");
        const Field fields[] = {fieldOf(members)...};
        for (std::size_t i = 0; i < Count; ++i)
            visit(names[i], fields[i]);
    }

protected:
    ~FieldVisitor() = default;
};

/// Which members of an object went to which fields of one kind, found by name once and then taken again for each
/// object that shares its list of names, as the records of one kind in a parsed checkpoint do. A plan is only ever
/// used for objects of the one kind that it was made for, whose fields all stand in the same places.
struct MemberPlan {
    struct Step {
        std::ptrdiff_t offset; ///< Of the field from the start of the object.
        const Field::Access* access;
        std::size_t member;
    };
    const void* names = nullptr;
    std::vector<Step> steps; ///< In the order in which the fields are visited; those without a member are left out.
};

/// Any object that has a field list: an instance, the globals, a record.
class Fields {
public:
    template <class T>
    requires requires(T& object, FieldVisitor& visitor) { object.visitFields(visitor); }
    Fields(T& object)
        : object_(&object), visit_([](void* o, FieldVisitor& v) { static_cast<T*>(o)->visitFields(v); }) {}

    /// An object with one member for each field.
    Json read() const;
    /// Writes those members into the writer's open object, without building the object.
    void printMembers(JsonWriter& writer) const;
    std::optional<Field> find(std::string_view name) const;
    /// Whether every member of the object that names a field fits it. Other members are ignored.
    bool accepts(const Json& object) const;
    /// Writes every field that the object names and fits, and answers whether all fitted.
    bool write(const Json& object) const;
    /// The same, with a plan kept for objects of one kind only.
    bool accepts(const Json& object, MemberPlan& plan) const;
    bool write(const Json& object, MemberPlan& plan) const;

private:
    bool offer(const Json& object, bool (Field::*take)(const Json&) const) const;
    bool offer(const Json& object, bool (Field::*take)(const Json&) const, MemberPlan& plan) const;

    void* object_;
    void (*visit_)(void*, FieldVisitor&);
};

// The stored form of each type. Assets, kinds and rooms go by name, and "none" is null.
Json toJson(double value);
Json toJson(int value);
Json toJson(bool value);
Json toJson(const std::string& value);
Json toJson(Point value);
Json toJson(Colour value);
Json toJson(Sprite value);
Json toJson(Sound value);
Json toJson(Song value);
Json toJson(Font value);
Json toJson(KindId value);
Json toJson(Room value);
bool fromJson(const Json& json, double& value);
bool fromJson(const Json& json, int& value);
bool fromJson(const Json& json, bool& value);
bool fromJson(const Json& json, std::string& value);
bool fromJson(const Json& json, Point& value);
bool fromJson(const Json& json, Colour& value);
bool fromJson(const Json& json, Sprite& value);
bool fromJson(const Json& json, Sound& value);
bool fromJson(const Json& json, Song& value);
bool fromJson(const Json& json, Font& value);
bool fromJson(const Json& json, KindId& value);
bool fromJson(const Json& json, Room& value);

template <class T>
concept Enum = std::is_enum_v<T>;

template <Enum T>
Json toJson(T value) {
    return toJson(static_cast<int>(value));
}

template <Enum T>
bool fromJson(const Json& json, T& value) {
    value = static_cast<T>(json.integer());
    return json.isNumber();
}

template <class T>
concept Record = std::is_constructible_v<Fields, T&>;

template <Record T>
Json toJson(const T& value) {
    return Fields(const_cast<T&>(value)).read();
}

template <Record T>
bool fromJson(const Json& json, T& value) {
    return Fields(value).write(json);
}

template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) {
    list.data();
};

template <List T>
Json toJson(const T& list) {
    Json json = Json::array();
    for (const auto& entry : list)
        json.push(toJson(entry));
    return json;
}

template <List T>
bool fromJson(const Json& json, T& list) {
    if constexpr (requires { list.resize(0); })
        list.resize(json.size());
    if (!json.isArray() || json.size() > list.size())
        return false;
    for (std::size_t i = 0; i < json.size(); ++i)
        if (!fromJson(json.at(i), list[i]))
            return false;
    return true;
}

template <class T>
Json toJson(const std::optional<T>& value) {
    return value ? toJson(*value) : Json();
}

template <class T>
bool fromJson(const Json& json, std::optional<T>& value) {
    value.reset();
    return json.isNull() || fromJson(json, value.emplace());
}

namespace detail {

/// A property that stands for a plain value names that value's type as `Value`.
template <class T>
struct Stored {
    using Type = T;
};
template <class T>
requires requires {
    typename T::Value;
}
struct Stored<T> {
    using Type = typename T::Value;
};

template <class T, class Value = typename Stored<T>::Type>
inline constexpr Field::Access accessTo{
    [](const void* field) {
        const Value& value = *static_cast<const T*>(field);
        return toJson(value);
    },
    [](void* field, const Json& json) {
        Value value{};
        if (!fromJson(json, value))
            return false;
        if (field)
            *static_cast<T*>(field) = std::move(value);
        return true;
    },
    [](JsonWriter& writer, const void* field) {
        const Value& value = *static_cast<const T*>(field);
        // Numbers, the most of any record, are written without a value in between.
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            writer.number(toJson(value).number());
        else
            writer.value(toJson(value));
    },
};

} // namespace detail

template <class T>
Field fieldOf(T& member) {
    return {&member, &detail::accessTo<T>};
}

} // namespace palmora
