/*
 * Keeps results in files named after a hash of their inputs. A caller adds each input to a `Key`,
 * and `fetch` then reads the file of that name or makes and stores the result.
 */
#include "bake/cache.hpp"

#include "bake/files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace palmora::bake {

Key& Key::add(std::string_view bytes) {
    const auto mix = [this](std::uint64_t word) {
        low = (low ^ word) * 0x9e3779b97f4a7c15;
        low ^= low >> 32;
        high = (std::rotl(high, 27) + low) * 0xbf58476d1ce4e5b9;
    };
    // The length goes in first, so "ab" then "c" differs from "a" then "bc", and the zeros that
    // fill the last word stay distinct from real ones.
    mix(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        mix(word);
    }
    return *this;
}

std::string Key::hex() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

Key codeKey() {
    // The executable is read once per process; callers extend their own copy.
    static const Key key = Key().add(readFile("/proc/self/exe"));
    return key;
}

std::optional<std::string> Cache::find(const Key& key) const {
    const fs::path file = folder / key.hex();
    return fs::exists(file) ? std::optional(readFile(file)) : std::nullopt;
}

void Cache::store(const Key& key, std::string_view bytes) const {
    writeFile(folder / key.hex(), bytes);
}

std::string Cache::fetch(const Key& key, const std::function<std::string()>& make) const {
    if (auto stored = find(key))
        return std::move(*stored);
    std::string made = make();
    store(key, made);
    return made;
}

} // namespace palmora::bake
