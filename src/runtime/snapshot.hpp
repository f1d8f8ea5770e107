#pragma once

#include "runtime/instance.hpp"

#include <functional>

namespace palmora {

/// Which instances stay out of snapshots and are not touched by a restore.
using LeftAlone = bool (*)(KindId kind);

/// The text of an object with one member for each instance, named by its id: its kind, properties, timers and fields.
std::string snapshotText(LeftAlone leftAlone);
/// That object read back.
Json snapshotInstances(LeftAlone leftAlone);

/// Whether every record names a written kind and every value fits its field.
bool isSoundSnapshot(const Json& snapshot);

/// Puts a sound snapshot back. Instances that it does not hold are destroyed; those that it does run their creation
/// handler again, or are created anew, and then take their recorded values. Whatever those handlers spawn is removed,
/// so exactly the recorded instances remain. References follow the instances that got new ids, also in the values that
/// `alongside` writes, which runs last.
void restoreInstances(const Json& snapshot, LeftAlone leftAlone, const std::function<void()>& alongside = {});

/// True while restoreInstances runs handlers, for one whose sound or other outside effect must not happen again.
bool isRestoring();

/// A property, timer or field by its name. Beyond the recorded ones it knows hspeed and vspeed.
std::optional<Field> findField(Instance& instance, std::string_view name);
/// Whether every instance of a written kind has that field and the value fits it.
bool kindAccepts(KindId kind, std::string_view name, const Json& value);

} // namespace palmora
