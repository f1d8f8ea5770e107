/*
 * Gathers faults from all threads in a sorted set behind a mutex, which removes duplicates and
 * orders the reports.
 */
#include "bake/diagnostics.hpp"

namespace palmora::bake {

std::string Place::text() const {
    return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

void Diagnostics::error(const Place& place, const std::string& reason) {
    const std::scoped_lock lock(mutex);
    errors.emplace(place.file, place.line, reason);
}

bool Diagnostics::attempt(const std::function<void()>& work) {
    try {
        // No lock is held here, so `work` may itself report errors. Exceptions other than
        // `ContentError` pass through to the caller.
        work();
        return true;
    } catch (const ContentError& fault) {
        error(fault.place, fault.what());
        return false;
    }
}

bool Diagnostics::failed() const {
    const std::scoped_lock lock(mutex);
    return !errors.empty();
}

std::vector<std::string> Diagnostics::reports() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> lines;
    for (const auto& [file, line, reason] : errors)
        lines.push_back(Place{file, line}.text() + ": error: " + reason);
    return lines;
}

} // namespace palmora::bake
