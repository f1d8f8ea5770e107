#pragma once

#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/field_names.hpp"
#include "runtime/ids.hpp"
#include "runtime/json.hpp"
#include "runtime/json_writer.hpp"
#include "runtime/maths.hpp"

#include <array>
#include <span>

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
        bool (*write)(void* field, const JsonView& value);
        /// Writes the text of what read gives.
        void (*print)(JsonWriter& writer, const void* field);
    };
    void* address = nullptr;
    const Access* access = nullptr;

    Json read() const { return access->read(address); }
    void print(JsonWriter& writer) const { access->print(writer, address); }
    bool accepts(JsonView value) const { return access->write(nullptr, value); }
    /// Leaves the field alone and answers false if the value does not fit it.
    bool write(JsonView value) const { return access->write(address, value); }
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

class Fields;

/// Which members of an object go to which fields of one kind, found by name once and then taken again for each object
/// whose members have the same names in the same order, as the records of one kind in a checkpoint mostly have. A plan
/// is only ever used for objects of the kind that it was made for, whose fields all stand in the same places.
class MemberPlan {
public:
    /// Whether the members have the names of those that the plan was made for, in their order.
    bool fits(std::span<const std::string_view> names) const;
    /// How many members the objects that it fits have.
    std::size_t memberCount() const { return names_.size(); }

private:
    friend class Fields;
    struct Step {
        std::ptrdiff_t offset; ///< Of the field from the start of the object.
        const Field::Access* access;
        std::size_t member;
    };

    std::vector<std::string> names_;
    std::vector<Step> steps_; ///< In the order in which the fields are visited; those without a member are left out.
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
    bool accepts(JsonView object) const;
    /// Writes every field that the object names and fits, and answers whether all fitted.
    bool write(JsonView object) const;

    /// The plan for objects with members of these names, in their order.
    MemberPlan plan(std::span<const std::string_view> names) const;
    /// The same as accepts and write, for the values of all the members of an object that the plan fits, in their
    /// order.
    bool accepts(std::span<const JsonView> values, const MemberPlan& plan) const;
    bool write(std::span<const JsonView> values, const MemberPlan& plan) const;

private:
    bool offer(JsonView object, bool (Field::*take)(JsonView) const) const;
    bool offer(std::span<const JsonView> values, const MemberPlan& plan, bool writing) const;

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
// Numbers, the most of any record, are read where they are written.
inline bool fromJson(JsonView json, double& value) {
    value = json.number();
    return json.isNumber();
}
inline bool fromJson(JsonView json, int& value) {
    value = roundToInt(json.number());
    return json.isNumber();
}
inline bool fromJson(JsonView json, bool& value) {
    value = json.number() >= 0.5;
    return json.isNumber();
}
bool fromJson(JsonView json, std::string& value);
bool fromJson(JsonView json, Point& value);
bool fromJson(JsonView json, Colour& value);
bool fromJson(JsonView json, Sprite& value);
bool fromJson(JsonView json, Sound& value);
bool fromJson(JsonView json, Song& value);
bool fromJson(JsonView json, Font& value);
bool fromJson(JsonView json, KindId& value);
bool fromJson(JsonView json, Room& value);

template <class T>
concept Enum = std::is_enum_v<T>;

template <Enum T>
Json toJson(T value) {
    return toJson(static_cast<int>(value));
}

template <Enum T>
bool fromJson(JsonView json, T& value) {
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
bool fromJson(JsonView json, T& value) {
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
bool fromJson(JsonView json, T& list) {
    if (!json.isArray())
        return false;
    const std::size_t count = json.size();
    if constexpr (requires { list.resize(0); })
        list.resize(count);
    else if (count > list.size())
        return false;
    if (count == 0)
        return true;
    auto entry = list.begin();
    for (const JsonMember stored : json)
        if (!fromJson(stored.value, *entry++))
            return false;
    return true;
}

template <class T>
Json toJson(const std::optional<T>& value) {
    return value ? toJson(*value) : Json();
}

template <class T>
bool fromJson(JsonView json, std::optional<T>& value) {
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
    [](void* field, const JsonView& json) {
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
