#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The ways to be finished off on the floor. Each has its own timing, and a family has animations for some of them.
enum class Death {
    Stomp,
    Blunt,
    Bash,
    Fists,
    Knee,
    Chain,
    Club,
    Stick,
    Knife,
    Stabs,
    Sword,
    Machete,
    Bottle,
    BrokenBottle,
    SawnUp,
    SawnThrough,
    Pistol,
    Burst,
    GunButt,
    RestrainedPunches,
    RestrainedBlunt,
};

struct VictimAnimation {
    Sprite sprite;
    std::optional<int> standIn = {}; ///< The corpse's frame, if the animation was made for another death.
};

/// The body's own animation for that death, or else the nearest that its family has.
VictimAnimation scrGetVictim(const objKnockedOut& body, Death death);

/// The deaths of someone who leans against a wall.
enum class LeanDeath { Beaten, Sawn, Stunned };
Sprite scrGetVictimLean(Sprite lean, LeanDeath death);

} // namespace palmora
