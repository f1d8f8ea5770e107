#include "runtime/fields.hpp"

#include "runtime/assets.hpp"

#include <algorithm>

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
    explicit MemberCursor(std::span<const JsonMember> members) : members_(members) {}

    /// The place of the member, or nothing.
    std::optional<std::size_t> find(std::string_view name) {
        for (std::size_t tried = 0; tried < members_.size(); ++tried) {
            const std::size_t index = next_;
            next_ = next_ + 1 == members_.size() ? 0 : next_ + 1;
            if (members_[index].key == name)
                return index;
        }
        return std::nullopt;
    }

private:
    std::span<const JsonMember> members_;
    std::size_t next_ = 0;
};

std::vector<JsonMember> membersOf(JsonView object) {
    std::vector<JsonMember> members;
    members.reserve(object.size());
    for (const JsonMember member : object)
        members.push_back(member);
    return members;
}

template <class Named>
Json nameToJson(Named value) {
    const std::string_view name = value ? nameOf(value) : "";
    return name.empty() ? Json() : Json(std::string(name));
}

template <class Named>
bool nameFromJson(JsonView json, Named& value, Named (*find)(std::string_view)) {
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

bool Fields::offer(JsonView object, bool (Field::*take)(JsonView) const) const {
    if (!object.isObject())
        return false;
    const std::vector<JsonMember> members = membersOf(object);
    bool allFit = true;
    MemberCursor cursor(members);
    Visiting visitor([&](std::string_view name, Field field) {
        if (const std::optional<std::size_t> member = cursor.find(name))
            allFit &= (field.*take)(members[*member].value);
    });
    visit_(object_, visitor);
    return allFit;
}

bool Fields::accepts(JsonView object) const {
    return offer(object, &Field::accepts);
}

bool Fields::write(JsonView object) const {
    return offer(object, &Field::write);
}

MemberPlan Fields::plan(std::span<const JsonMember> members) const {
    MemberPlan plan;
    plan.names_.reserve(members.size());
    for (const JsonMember member : members)
        plan.names_.emplace_back(member.key);
    char* const start = static_cast<char*>(object_);
    MemberCursor cursor(members);
    Visiting visitor([&](std::string_view name, Field field) {
        if (const std::optional<std::size_t> member = cursor.find(name))
            plan.steps_.push_back({static_cast<char*>(field.address) - start, field.access, *member});
    });
    visit_(object_, visitor);
    return plan;
}

bool Fields::offer(std::span<const JsonView> values, const MemberPlan& plan, bool writing) const {
    char* const start = static_cast<char*>(object_);
    bool allFit = true;
    const JsonView* value = values.data();
    for (const MemberPlan::Step& step : plan.steps_)
        allFit &= step.access->write(writing ? start + step.offset : nullptr, *value++);
    return allFit;
}

bool Fields::accepts(std::span<const JsonView> values, const MemberPlan& plan) const {
    return offer(values, plan, false);
}

bool Fields::write(std::span<const JsonView> values, const MemberPlan& plan) const {
    return offer(values, plan, true);
}

bool MemberPlan::fits(std::span<const JsonMember> members) const {
    return std::ranges::equal(members, names_, {}, &JsonMember::key);
}

void MemberPlan::pick(std::span<const JsonMember> members, std::vector<JsonView>& values) const {
    for (const Step& step : steps_)
        values.push_back(members[step.member].value);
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

bool fromJson(JsonView json, double& value) {
    value = json.number();
    return json.isNumber();
}

bool fromJson(JsonView json, int& value) {
    value = json.integer();
    return json.isNumber();
}

bool fromJson(JsonView json, bool& value) {
    value = json.number() >= 0.5;
    return json.isNumber();
}

bool fromJson(JsonView json, std::string& value) {
    value = json.text();
    return json.isText();
}

bool fromJson(JsonView json, Point& value) {
    return json.isArray() && json.size() == 2 && fromJson(json.at(0), value.x) && fromJson(json.at(1), value.y);
}

bool fromJson(JsonView json, Colour& value) {
    value = Colour::unpack(static_cast<std::uint32_t>(json.integer()));
    return json.isNumber();
}

bool fromJson(JsonView json, Sprite& value) {
    // A captured picture may have been freed since it was stored. That is no damage: it reads as none.
    return nameFromJson(json, value, findSprite) || json.text().starts_with(capturedPrefix);
}

bool fromJson(JsonView json, Sound& value) {
    return nameFromJson(json, value, findSound);
}

bool fromJson(JsonView json, Song& value) {
    return nameFromJson(json, value, findSong);
}

bool fromJson(JsonView json, Font& value) {
    return nameFromJson(json, value, findFont);
}

bool fromJson(JsonView json, KindId& value) {
    return nameFromJson(json, value, findKind);
}

bool fromJson(JsonView json, Room& value) {
    return nameFromJson(json, value, findRoom);
}

} // namespace palmora
