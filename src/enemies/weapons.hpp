#pragma once

#include "frame/actor.hpp"

// What an enemy's sprite says about the weapon in his hands.

namespace palmora {

/// Fills the gun that the sprite shows, the soldier character's too. Without a gun `ammo` stays as it is.
void scrGetAmmo(Actor& holder);
/// The weapon in use, or the holder's present sprite if there is no such picture.
Sprite scrGetAttack(const Actor& holder);
/// Turns an attack sprite back into the walk sprite, and stops the animation.
void scrEnemyEndAttack(Actor& holder);
/// Throws his weapon, with its rounds, and whatever else his pose holds to the floor. His sprite stays as it is.
void scrEnemyDropWeapon(Actor& holder);

enum class Wound { Blunt = 0, Cut = 1 };
/// What an enemy's swing does to the player. Nothing for a sprite that is no swing.
std::optional<Wound> scrEnemyGetMelee(Sprite swing);

} // namespace palmora
