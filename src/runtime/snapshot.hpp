#pragma once

#include "runtime/instance.hpp"

#include <functional>
#include <memory>

namespace palmora {

/// Which instances stay out of snapshots and are not touched by a restore.
using LeftAlone = bool (*)(KindId kind);

/// The text of an object with one member for each instance, named by its id: its kind, properties, timers and fields.
std::string snapshotText(LeftAlone leftAlone);

/// A snapshot's text read and found sound: every record names a written kind and every value fits its field. Its
/// records are read straight from the parsed document, each kind's fields matched to their names once. Copies share
/// what was read.
class Snapshot {
public:
    /// What was read, known only where a snapshot is read and put back.
    struct Contents;

    /// Nothing unless the document holds a sound snapshot.
    static std::optional<Snapshot> check(JsonDocument document);

    /// The records as they were read.
    JsonView view() const;

private:
    friend void restoreInstances(const Snapshot& snapshot, LeftAlone leftAlone, const std::function<void()>& alongside);

    explicit Snapshot(std::shared_ptr<const Contents> contents) : contents_(std::move(contents)) {}

    std::shared_ptr<const Contents> contents_;
};

/// The text of this moment read back.
Snapshot snapshotInstances(LeftAlone leftAlone);

/// Puts a snapshot back. Instances that it does not hold are destroyed; those that it does run their creation
/// handler again, or are created anew, and then take their recorded values. Whatever those handlers spawn is removed,
/// so exactly the recorded instances remain. References follow the instances that got new ids, also in the values that
/// `alongside` writes, which runs last.
void restoreInstances(const Snapshot& snapshot, LeftAlone leftAlone, const std::function<void()>& alongside = {});

/// True while restoreInstances runs handlers, for one whose sound or other outside effect must not happen again.
bool isRestoring();

/// A property, timer or field by its name. Beyond the recorded ones it knows hspeed and vspeed.
std::optional<Field> findField(Instance& instance, std::string_view name);
/// Whether every instance of a written kind has that field and the value fits it.
bool kindAccepts(KindId kind, std::string_view name, JsonView value);

} // namespace palmora
