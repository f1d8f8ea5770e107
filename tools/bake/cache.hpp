#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace palmora::bake {

/// A hash of everything that a result depends on.
class Key {
public:
    Key& add(std::string_view bytes);
    std::string hex() const;

private:
    std::uint64_t low = 0x243f6a8885a308d3;
    std::uint64_t high = 0x13198a2e03707344;
};

/// A key that already holds the baker's own code, so that results go stale when the code changes.
Key codeKey();

/// Results kept on disk by key. Any number of threads and processes may share one folder.
class Cache {
public:
    explicit Cache(std::filesystem::path where) : folder(std::move(where)) {}

    std::optional<std::string> find(const Key& key) const;
    void store(const Key& key, std::string_view bytes) const;

    /// The stored result, or else what `make` returns, which is stored unless it throws.
    std::string fetch(const Key& key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder;
};

} // namespace palmora::bake
