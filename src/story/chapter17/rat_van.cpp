// The van in which Tull drives Wick to each of the three houses, 1989.

#include "assets/vehicles.hpp"
#include "story/vehicles/level_vehicle.hpp"

namespace palmora {

/// The seats and the dark under the van.
struct objRatVanFloor : Kind<objRatVanFloor> {
    static constexpr Traits traits{.sprite = sprRatVanFloor, .depth = 2};
};

/// The pest-control van, Tull at the wheel with the ball game on. It lets Wick out at the kerb and takes him away once
/// the house is quiet.
struct objRatVan : Kind<objRatVan, Sedan> {
    static constexpr Traits traits{.sprite = sprRatVan, .mask = sprCobraCarMask, .depth = 1, .solid = true};

    Model model() const override { return {sprRatVan, sprRatVanStart, sprCobraCarMask, kindOf<objRatVanFloor>}; }
    Sprite doorSprite() const override { return sprRatVanDoor; }
    objPlayer& createCharacter() override { return spawnCharacter(kindOf<objRat>); }
};

REGISTER_KINDS(objRatVanFloor, objRatVan);

} // namespace palmora
