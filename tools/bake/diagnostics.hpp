#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace palmora::bake {

/// Where something was written. Line 0 stands for the whole file.
struct Place {
    std::filesystem::path file;
    int line = 0;

    std::string text() const;
};

/// A fault that stops work on one piece of content. `Diagnostics::attempt` turns it into a report.
struct ContentError : std::runtime_error {
    Place place;

    ContentError(Place where, const std::string& reason) : std::runtime_error(reason), place(std::move(where)) {}
};

/// Collects the faults of a whole run, from any thread, so that an author sees them all at once.
class Diagnostics {
public:
    void error(const Place& place, const std::string& reason);

    /// Runs `work` and records a `ContentError` that it throws. Returns whether it ran to its end.
    bool attempt(const std::function<void()>& work);

    bool failed() const;

    /// "file:line: error: reason" for each distinct fault, in order of file and line.
    std::vector<std::string> reports() const;

private:
    mutable std::mutex mutex;
    std::set<std::tuple<std::filesystem::path, int, std::string>> errors;
};

} // namespace palmora::bake
