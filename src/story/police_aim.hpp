#pragma once

#include "assets/figures.hpp"
#include "frame/actor.hpp"

namespace palmora {

/// An officer who keeps his pistol on someone. Frame 0 aims and frame 3 has the gun lowered.
struct objPoliceAim : Kind<objPoliceAim, Actor> {
    static constexpr Traits traits{.sprite = sprPoliceAim};

    int wait = 0;      ///< Outside the mall: steps until he stands down; 0 while nobody has told him to.
    bool on = false;   ///< He is standing down.
    bool fire = false; ///< He shoots for as long as a scene leaves this set.
    FIELDS(wait, on, fire)

    void create() override;
    void roomStart() override;
    void step() override;

private:
    void coverMallDoors();
    void coverNightmare();
};

/// Whether the player has stepped out of the mall, into the car park.
bool isPlayerOutsideMall();

} // namespace palmora
