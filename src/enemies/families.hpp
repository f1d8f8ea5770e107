#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// What the members of one family wear and carry.
struct Family {
    KindId parent;
    KindId brawler; ///< What one of them becomes on picking up a melee weapon.
    Sprite unarmed;
    Sprite legs;
    std::span<const Sprite> guns;
    std::span<const Sprite> meleeWeapons;
};

/// Null for dogs and story figures.
const Family* familyOf(const Instance& enemy);

bool scrIsUnarmed(Sprite sprite);

} // namespace palmora
