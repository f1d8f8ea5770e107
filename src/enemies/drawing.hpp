#pragma once

#include "enemies/enemy.hpp"

namespace palmora {

/// The body over its shadow, turned that way.
void drawBody(const Actor& figure, double facing);
/// Legs that walk in time with the body, turned the way it moves.
void drawLegs(const Instance& figure, Sprite legs);

/// Legs while he moves, and the body facing the same way.
void drawBrawler(const objEnemy& enemy, Sprite legs);
/// Legs while he moves, and the body along his aim, which follows his heading while he has nobody to aim at.
void scrDrawEnemy(objEnemy& enemy, Sprite legs);

/// Whether any of the figure could be in the view.
bool isNearView(const Instance& figure);

} // namespace palmora
