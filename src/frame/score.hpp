#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

inline constexpr int meleeKillPoints = 800;
inline constexpr int shotKillPoints = 400;
inline constexpr int executionPoints = 1000;

/// Adds the points and shows them (an objPoints) over the victim, which also extends the combo.
void scoreKill(Point victim, int points);

/// Empties the score and ends any combo.
void scrInitScore();

/// Once for each drawing of the HUD: counts the shown score up, and pays a combo whose time has run out.
void tickScoreAndCombo();

} // namespace palmora
