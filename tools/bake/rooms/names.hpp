#pragma once

#include "bake/rooms/line.hpp"
#include "bake/sprite.hpp"

#include <map>
#include <set>

namespace palmora::bake::rooms {

/// What a placed thing means to the layout: whether it blocks, and whether it must be reachable.
enum class Role { other, wall, window, door, obstacle, enemy, player, vehicle, zone, lift };

/// What the baker can tell of a kind from its name alone.
struct KindGuess {
    Role role = Role::other;
    const BakedSprite* sprite = nullptr;
};

/// Every name that a room file may use.
class Names {
public:
    Names(const std::vector<BakedSprite>& sprites, std::set<std::string> kinds, std::vector<std::string> rooms);

    const BakedSprite* findSprite(const std::string& name) const;
    const BakedSprite& sprite(const std::string& name, const Line& line) const;
    const BakedSprite& tileSet(const std::string& name, const Line& line) const;
    bool isKind(const std::string& name) const { return kinds.contains(name); }
    void requireKind(const std::string& name, const Line& line) const;
    void requireRoom(const std::string& name, const Line& line) const;
    /// The room that stands `offset` places from this one in room order.
    const std::string& neighbour(const std::string& room, int offset, const Line& line) const;
    KindGuess guess(const std::string& kind) const;

private:
    std::map<std::string, const BakedSprite*> sprites;
    std::set<std::string> kinds;
    std::vector<std::string> rooms;
};

/// The value of a `data-` attribute of the sprite's source.
std::string tag(const BakedSprite& sprite, const std::string& name, const std::string& otherwise = "");

} // namespace palmora::bake::rooms
