#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The parent of the flames, pops, whirls and birds that the trip's trail smears.
struct objLSDParticle : Kind<objLSDParticle> {
    static constexpr Traits showing(Sprite sprite) { return {.sprite = sprite, .depth = -2}; }
};

/// A tongue of fire from the trip's guns, which breaks up into pops.
struct objLSDFlame : Kind<objLSDFlame, objLSDParticle> {
    double amount = 0; ///< From soot at 0 to all colours at 1.
    FIELDS(amount)

    void create() override;
    void step() override;

private:
    void shedPop() const;
};

} // namespace palmora
