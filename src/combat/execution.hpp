#pragma once

#include "frame/actor.hpp"

namespace palmora {

/// The execute key: starts the finishing move on the knocked-out enemy under the player, and answers whether one
/// started. If so, both are destroyed, and the move brings a new player back when it ends.
bool scrKill(objPlayer& player);

/// The moves that start on contact with a swing. Each destroys the player and the victim.
void executeDog(Actor& player, Actor& dog);
void executeFatWithChainsaw(Actor& player, Actor& fat);

/// The writer's punches on the casino's felled door guard, which end in first aid. Destroys both.
void executeCasinoGuard(Instance& writer, Instance& guard);

/// Where the player is, or will reappear while a finishing move (objKill) runs; nothing without either.
std::optional<Point> playerWhereabouts();

} // namespace palmora
