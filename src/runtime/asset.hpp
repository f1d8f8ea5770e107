#pragma once

#include <cstdint>
#include <string_view>

namespace palmora {

/// FNV-1a. Assets are known by the hash of their name, so adding one renumbers nothing.
constexpr std::uint32_t hashName(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

/// A baked asset of one sort. A default-constructed one is "none" and tests false.
template <class Sort>
struct Asset {
    std::uint32_t id = 0;

    constexpr Asset() = default;
    constexpr explicit Asset(std::string_view name) : id(hashName(name)) {}
    constexpr explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(Asset a, Asset b) { return a.id == b.id; }
};

using Sprite = Asset<struct SpriteSort>;
using Sound = Asset<struct SoundSort>;
using Song = Asset<struct SongSort>;
using Font = Asset<struct FontSort>;

} // namespace palmora
