#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace palmora::bake {

/// What a run produces. Stages add to it from any thread; nothing reaches the disk before `commit`, so a failed bake
/// leaves the last good one whole.
class Output {
public:
    /// A file that ships, by its path below `data/`.
    void data(const std::filesystem::path& path, std::string bytes);

    /// Puts `inline constexpr <type> <name>` into `assets/<header>.hpp`.
    void declare(const std::string& header, std::string_view type, const std::string& name);

    /// Makes `assets/<header>.hpp` exist even if nothing is declared in it.
    void header(const std::string& header);

    bool declares(const std::string& name) const;
    bool holds(const std::filesystem::path& path) const;

    /// Writes the files that changed and removes those that this run did not produce.
    void commit(const std::filesystem::path& buildFolder) const;

private:
    mutable std::mutex mutex;
    std::map<std::filesystem::path, std::string> files;
    std::map<std::string, std::map<std::string, std::string>> typesByHeader;
    std::set<std::string> names;
};

} // namespace palmora::bake
