#pragma once

#include "player/player.hpp"

// What a character holds is its body sprite. These turn weapon items into sprites and back.

namespace palmora {

/// Whether the body sprite is a plain walk, rather than an attack, a roll or a pose.
bool scrIsWalking(const Instance& figure);

/// Takes the first item within reach that the character can hold, or else throws what he holds.
void scrPickupWeapon(objPlayer& player);
/// Throws what he holds and puts that item in his hands; the caller removes the item. If he cannot hold it, nothing
/// happens and the answer is false.
bool scrPlayerGetWeapon(objPlayer& player, KindId item, int ammo);
void scrThrowWeapon(objPlayer& player);
/// Lets the weapon slide off his feet. Also for the gun partner.
void scrDropWeapon(Actor& holder);

} // namespace palmora
