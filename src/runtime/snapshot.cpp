#include "runtime/snapshot.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"

#include <algorithm>
#include <charconv>
#include <span>

namespace palmora {

namespace {

constexpr std::string_view kindMember = "object_index";
constexpr std::string_view deactivatedMember = "deactivated";
/// How many plans a record is held against before a plan is made for it.
constexpr std::size_t plansTried = 4;

class Restoration;
/// The snapshot being put back, which knows the instance that now stands for each recorded id.
const Restoration* restoring = nullptr;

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
        std::size_t firstValue; ///< Of its members' values.
    };

    explicit Contents(JsonDocument read) : document(std::move(read)) {}

    /// Whether every record is sound.
    bool check();

    /// The place of the record with that id, or nothing.
    std::optional<std::size_t> recordWithId(InstanceId id) const {
        const auto found = std::ranges::lower_bound(byId, id, {}, &std::pair<InstanceId, std::size_t>::first);
        return found != byId.end() && found->first == id ? std::optional(found->second) : std::nullopt;
    }

    std::span<const JsonView> valuesOf(const Record& record) const {
        return std::span(values).subspan(record.firstValue, plans[record.plan].memberCount());
    }

    JsonDocument document;
    std::vector<Record> records;
    std::vector<MemberPlan> plans;
    std::vector<JsonView> values;                         ///< Of every record's members, in their order.
    std::vector<std::pair<InstanceId, std::size_t>> byId; ///< The records' ids and places, by id.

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
    /// The value of the record's member at that place.
    JsonView valueAt(std::size_t member) const { return values[firstValue_ + member]; }

    std::unordered_map<int, Specimen> specimens_;
    std::vector<Layout> layouts_;
    std::vector<std::string_view> names_; ///< Of the members of the record being checked,
    std::size_t firstValue_ = 0;          ///< whose values start here.
    /// The plans that records took last, the latest first.
    std::vector<std::size_t> recentPlans_;
};

bool Snapshot::Contents::check() {
    const JsonView root = document.root();
    if (!root.isObject())
        return false;
    records.reserve(root.size());
    std::size_t memberCount = 0;
    for (const JsonMember record : root)
        memberCount += record.value.size();
    values.reserve(memberCount);
    for (const JsonMember record : root)
        if (!checkRecord(record))
            return false;
    specimens_.clear();
    layouts_.clear();
    byId.reserve(records.size());
    for (std::size_t place = 0; place < records.size(); ++place)
        byId.emplace_back(records[place].id, place);
    std::ranges::sort(byId);
    return std::ranges::adjacent_find(byId, {}, &std::pair<InstanceId, std::size_t>::first) == byId.end();
}

bool Snapshot::Contents::checkRecord(const JsonMember& record) {
    const std::optional<InstanceId> id = idNamed(record.key);
    if (!id || !record.value.isObject())
        return false;
    names_.clear();
    firstValue_ = values.size();
    record.value.appendMembers(names_, values);
    const std::optional<std::size_t> plan = planOf();
    if (!plan)
        return false;
    const Layout& layout = layouts_[*plan];
    records.push_back({.members = record.value,
                       .id = *id,
                       .kind = layout.kind,
                       .deactivated = layout.deactivatedAt && valueAt(*layout.deactivatedAt).number() != 0,
                       .plan = *plan,
                       .firstValue = firstValue_});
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
    const KindId kind = findKind(kindAt ? valueAt(*kindAt).text() : std::string_view());
    if (!isWritten(kind))
        return std::nullopt;
    Specimen& specimen = specimens_[kind.index];
    if (!specimen.instance)
        specimen.instance = specimenOf(kind);
    const std::size_t tried = std::min(specimen.plans.size(), plansTried);
    const auto found = std::find_if(specimen.plans.rbegin(), specimen.plans.rbegin() + tried,
                                    [&](std::size_t plan) { return plans[plan].fits(names_); });
    const std::size_t plan = found != specimen.plans.rbegin() + tried ? *found : newPlan(kind, specimen);
    if (recentPlans_.size() == plansTried)
        recentPlans_.pop_back();
    recentPlans_.insert(recentPlans_.begin(), plan);
    return plan;
}

/// Whether the record names the same kind in the same words as the plan's records, and has their names.
bool Snapshot::Contents::takesPlan(std::size_t plan) const {
    const Layout& layout = layouts_[plan];
    return layout.kindAt < names_.size() && valueAt(layout.kindAt).text() == layout.kindName &&
           plans[plan].fits(names_);
}

std::size_t Snapshot::Contents::newPlan(KindId kind, Specimen& specimen) {
    const std::size_t kindAt = firstNamed(kindMember).value();
    specimen.plans.push_back(plans.size());
    plans.push_back(Fields(*specimen.instance).plan(names_));
    layouts_.push_back({.kind = kind,
                        .kindName = std::string(valueAt(kindAt).text()),
                        .kindAt = kindAt,
                        .deactivatedAt = firstNamed(deactivatedMember),
                        .specimen = specimen.instance.get()});
    return plans.size() - 1;
}

std::optional<std::size_t> Snapshot::Contents::firstNamed(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? std::nullopt : std::optional<std::size_t>(found - names_.begin());
}

namespace {

class Restoration {
public:
    using Record = Snapshot::Contents::Record;

    Restoration(const Snapshot::Contents& snapshot, LeftAlone leftAlone)
        : snapshot_(snapshot), leftAlone_(leftAlone), successors_(snapshot.records.size(), nullptr) {
        restoring = this;
    }
    ~Restoration() { restoring = nullptr; }

    void run() {
        activateAll();
        keepSurvivors();
        for (Instance* stranger : strangers())
            stranger->destroy();
        forRecords([&](std::size_t place, const Record& record) {
            if (successors_[place])
                remake(*successors_[place], record);
        });
        forRecords([&](std::size_t place, const Record& record) {
            if (!successors_[place])
                remake(recreate(place, record), record);
        });
        for (Instance* spawnedMeanwhile : strangers())
            population.discard(*spawnedMeanwhile);
        // Once more, now that every reference can be resolved and no creation handler is left to disturb the values.
        activateAll();
        forRecords([&](std::size_t place, const Record& record) { settle(*successors_[place], record); });
    }

    /// The instance that stands for the recorded one so far, or null.
    Instance* successorOf(InstanceId id) const {
        const std::optional<std::size_t> place = snapshot_.recordWithId(id);
        return place ? successors_[*place] : nullptr;
    }

private:
    template <class Visit>
    void forRecords(Visit visit) const {
        for (std::size_t place = 0; place < snapshot_.records.size(); ++place)
            if (!leftAlone_(snapshot_.records[place].kind))
                visit(place, snapshot_.records[place]);
    }

    /// A claimed instance is protected until it settles, and no other is.
    void claim(std::size_t place, Instance& instance) {
        successors_[place] = &instance;
        Population::protect(instance, true);
    }

    void keepSurvivors() {
        forRecords([&](std::size_t place, const Record& record) {
            // A file from an earlier run may hold an id that something else has now.
            if (Instance* instance = findInstance(record.id); instance && instance->kind() == record.kind)
                claim(place, *instance);
        });
    }

    std::vector<Instance*> strangers() const {
        std::vector<Instance*> found;
        for (Instance* instance : population.everyone())
            if (instance->alive() && !Population::isProtected(*instance) && !leftAlone_(instance->kind()))
                found.push_back(instance);
        return found;
    }

    Instance& recreate(std::size_t place, const Record& record) {
        const JsonView members = record.members;
        Instance& instance =
            population.add(record.kind, {members["x"].number(), members["y"].number()}, population.newId());
        instance.depth = members["depth"].number();
        claim(place, instance);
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
    std::vector<Instance*> successors_; ///< Of each record, by its place.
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
    if (restoring) {
        const Instance* successor = restoring->successorOf(id);
        id = successor ? successor->id() : noInstance;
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
    return restoring != nullptr;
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
