#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

inline constexpr int loadoutCount = 5;

/// Hands the living player one of the soldier's guns, loaded, with its spare rounds.
void issueLoadout(int row);
/// Whether the soldier stands at a weapon that he could take from its table.
bool isWeaponOnOffer();
/// Lets the soldier take his pick, once a briefing is over. It stays open for the rest of the visit.
void openWeaponTable();

} // namespace palmora
