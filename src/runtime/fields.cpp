/*
 * Turns an object's fields into JSON and back by sending a visitor through its field list and
 * working on each field through its access functions. Incoming members are matched to fields by
 * name, with a cursor that profits when both stand in the same order. A plan keeps the result of
 * that matching as offsets, so that further objects with the same member names need no search;
 * check it with fits before its values are offered. The conversions at the end give each type its
 * stored form, and the access functions in the header call them.
 */
#include "runtime/fields.hpp"

#include "runtime/assets.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace palmora {

namespace {

// Lets a lambda serve as a visitor. The lambdas here capture locals by reference, so a visitor
// must not outlive the call that made it.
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
    explicit MemberCursor(std::span<const std::string_view> names) : names_(names) {}

    /// The place of the member, or nothing.
    std::optional<std::size_t> find(std::string_view name) {
        // Each search starts after the last hit and wraps round. With members x, y, z, asking for
        // y tries x and y, asking for z then hits at once, and x is found by wrapping to 0. A
        // missing name costs one full round and leaves next_ where it was.
        for (std::size_t tried = 0; tried < names_.size(); ++tried) {
            const std::size_t index = next_;
            next_ = next_ + 1 == names_.size() ? 0 : next_ + 1;
            if (names_[index] == name)
                return index;
        }
        return std::nullopt;
    }

private:
    std::span<const std::string_view> names_;
    std::size_t next_ = 0;
};

template <class Named>
Json nameToJson(Named value) {
    // A value without a name becomes null just as an empty one does, so it reads back as none.
    const std::string_view name = value ? nameOf(value) : "";
    return name.empty() ? Json() : Json(std::string(name));
}

template <class Named>
bool nameFromJson(JsonView json, Named& value, Named (*find)(std::string_view)) {
    // The value is overwritten even when the answer is false, so callers pass a scratch value.
    // Null is accepted as none, while a number or a name that finds nothing is refused.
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
        // The visit cannot stop early, so the last match wins. A parent's fields come first, which
        // lets a kind's own field hide one of the same name.
        if (name == wanted)
            found = field;
    });
    visit_(object_, visitor);
    return found;
}

bool Fields::offer(JsonView object, bool (Field::*take)(JsonView) const) const {
    if (!object.isObject())
        return false;
    std::vector<std::string_view> names;
    std::vector<JsonView> values;
    object.appendMembers(names, values);
    // Gathered with &= so that a misfit does not end the visit. For two number fields, {"x": 1,
    // "y": "a"} writes x, leaves y alone and answers false. A field without a member does not
    // count as a misfit.
    bool allFit = true;
    MemberCursor cursor(names);
    Visiting visitor([&](std::string_view name, Field field) {
        if (const std::optional<std::size_t> member = cursor.find(name))
            allFit &= (field.*take)(values[*member]);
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

MemberPlan Fields::plan(std::span<const std::string_view> names) const {
    MemberPlan plan;
    plan.names_.assign(names.begin(), names.end());
    // Steps hold distances from the start of the object, not addresses, so they hold for another
    // object of the same kind.
    char* const start = static_cast<char*>(object_);
    MemberCursor cursor(names);
    Visiting visitor([&](std::string_view name, Field field) {
        if (const std::optional<std::size_t> member = cursor.find(name))
            plan.steps_.push_back({static_cast<char*>(field.address) - start, field.access, *member});
    });
    visit_(object_, visitor);
    return plan;
}

// The values are indexed without a check, so there must be as many as the plan has members. A null
// address makes access only test the value.
bool Fields::offer(std::span<const JsonView> values, const MemberPlan& plan, bool writing) const {
    char* const start = static_cast<char*>(object_);
    bool allFit = true;
    for (const MemberPlan::Step& step : plan.steps_)
        allFit &= step.access->write(writing ? start + step.offset : nullptr, values[step.member]);
    return allFit;
}

bool Fields::accepts(std::span<const JsonView> values, const MemberPlan& plan) const {
    return offer(values, plan, false);
}

bool Fields::write(std::span<const JsonView> values, const MemberPlan& plan) const {
    return offer(values, plan, true);
}

namespace {

template <class Word>
Word wordAt(const char* bytes) {
    // Copied, because the bytes of a name need not be aligned for a Word.
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// The same as comparing with ==, a word at a time and without a call, for the short names of fields.
bool sameName(std::string_view a, std::string_view b) {
    const std::size_t length = a.size();
    if (length != b.size())
        return false;
    const char* const x = a.data();
    const char* const y = b.data();
    if (length >= sizeof(std::uint64_t)) {
        // The last word may overlap the one before it.
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < length; at += sizeof(std::uint64_t))
            if (wordAt<std::uint64_t>(x + at) != wordAt<std::uint64_t>(y + at))
                return false;
        // For 13 letters the loop compares bytes 0 to 7 and this word bytes 5 to 12. For exactly 8
        // the loop does not run and this word is the whole name.
        const std::size_t last = length - sizeof(std::uint64_t);
        return wordAt<std::uint64_t>(x + last) == wordAt<std::uint64_t>(y + last);
    }
    if (length >= sizeof(std::uint32_t)) {
        // For 4 to 7 letters two half-size words cover everything: with 6, bytes 0 to 3 and 2 to
        // 5.
        const std::size_t last = length - sizeof(std::uint32_t);
        return wordAt<std::uint32_t>(x) == wordAt<std::uint32_t>(y) &&
               wordAt<std::uint32_t>(x + last) == wordAt<std::uint32_t>(y + last);
    }
    for (std::size_t at = 0; at < length; ++at)
        if (x[at] != y[at])
            return false;
    return true;
}

} // namespace

bool MemberPlan::fits(std::span<const std::string_view> names) const {
    // A different number of names fails before any name is compared.
    return std::ranges::equal(names, names_, sameName);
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

bool fromJson(JsonView json, std::string& value) {
    value = json.text();
    return json.isText();
}

// x may already be changed when y fails. Field access converts into a scratch value, so the field
// itself keeps its old point.
bool fromJson(JsonView json, Point& value) {
    return json.isArray() && json.size() == 2 && fromJson(json.at(0), value.x) && fromJson(json.at(1), value.y);
}

bool fromJson(JsonView json, Colour& value) {
    value = Colour::unpack(static_cast<std::uint32_t>(json.integer()));
    return json.isNumber();
}

// When the name finds nothing, the value is already empty; the prefix only turns the refusal into
// acceptance.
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
