#include "runtime/snapshot.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_set>

namespace palmora {

namespace {

constexpr std::string_view kindMember = "object_index";
constexpr std::string_view deactivatedMember = "deactivated";
/// How many plans a record is held against before a plan is made for it.
constexpr std::size_t plansTried = 4;

/// While a snapshot is being put back: the instance that now stands for each recorded id.
using Successors = std::unordered_map<InstanceId, Instance*>;
const Successors* successors = nullptr;

std::optional<InstanceId> idNamed(std::string_view digits) {
    InstanceId id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() && id >= 0 ? std::optional(id) : std::nullopt;
}

/// An instance that is in no room, to ask which fields its kind has.
std::unique_ptr<Instance> specimenOf(KindId kind) {
    return std::unique_ptr<Instance>(internal::kindInfo(kind).construct());
}

} // namespace

struct Snapshot::Contents {
    struct Record {
        JsonView members;
        InstanceId id;
        KindId kind;
        bool deactivated;
        std::size_t plan;
        std::size_t firstValue; ///< Of the values that its plan picked.
    };

    explicit Contents(JsonDocument read) : document(std::move(read)) {}

    /// Whether every record is sound.
    bool check();

    std::span<const JsonView> valuesOf(const Record& record) const {
        return std::span(values).subspan(record.firstValue, plans[record.plan].size());
    }

    JsonDocument document;
    std::vector<Record> records;
    std::vector<MemberPlan> plans;
    std::vector<JsonView> values;

private:
    /// A kind's instance to read its fields, and the plans made for its records.
    struct Specimen {
        std::unique_ptr<Instance> instance;
        std::vector<std::size_t> plans;
    };
    /// What the records of a plan have in common besides their names: the kind that they name, as they write it and at
    /// which member, and whether they have a member that says they are deactivated. One for each plan.
    struct Layout {
        KindId kind;
        std::string kindName;
        std::size_t kindAt;
        std::optional<std::size_t> deactivatedAt;
        Instance* specimen;
    };

    bool checkRecord(const JsonMember& record);
    std::optional<std::size_t> planOf();
    bool takesPlan(std::size_t plan) const;
    std::size_t newPlan(KindId kind, Specimen& specimen);
    /// The place of the first of the record's members with that name.
    std::optional<std::size_t> firstNamed(std::string_view name) const;

    std::unordered_map<int, Specimen> specimens_;
    std::vector<Layout> layouts_;
    std::vector<JsonMember> members_; ///< Of the record being checked.
    /// The plans that records took last, the latest first.
    std::vector<std::size_t> recentPlans_;
};

bool Snapshot::Contents::check() {
    const JsonView root = document.root();
    if (!root.isObject())
        return false;
    records.reserve(root.size());
    for (const JsonMember record : root)
        if (!checkRecord(record))
            return false;
    specimens_.clear();
    layouts_.clear();
    std::vector<InstanceId> ids;
    ids.reserve(records.size());
    for (const Record& record : records)
        ids.push_back(record.id);
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) == ids.end();
}

bool Snapshot::Contents::checkRecord(const JsonMember& record) {
    const std::optional<InstanceId> id = idNamed(record.key);
    if (!id || !record.value.isObject())
        return false;
    members_.clear();
    record.value.appendMembers(members_);
    const std::optional<std::size_t> plan = planOf();
    if (!plan)
        return false;
    const Layout& layout = layouts_[*plan];
    const std::size_t firstValue = values.size();
    plans[*plan].pick(members_, values);
    records.push_back({.members = record.value,
                       .id = *id,
                       .kind = layout.kind,
                       .deactivated = layout.deactivatedAt && members_[*layout.deactivatedAt].value.number() != 0,
                       .plan = *plan,
                       .firstValue = firstValue});
    return Fields(*layout.specimen).accepts(valuesOf(records.back()), plans[*plan]);
}

/// The plan for the record's members, or nothing if they name no written kind. Records side by side mostly have the
/// same names and kind as one of the few records before them, so the plans used last are tried first. Otherwise a
/// kind's records come in a few lists of names (with the deactivation member and without), so a record is held against
/// the last few plans of its kind only, also in a file made to hold many, before a plan is made for it.
std::optional<std::size_t> Snapshot::Contents::planOf() {
    for (auto recent = recentPlans_.begin(); recent != recentPlans_.end(); ++recent)
        if (takesPlan(*recent)) {
            std::rotate(recentPlans_.begin(), recent, recent + 1);
            return recentPlans_.front();
        }
    const std::optional<std::size_t> kindAt = firstNamed(kindMember);
    const KindId kind = findKind(kindAt ? members_[*kindAt].value.text() : std::string_view());
    if (!isWritten(kind))
        return std::nullopt;
    Specimen& specimen = specimens_[kind.index];
    if (!specimen.instance)
        specimen.instance = specimenOf(kind);
    const std::size_t tried = std::min(specimen.plans.size(), plansTried);
    const auto found = std::find_if(specimen.plans.rbegin(), specimen.plans.rbegin() + tried,
                                    [&](std::size_t plan) { return plans[plan].fits(members_); });
    const std::size_t plan = found != specimen.plans.rbegin() + tried ? *found : newPlan(kind, specimen);
    if (recentPlans_.size() == plansTried)
        recentPlans_.pop_back();
    recentPlans_.insert(recentPlans_.begin(), plan);
    return plan;
}

/// Whether the record names the same kind in the same words as the plan's records, and has their names.
bool Snapshot::Contents::takesPlan(std::size_t plan) const {
    const Layout& layout = layouts_[plan];
    return layout.kindAt < members_.size() && members_[layout.kindAt].value.text() == layout.kindName &&
           plans[plan].fits(members_);
}

std::size_t Snapshot::Contents::newPlan(KindId kind, Specimen& specimen) {
    const std::size_t kindAt = firstNamed(kindMember).value();
    specimen.plans.push_back(plans.size());
    plans.push_back(Fields(*specimen.instance).plan(members_));
    layouts_.push_back({.kind = kind,
                        .kindName = std::string(members_[kindAt].value.text()),
                        .kindAt = kindAt,
                        .deactivatedAt = firstNamed(deactivatedMember),
                        .specimen = specimen.instance.get()});
    return plans.size() - 1;
}

std::optional<std::size_t> Snapshot::Contents::firstNamed(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &JsonMember::key);
    return found == members_.end() ? std::nullopt : std::optional<std::size_t>(found - members_.begin());
}

namespace {

class Restoration {
public:
    using Record = Snapshot::Contents::Record;

    Restoration(const Snapshot::Contents& snapshot, LeftAlone leftAlone) : snapshot_(snapshot), leftAlone_(leftAlone) {
        successors = &restored_;
    }
    ~Restoration() { successors = nullptr; }

    void run() {
        activateAll();
        keepSurvivors();
        for (Instance* stranger : strangers())
            stranger->destroy();
        forRecords([&](const Record& record) {
            if (restored_.contains(record.id))
                remake(*restored_[record.id], record);
        });
        forRecords([&](const Record& record) {
            if (!restored_.contains(record.id))
                remake(recreate(record), record);
        });
        for (Instance* spawnedMeanwhile : strangers())
            population.discard(*spawnedMeanwhile);
        // Once more, now that every reference can be resolved and no creation handler is left to disturb the values.
        activateAll();
        forRecords([&](const Record& record) { settle(*restored_[record.id], record); });
    }

private:
    template <class Visit>
    void forRecords(Visit visit) const {
        for (const Record& record : snapshot_.records)
            if (!leftAlone_(record.kind))
                visit(record);
    }

    void claim(InstanceId id, Instance& instance) {
        restored_[id] = &instance;
        claimed_.insert(&instance);
        Population::protect(instance, true);
    }

    void keepSurvivors() {
        forRecords([&](const Record& record) {
            // A file from an earlier run may hold an id that something else has now.
            if (Instance* instance = findInstance(record.id); instance && instance->kind() == record.kind)
                claim(record.id, *instance);
        });
    }

    std::vector<Instance*> strangers() const {
        std::vector<Instance*> found;
        for (Instance* instance : population.everyone())
            if (instance->alive() && !claimed_.contains(instance) && !leftAlone_(instance->kind()))
                found.push_back(instance);
        return found;
    }

    Instance& recreate(const Record& record) {
        const JsonView members = record.members;
        Instance& instance =
            population.add(record.kind, {members["x"].number(), members["y"].number()}, population.newId());
        instance.depth = members["depth"].number();
        claim(record.id, instance);
        return instance;
    }

    void write(Instance& instance, const Record& record) const {
        Fields(instance).write(snapshot_.valuesOf(record), snapshot_.plans[record.plan]);
    }

    void remake(Instance& instance, const Record& record) const {
        instance.endPath();
        instance.create();
        write(instance, record);
    }

    void settle(Instance& instance, const Record& record) const {
        write(instance, record);
        instance.previous = instance.position();
        Population::protect(instance, false);
        if (record.deactivated)
            deactivate(instance);
    }

    const Snapshot::Contents& snapshot_;
    LeftAlone leftAlone_;
    Successors restored_;
    std::unordered_set<const Instance*> claimed_;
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

bool detail::readReference(JsonView json, InstanceId& id) {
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

std::optional<Snapshot> Snapshot::check(JsonDocument document) {
    auto contents = std::make_shared<Contents>(std::move(document));
    if (!contents->check())
        return std::nullopt;
    return Snapshot(std::move(contents));
}

JsonView Snapshot::view() const {
    return contents_->document.root();
}

Snapshot snapshotInstances(LeftAlone leftAlone) {
    return Snapshot::check(JsonDocument::parse(snapshotText(leftAlone)).value()).value();
}

void restoreInstances(const Snapshot& snapshot, LeftAlone leftAlone, const std::function<void()>& alongside) {
    Restoration restoration(*snapshot.contents_, leftAlone);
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

bool kindAccepts(KindId kind, std::string_view name, JsonView value) {
    if (!isWritten(kind))
        return false;
    const std::unique_ptr<Instance> specimen = specimenOf(kind);
    const std::optional<Field> field = findField(*specimen, name);
    return field && field->accepts(value);
}

} // namespace palmora
