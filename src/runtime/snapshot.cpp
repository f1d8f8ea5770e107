#include "runtime/snapshot.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"

#include <charconv>
#include <unordered_set>

namespace palmora {

namespace {

constexpr std::string_view kindMember = "object_index";
constexpr std::string_view deactivatedMember = "deactivated";

/// While a snapshot is being put back: the instance that now stands for each recorded id.
using Successors = std::unordered_map<InstanceId, Instance*>;
const Successors* successors = nullptr;

std::optional<InstanceId> idNamed(const std::string& digits) {
    InstanceId id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() && id >= 0 ? std::optional(id) : std::nullopt;
}

/// A member of records that share their names stands in the same place in each, so it is looked up by name once
/// for each list of names.
class MemberPlace {
public:
    explicit MemberPlace(std::string_view name) : name_(name) {}

    const Json& in(const Json& record) {
        const void* names = record.namesIdentity();
        if (!names)
            return record[name_];
        if (names != names_) {
            names_ = names;
            place_ = firstPlace(record);
        }
        return record.at(place_);
    }

private:
    /// The first member of that name, as record[name] finds it, or a place past the end.
    std::size_t firstPlace(const Json& record) const {
        std::size_t place = 0;
        while (place < record.size() && record.keyAt(place) != name_)
            ++place;
        return place;
    }

    std::string_view name_;
    const void* names_ = nullptr;
    std::size_t place_ = 0;
};

KindId kindOfRecord(const Json& record, MemberPlace& kindPlace) {
    return findKind(kindPlace.in(record).text());
}

/// An instance that is in no room, to ask which fields its kind has.
std::unique_ptr<Instance> specimenOf(KindId kind) {
    return std::unique_ptr<Instance>(internal::kindInfo(kind).construct());
}

class Restoration {
public:
    Restoration(const Json& snapshot, LeftAlone leftAlone) : snapshot_(snapshot), leftAlone_(leftAlone) {
        successors = &restored_;
        // Each pass asks every record for its kind, whose member stands last.
        kinds_.reserve(snapshot.size());
        ids_.reserve(snapshot.size());
        MemberPlace kindPlace(kindMember);
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            kinds_.push_back(kindOfRecord(snapshot.at(i), kindPlace));
            ids_.push_back(idNamed(snapshot.keyAt(i)).value_or(noInstance));
        }
    }
    ~Restoration() { successors = nullptr; }

    void run() {
        activateAll();
        keepSurvivors();
        for (Instance* stranger : strangers())
            stranger->destroy();
        forRecords([&](InstanceId id, KindId kind, const Json& record) {
            if (restored_.contains(id))
                remake(*restored_[id], kind, record);
        });
        forRecords([&](InstanceId id, KindId kind, const Json& record) {
            if (!restored_.contains(id))
                remake(recreate(id, kind, record), kind, record);
        });
        for (Instance* spawnedMeanwhile : strangers())
            population.discard(*spawnedMeanwhile);
        // Once more, now that every reference can be resolved and no creation handler is left to disturb the values.
        activateAll();
        forRecords([&](InstanceId id, KindId kind, const Json& record) { settle(*restored_[id], kind, record); });
    }

private:
    template <class Visit>
    void forRecords(Visit visit) const {
        for (std::size_t i = 0; i < snapshot_.size(); ++i)
            if (!leftAlone_(kinds_[i]))
                visit(ids_[i], kinds_[i], snapshot_.at(i));
    }

    void claim(InstanceId id, Instance& instance) {
        restored_[id] = &instance;
        claimed_.insert(&instance);
        Population::protect(instance, true);
    }

    void keepSurvivors() {
        forRecords([&](InstanceId id, KindId kind, const Json&) {
            // A file from an earlier run may hold an id that something else has now.
            if (Instance* instance = findInstance(id); instance && instance->kind() == kind)
                claim(id, *instance);
        });
    }

    std::vector<Instance*> strangers() const {
        std::vector<Instance*> found;
        for (Instance* instance : population.everyone())
            if (instance->alive() && !claimed_.contains(instance) && !leftAlone_(instance->kind()))
                found.push_back(instance);
        return found;
    }

    Instance& recreate(InstanceId id, KindId kind, const Json& record) {
        Instance& instance = population.add(kind, {record["x"].number(), record["y"].number()}, population.newId());
        instance.depth = record["depth"].number();
        claim(id, instance);
        return instance;
    }

    void remake(Instance& instance, KindId kind, const Json& record) {
        instance.endPath();
        instance.create();
        Fields(instance).write(record, plans_[kind.index]);
    }

    void settle(Instance& instance, KindId kind, const Json& record) {
        Fields(instance).write(record, plans_[kind.index]);
        instance.previous = instance.position();
        Population::protect(instance, false);
        if (deactivatedPlace_.in(record).number() != 0)
            deactivate(instance);
    }

    const Json& snapshot_;
    LeftAlone leftAlone_;
    std::vector<KindId> kinds_;
    std::vector<InstanceId> ids_;
    MemberPlace deactivatedPlace_{deactivatedMember};
    Successors restored_;
    std::unordered_set<const Instance*> claimed_;
    /// A kind's records share their names, so where its fields stand is found once.
    std::unordered_map<int, MemberPlan> plans_;
};

/// The instance's fields, then its kind, and whether it is deactivated only if it is.
void writeRecord(JsonWriter& writer, Instance& instance) {
    writer.key(std::to_string(instance.id()));
    writer.openObject();
    Fields(instance).printMembers(writer);
    writer.key(kindMember);
    writer.value(toJson(instance.kind()));
    if (!instance.present()) {
        writer.key(deactivatedMember);
        writer.value(toJson(true));
    }
    writer.closeObject();
}

} // namespace

bool detail::readReference(const Json& json, InstanceId& id) {
    id = json.isNumber() ? json.integer() : noInstance;
    if (successors) {
        const auto found = successors->find(id);
        id = found == successors->end() ? noInstance : found->second->id();
    }
    return json.isNumber() || json.isNull();
}

std::string snapshotText(LeftAlone leftAlone) {
    std::string text;
    JsonWriter writer(text);
    writer.openObject();
    for (Instance* instance : population.everyone())
        if (instance->alive() && instance->kind() && !leftAlone(instance->kind()))
            writeRecord(writer, *instance);
    writer.closeObject();
    return text;
}

Json snapshotInstances(LeftAlone leftAlone) {
    return Json::parse(snapshotText(leftAlone)).value();
}

bool isSoundSnapshot(const Json& snapshot) {
    if (!snapshot.isObject())
        return false;
    struct Specimen {
        std::unique_ptr<Instance> instance;
        MemberPlan plan;
    };
    std::unordered_map<int, Specimen> specimens;
    std::unordered_set<InstanceId> seen;
    MemberPlace kindPlace(kindMember);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Json& record = snapshot.at(i);
        const KindId kind = kindOfRecord(record, kindPlace);
        const std::optional<InstanceId> id = idNamed(snapshot.keyAt(i));
        if (!id || !seen.insert(*id).second || !isWritten(kind))
            return false;
        Specimen& specimen = specimens[kind.index];
        if (!specimen.instance)
            specimen.instance = specimenOf(kind);
        if (!Fields(*specimen.instance).accepts(record, specimen.plan))
            return false;
    }
    return true;
}

void restoreInstances(const Json& snapshot, LeftAlone leftAlone, const std::function<void()>& alongside) {
    Restoration restoration(snapshot, leftAlone);
    restoration.run();
    if (alongside)
        alongside();
}

bool isRestoring() {
    return successors != nullptr;
}

std::optional<Field> findField(Instance& instance, std::string_view name) {
    if (name == "hspeed")
        return fieldOf(instance.hspeed);
    if (name == "vspeed")
        return fieldOf(instance.vspeed);
    return Fields(instance).find(name);
}

bool kindAccepts(KindId kind, std::string_view name, const Json& value) {
    if (!isWritten(kind))
        return false;
    const std::unique_ptr<Instance> specimen = specimenOf(kind);
    const std::optional<Field> field = findField(*specimen, name);
    return field && field->accepts(value);
}

} // namespace palmora
