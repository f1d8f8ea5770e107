/*
 * Keeps one constant row of kinds and sprites for each enemy family, and answers questions about
 * an enemy or a sprite by searching those rows. A row does not own its weapon lists: it holds
 * spans over the arrays declared ahead of the table, which therefore must live as long as it does.
 * Both lookups only read the table.
 */
#include "enemies/families.hpp"

#include "assets/figures.hpp"

namespace palmora {

namespace {

constexpr Sprite gangGuns[] = {sprEGangWalkUzi, sprEGangWalkShotgun, sprEGangWalk9mm};
constexpr Sprite gangMelee[] = {sprEGangWalkKnife, sprEGangWalkChain, sprEGangWalkPipe, sprEGangWalkBat};
constexpr Sprite mafiaGuns[] = {sprEMafiaWalkM16, sprEMafiaWalkShotgun, sprEMafiaWalkDoubleBarrel,
                                sprEMafiaWalkKalashnikov};
constexpr Sprite mafiaMelee[] = {sprEMafiaWalkKnife, sprEMafiaWalkClub, sprEMafiaWalkBat};
constexpr Sprite cartelGuns[] = {sprColombianWalkMendoza, sprColombianWalkFamae, sprColombianWalkShotgun,
                                 sprColombianWalkSilencer};
constexpr Sprite cartelMelee[] = {sprColombianWalkKnife, sprColombianWalkMachete, sprColombianWalkPipe};
constexpr Sprite policeGuns[] = {sprPoliceWalk9mm, sprPoliceWalkShotgun};
constexpr Sprite policeMelee[] = {sprPoliceWalkStick};
constexpr Sprite soldierGuns[] = {sprSoldierWalkKalashnikov};
constexpr Sprite soldierMelee[] = {sprSoldierWalkMachete};
constexpr Sprite guardGuns[] = {sprGuardWalkMagnum, sprGuardWalkShotgun};
constexpr Sprite guardMelee[] = {sprGuardWalkStick};

// Values go by position, in the order of Family's fields, so two swapped kinds or sprites would
// still compile.
constexpr Family families[] = {
    {kindOf<objEGang>, kindOf<objEGangMeleeRandom>, sprEGangWalkUnarmed, sprEGangLegs, gangGuns, gangMelee},
    {kindOf<objEMafia>, kindOf<objEMafiaMeleeRandom>, sprEMafiaWalkUnarmed, sprEMafiaLegs, mafiaGuns, mafiaMelee},
    {kindOf<objColombian>, kindOf<objColombianMeleeRandom>, sprColombianWalkUnarmed, sprColombianLegs, cartelGuns,
     cartelMelee},
    {kindOf<objPolice>, kindOf<objEPoliceMeleeRandom>, sprPoliceWalkUnarmed, sprPoliceLegs, policeGuns, policeMelee},
    {kindOf<objSoldier>, kindOf<objSoldierMeleeRandom>, sprSoldierWalkUnarmed, sprSoldierLegs, soldierGuns,
     soldierMelee},
    {kindOf<objGuard>, kindOf<objGuardMeleeRandom>, sprGuardWalkUnarmed, sprColombianLegs, guardGuns, guardMelee},
};

} // namespace

// The row is matched on the parent of his kind, not on the kind itself.
const Family* familyOf(const Instance& enemy) {
    return findRow(families, &Family::parent, parentOf(enemy.kind()));
}

// The LSD sprite stands in no row, so it is tested apart.
bool scrIsUnarmed(Sprite sprite) {
    return sprite == sprEMafiaWalkUnarmedLSD || findRow(families, &Family::unarmed, sprite);
}

} // namespace palmora
