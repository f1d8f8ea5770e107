/*
 * Finds the corpse picture for a victim and a manner of death in one table. The lookups name a
 * column, the victim's kind selects the row, and an empty cell falls back to the blunt picture and
 * then to the cut one. Severed bodies skip that fallback, since an empty answer there has a
 * meaning of its own. The check for writhing corpses reads the table backwards, from picture to
 * row.
 */
#include "enemies/death_sprites.hpp"

#include "assets/figures.hpp"

namespace palmora {

namespace {

// The rows below are filled by position, so a new field belongs at the end, or every row must be
// changed with it. A field left empty tests as false, and the lookups rely on that.
struct Corpses {
    KindId victim; ///< A kind, or a whole family.
    Sprite blunt = {};
    Sprite cut = {};
    Sprite slashed = {};
    Sprite pieces = {};
    Sprite shot = {};
    Sprite blasted = {};
    Sprite tasered = {};
    Sprite hurt = {};
    std::array<Sprite, 4> writhing = {};
};

// clang-format off
constexpr Corpses corpses[] = {
    {kindOf<objVictim1>, sprVictim1DeadBlunt, sprVictim1DeadCut, sprVictim1DeadCut, {},
     sprVictim1DeadShot, sprVictim1DeadShot},
    {kindOf<objVictim2>, sprVictim2DeadBlunt, sprVictim2DeadCut, sprVictim2DeadCut, {},
     sprVictim2DeadShot, sprVictim2DeadShot},
    {kindOf<objVictim3>, sprVictim3DeadBlunt, sprVictim3DeadCut, sprVictim3DeadCut},
    {kindOf<objVictim4>, sprVictim4DeadBlunt, sprVictim4DeadCut, sprVictim4DeadCut, {},
     sprVictim4DeadShot, sprVictim4DeadShot},
    {kindOf<objVictim5>, sprVictim5Crawl, sprVictim5Crawl, sprVictim5Crawl},
    {kindOf<objVictim6>, sprVictim6Dead, sprVictim6Dead, sprVictim6Dead, {},
     sprVictim6Dead, sprVictim6Dead},
    {kindOf<objEGang>, sprEGangDeadBlunt, sprEGangDeadCut, sprEGangDeadChainsaw, sprEGangDeadPieces,
     sprEGangDeadMachinegun, sprEGangDeadShotgun, {},
     sprEGangHurtBlunt, {sprEGangHurtBlunt1, sprEGangHurtBlunt2, sprEGangHurtBlunt3, sprEGangHurtBlunt4}},
    {kindOf<objColombian>, sprColombianDeadBlunt, sprColombianDeadCut, sprColombianDeadSlash, sprColombianDeadPieces,
     sprColombianDeadMachinegun, sprColombianDeadShotgun},
    {kindOf<objEMafia>, sprEMafiaDeadBlunt, sprEMafiaDeadCut, sprEMafiaDeadSlashed, sprEMafiaDeadPieces,
     sprEMafiaDeadMachinegun, sprEMafiaDeadShotgun, {},
     sprEMafiaHurtBlunt, {sprEMafiaHurtBlunt1, sprEMafiaHurtBlunt2, sprEMafiaHurtBlunt3, sprEMafiaHurtBlunt4}},
    {kindOf<objPolice>, sprPoliceDeadBlunt, sprPoliceDeadBlunt, sprPoliceDeadBlunt, {},
     sprPoliceDeadMachinegun, sprPoliceDeadShotgun, sprPoliceDeadTaser},
    {kindOf<objGuard>, sprGuardDeadBlunt, sprGuardDeadCut, sprGuardDeadCut, {},
     sprGuardDeadMachinegun, sprGuardDeadShotgun},
    {kindOf<objSoldier>, {}, sprSoldierDeadCut, sprSoldierDeadCut, {},
     sprSoldierDeadMachinegun, sprSoldierDeadShotgun},
    {kindOf<objDog>, sprDogDeadBlunt, sprDogDeadCut, {}, sprDogDeadPieces,
     sprDogDeadShot, sprDogDeadShot},
};
// clang-format on

const Corpses& corpsesOf(KindId victim) {
    // Static, because a reference to it is returned. A victim without a row gets empty sprites
    // from it, whatever the death.
    static constexpr Corpses stranger{};
    // The first match wins and a family row matches its descendants too, so a row for one special
    // member would have to stand above its family's.
    for (const Corpses& row : corpses)
        if (isKindOf(victim, row.victim))
            return row;
    return stranger;
}

// A guard has no taser picture and gets sprGuardDeadBlunt; a soldier has neither that nor a blunt
// one and gets sprSoldierDeadCut.
Sprite corpseOf(KindId victim, Sprite Corpses::*death) {
    const Corpses& row = corpsesOf(victim);
    if (row.*death)
        return row.*death;
    return row.blunt ? row.blunt : row.cut;
}

} // namespace

Sprite scrGetBlunt(KindId victim) {
    return corpseOf(victim, &Corpses::blunt);
}

Sprite scrGetSharp(KindId victim) {
    return corpseOf(victim, &Corpses::cut);
}

Sprite scrGetSlash(KindId victim) {
    return corpseOf(victim, &Corpses::slashed);
}

Sprite scrGetElectric(KindId victim) {
    return corpseOf(victim, &Corpses::tasered);
}

Sprite scrGetHurt(KindId victim) {
    const Corpses& row = corpsesOf(victim);
    // Values 0 to 3 pick a writhing picture and 4 to 6 the still one, so four in seven of those
    // who have such pictures writhe.
    const int variant = randomIndex(7);
    if (row.hurt && variant < std::ssize(row.writhing))
        return row.writhing[variant];
    return corpseOf(victim, &Corpses::hurt);
}

Sprite scrGetShot(KindId victim, int bullets) {
    // One or two bullets give the shot corpse and three or more the blasted one. From eight on,
    // half of the gang's men are sent flying instead.
    if (bullets >= 8 && isKindOf(victim, kindOf<objEGang>) && oneIn(2))
        return sprEGangFlyShotgun;
    return corpseOf(victim, bullets > 2 ? &Corpses::blasted : &Corpses::shot);
}

Sprite scrGetSevered(KindId victim) {
    // An empty sprite tells the caller that this victim cannot be cut to pieces, so no other
    // corpse may stand in for it.
    return corpsesOf(victim).pieces;
}

bool isWrithing(Sprite corpse) {
    for (const Corpses& row : corpses)
        if (row.hurt && contains(row.writhing, corpse))
            return true;
    return false;
}

} // namespace palmora
