#pragma once

#include "catalog/catalog.hpp"

#include <string>

namespace palmora {

inline constexpr int meleeKillPoints = 800;
inline constexpr int shotKillPoints = 400;
inline constexpr int executionPoints = 1000;

/// Adds the points and shows them (an objPoints) over the victim, which also extends the combo.
void scoreKill(Point victim, int points);

/// A level time in minutes, seconds and milliseconds: "1:2.000" as the score screen shows it, or "1:02.000".
std::string levelTimeText(int steps, bool twoDigitSeconds = false);

/// Empties the score and ends any combo.
void scrInitScore();

/// Once for each drawing of the HUD: counts the shown score up, and pays a combo whose time has run out.
void tickScoreAndCombo();

} // namespace palmora
