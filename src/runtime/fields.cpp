#include "runtime/fields.hpp"

#include "runtime/assets.hpp"

namespace palmora {

namespace {

template <class Visit>
class Visiting final : public FieldVisitor {
public:
    explicit Visiting(Visit visit) : visit_(visit) {}
    void visit(std::string_view name, Field field) override { visit_(name, field); }

private:
    Visit visit_;
};

/// Finds members by name, at once when they are asked for in the order in which they stand.
class MemberCursor {
public:
    explicit MemberCursor(const Json& object) : object_(object) {}

    const Json* find(std::string_view name) {
        for (std::size_t tried = 0; tried < object_.size(); ++tried) {
            const std::size_t index = next_;
            next_ = next_ + 1 == object_.size() ? 0 : next_ + 1;
            if (object_.keyAt(index) == name)
                return &object_.at(index);
        }
        return nullptr;
    }

private:
    const Json& object_;
    std::size_t next_ = 0;
};

template <class Named>
Json nameToJson(Named value) {
    const std::string_view name = value ? nameOf(value) : "";
    return name.empty() ? Json() : Json(std::string(name));
}

template <class Named>
bool nameFromJson(const Json& json, Named& value, Named (*find)(std::string_view)) {
    value = json.isText() ? find(json.text()) : Named{};
    return value || json.isNull();
}

} // namespace

Json Fields::read() const {
    constexpr std::size_t typicalCount = 40;
    Json object = Json::object(typicalCount);
    Visiting visitor([&](std::string_view name, Field field) { object.add(name, field.read()); });
    visit_(object_, visitor);
    return object;
}

void Fields::printMembers(JsonWriter& writer) const {
    Visiting visitor([&](std::string_view name, Field field) {
        writer.key(name);
        field.print(writer);
    });
    visit_(object_, visitor);
}

std::optional<Field> Fields::find(std::string_view wanted) const {
    std::optional<Field> found;
    Visiting visitor([&](std::string_view name, Field field) {
        if (name == wanted)
            found = field;
    });
    visit_(object_, visitor);
    return found;
}

bool Fields::offer(const Json& object, bool (Field::*take)(const Json&) const) const {
    if (!object.isObject())
        return false;
    bool allFit = true;
    MemberCursor members(object);
    Visiting visitor([&](std::string_view name, Field field) {
        if (const Json* value = members.find(name))
            allFit &= (field.*take)(*value);
    });
    visit_(object_, visitor);
    return allFit;
}

bool Fields::offer(const Json& object, bool (Field::*take)(const Json&) const, MemberPlan& plan) const {
    const void* names = object.namesIdentity();
    if (!object.isObject() || !names)
        return offer(object, take);
    char* const start = static_cast<char*>(object_);
    bool allFit = true;
    if (plan.names == names) {
        for (const MemberPlan::Step& step : plan.steps)
            allFit &= (Field{start + step.offset, step.access}.*take)(object.at(step.member));
        return allFit;
    }
    plan = {.names = names, .steps = {}};
    MemberCursor members(object);
    Visiting visitor([&](std::string_view name, Field field) {
        const Json* value = members.find(name);
        if (!value)
            return;
        const std::size_t member = static_cast<std::size_t>(value - &object.at(0));
        plan.steps.push_back({static_cast<char*>(field.address) - start, field.access, member});
        allFit &= (field.*take)(*value);
    });
    visit_(object_, visitor);
    return allFit;
}

bool Fields::accepts(const Json& object) const {
    return offer(object, &Field::accepts);
}

bool Fields::write(const Json& object) const {
    return offer(object, &Field::write);
}

bool Fields::accepts(const Json& object, MemberPlan& plan) const {
    return offer(object, &Field::accepts, plan);
}

bool Fields::write(const Json& object, MemberPlan& plan) const {
    return offer(object, &Field::write, plan);
}

Json toJson(double value) {
    return value;
}

Json toJson(int value) {
    return static_cast<double>(value);
}

Json toJson(bool value) {
    return value ? 1.0 : 0.0;
}

Json toJson(const std::string& value) {
    return value;
}

Json toJson(Point value) {
    return toJson(std::array{value.x, value.y});
}

Json toJson(Colour value) {
    return static_cast<double>(value.packed());
}

Json toJson(Sprite value) {
    return nameToJson(value);
}

Json toJson(Sound value) {
    return nameToJson(value);
}

Json toJson(Song value) {
    return nameToJson(value);
}

Json toJson(Font value) {
    return nameToJson(value);
}

Json toJson(KindId value) {
    return nameToJson(value);
}

Json toJson(Room value) {
    return nameToJson(value);
}

bool fromJson(const Json& json, double& value) {
    value = json.number();
    return json.isNumber();
}

bool fromJson(const Json& json, int& value) {
    value = json.integer();
    return json.isNumber();
}

bool fromJson(const Json& json, bool& value) {
    value = json.number() >= 0.5;
    return json.isNumber();
}

bool fromJson(const Json& json, std::string& value) {
    value = json.text();
    return json.isText();
}

bool fromJson(const Json& json, Point& value) {
    return json.isArray() && json.size() == 2 && fromJson(json.at(0), value.x) && fromJson(json.at(1), value.y);
}

bool fromJson(const Json& json, Colour& value) {
    value = Colour::unpack(static_cast<std::uint32_t>(json.integer()));
    return json.isNumber();
}

bool fromJson(const Json& json, Sprite& value) {
    // A captured picture may have been freed since it was stored. That is no damage: it reads as none.
    return nameFromJson(json, value, findSprite) || json.text().starts_with(capturedPrefix);
}

bool fromJson(const Json& json, Sound& value) {
    return nameFromJson(json, value, findSound);
}

bool fromJson(const Json& json, Song& value) {
    return nameFromJson(json, value, findSong);
}

bool fromJson(const Json& json, Font& value) {
    return nameFromJson(json, value, findFont);
}

bool fromJson(const Json& json, KindId& value) {
    return nameFromJson(json, value, findKind);
}

bool fromJson(const Json& json, Room& value) {
    return nameFromJson(json, value, findRoom);
}

} // namespace palmora
