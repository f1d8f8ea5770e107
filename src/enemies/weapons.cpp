/*
 * Translates between an actor's body sprite and the weapon it shows. One table, arsenal, pairs
 * walk and attack sprites with an item, a family, rounds and a wound, and the lookups differ in
 * the column they search. scrGetAttack goes from the walk sprite to the attack sprite, and
 * scrEnemyEndAttack goes back through the attack column. Some sprites stand in more than one row,
 * so the order of the rows decides which one is found.
 */
#include "enemies/weapons.hpp"

#include "assets/figures.hpp"
#include "enemies/arsenal.hpp"

namespace palmora {

namespace {

// The kinds that walkSpriteWith compares with the family it is given. A row marked none instead is
// found by its sprite but not under these families, which keeps the LSD and idle pictures out of a
// pick-up.
constexpr KindId gang = kindOf<objEGang>;
constexpr KindId mafia = kindOf<objEMafia>;
constexpr KindId cartel = kindOf<objColombian>;
constexpr KindId soldiers = kindOf<objSoldier>;
constexpr KindId police = kindOf<objPolice>;
constexpr KindId guards = kindOf<objGuard>;
// Stands for no family and also for no item. sprEMafiaFatWalk has neither: it still has an attack
// and a wound, but leaves no weapon to drop.
constexpr KindId none = {};

constexpr Wound blunt = Wound::Blunt;
constexpr Wound cut = Wound::Cut;

// clang-format off
constexpr HeldWeapon arsenal[] = {
    // walk                       attack                          item                     family    rounds, wound, alternates
    {sprEGangWalkBat,              sprEGangAttackBat,              kindOf<objBat>,          gang,     0, blunt, true},
    {sprEGangWalkPipe,             sprEGangAttackPipe,             kindOf<objPipe>,         gang,     0, blunt, true},
    {sprEGangWalkKnife,            sprEGangAttackKnife,            kindOf<objButterfly>,    gang,     0, cut, true},
    {sprEGangWalkChain,            sprEGangAttackChain,            kindOf<objChain>,        gang,     0, blunt, true},
    {sprEGangWalk9mm,              sprEGangAttack9mm,              kindOf<obj9mm>,          gang,     15},
    {sprEGangWalkUzi,              sprEGangAttackUzi,              kindOf<objUzi>,          gang,     30},
    {sprEGangWalkShotgun,          sprEGangAttackShotgun,          kindOf<objShotgun>,      gang,     6},
    {sprEGangIdlePipe,             sprEGangAttackPipe,             kindOf<objPipe>,         none,     0, blunt, true},
    {sprEGangIdleKnife,            sprEGangAttackKnife,            kindOf<objButterfly>,    none,     0, cut, true},
    {sprEGangFatWalk,              sprEGangFatAttack,              none,                    none,     0, blunt, true},

    {sprEMafiaWalkBat,             sprEMafiaAttackBat,             kindOf<objBat>,          mafia,    0, blunt, true},
    {sprEMafiaWalkPipe,            sprEMafiaAttackPipe,            kindOf<objPipe>,         mafia,    0, blunt, true},
    {sprEMafiaWalkClub,            sprEMafiaAttackClub,            kindOf<objClub>,         mafia,    0, blunt, true},
    {sprEMafiaWalkKnife,           sprEMafiaAttackKnife,           kindOf<objKnife>,        mafia,    0, cut, true},
    {sprEMafiaWalkShotgun,         sprEMafiaAttackShotgun,         kindOf<objShotgun>,      mafia,    6},
    {sprEMafiaWalkM16,             sprEMafiaAttackM16,             kindOf<objM16>,          mafia,    20},
    {sprEMafiaWalkSilencer,        sprEMafiaAttackSilencer,        kindOf<objSilencer>,     mafia,    12},
    {sprEMafiaWalkDoubleBarrel,    sprEMafiaAttackDoubleBarrel2,   kindOf<objDoubleBarrel>, mafia,    2},
    {sprEMafiaWalkDoubleBarrel,    sprEMafiaAttackDoubleBarrel1,   kindOf<objDoubleBarrel>, mafia,    2},
    {sprEMafiaWalkKalashnikov,     sprEMafiaAttackKalashnikov,     kindOf<objKalashnikov>,  mafia,    24},
    {sprEMafiaWalkShotgunLSD,      sprEMafiaAttackShotgunLSD,      kindOf<objShotgun>,      none,     6},
    {sprEMafiaWalkUziLSD,          sprEMafiaAttackUziLSD,          kindOf<objUzi>,          none,     30},
    {sprEMafiaWalkClubLSD,         sprEMafiaAttackClubLSD,         kindOf<objClub>,         none,     0, blunt, true},
    {sprEMafiaWalkKalashnikovLSD,  sprEMafiaAttackKalashnikovLSD,  kindOf<objKalashnikov>,  none,     24},
    {sprEMafiaFatWalk,             sprEMafiaFatAttack,             none,                    none,     0, blunt},
    {sprFatMafiaLSDWalk,           sprFatMafiaLSDAttack,           none,                    none,     0, blunt},

    {sprColombianWalkMachete,      sprColombianAttackMachette,     kindOf<objMachete>,      cartel,   0, cut, true},
    {sprColombianWalkPipe,         sprColombianAttackPipe,         kindOf<objPipe>,         cartel,   0, blunt, true},
    {sprColombianWalkKnife,        sprColombianAttackKnife,        kindOf<objKnife>,        cartel,   0, cut, true},
    {sprColombianWalkFamae,        sprColombianAttackFamae,        kindOf<objFamae>,        cartel,   20},
    {sprColombianWalkMendoza,      sprColombianAttackMendoza,      kindOf<objMendoza>,      cartel,   30},
    {sprColombianWalkShotgun,      sprColombianAttackShotgun,      kindOf<objShotgun>,      cartel,   6},
    {sprColombianWalkSilencer,     sprColombianAttackSilencer,     kindOf<objSilencer>,     cartel,   12},
    {sprColombianDodgerWalk,       sprColombianDodgerAttack,       kindOf<objSword>,        none,     0, cut},

    {sprSoldierWalkKalashnikov,    sprSoldierAttackKalashnikov,    kindOf<objKalashnikov>,  soldiers, 30},
    {sprSoldierWalkMachete,        sprSoldierAttackMachete,        kindOf<objMachete>,      soldiers, 0, cut},
    {sprFatSoldierWalkKnife,       sprFatSoldierAttackKnife,       kindOf<objKnife>,        none,     0, cut},
    {sprFatSoldierWalkGun,         sprFatSoldierAttackGun,         kindOf<objUzi>,          none,     30},

    {sprPoliceWalkStick,           sprPoliceAttackStick,           kindOf<objStick>,        police,   0, blunt, true},
    {sprPoliceWalk9mm,             sprPoliceAttack9mm,             kindOf<obj9mm>,          police,   15},
    {sprPoliceWalkShotgun,         sprPoliceAttackShotgun,         kindOf<objShotgun>,      police,   6},
    {sprFatPoliceWalk,             sprFatPoliceAttack,             none,                    none,     0, blunt},

    {sprGuardWalkStick,            sprGuardAttackStick,            kindOf<objStick>,        guards,   0, blunt, true},
    {sprGuardWalkMagnum,           sprGuardAttackMagnum,           kindOf<objMagnum>,       guards,   6},
    {sprGuardWalkShotgun,          sprGuardAttackShotgun,          kindOf<objShotgun>,      guards,   6},

    {sprVictim2WalkBat,            sprVictim2AttackBat,            kindOf<objBat>,          none,     0, blunt, true},
};
// clang-format on

struct TripSprite {
    // The key, compared with the walk sprite of the matched arsenal row. A weapon without an
    // entry, such as objBat, keeps its ordinary sprite even while an objLSD exists.
    Sprite sober;
    Sprite trip;
};
constexpr TripSprite tripSprites[] = {
    {sprEMafiaWalkShotgun, sprEMafiaWalkShotgunLSD},
    {sprEMafiaWalkKalashnikov, sprEMafiaWalkKalashnikovLSD},
};

// Rounds for walk sprites that are not in the arsenal. The unarmed row holds 0, so scrGetAmmo
// empties ammo for that sprite instead of leaving it.
struct Magazine {
    Sprite walk;
    int rounds;
};
constexpr Magazine soldierCharacterMagazines[] = {
    {sprZazedWalkMachinegun, 20}, {sprZazedWalkFlameThrower, 100}, {sprZazedWalkShotgun, 6},
    {sprZazedWalkHeavy, 40},      {sprZazedWalkSniper, 10},        {sprZazedWalkUnarmed, 0},
};

} // namespace

// Searches both sprite columns and returns the first row that matches. sprEGangAttackPipe is in
// two rows and gives the one with sprEGangWalkPipe, not sprEGangIdlePipe. The pointer leads into
// the static table, so it stays valid; it is null for a sprite in no row.
const HeldWeapon* weaponShown(Sprite sprite) {
    for (const HeldWeapon& weapon : arsenal)
        if (isOneOf(sprite, weapon.walk, weapon.attack))
            return &weapon;
    return nullptr;
}

// Gives an empty sprite if the family has no row with this item, as for the gang and objClub;
// scrEnemyGetWeapon then leaves the old sprite in place.
Sprite walkSpriteWith(KindId family, KindId item) {
    for (const HeldWeapon& weapon : arsenal) {
        if (weapon.family != family || weapon.item != item)
            continue;
        // For the mafia and objShotgun the row gives sprEMafiaWalkShotgun, and
        // sprEMafiaWalkShotgunLSD takes its place while an objLSD exists.
        const TripSprite* variant = findRow(tripSprites, &TripSprite::sober, weapon.walk);
        return variant && exists<objLSD>() ? variant->trip : weapon.walk;
    }
    return {};
}

// Only walk sprites are looked up, so a call during an attack changes nothing. Rounds belong to
// the row, not to the item: objKalashnikov gives 24 with sprEMafiaWalkKalashnikov and 30 with
// sprSoldierWalkKalashnikov.
void scrGetAmmo(Actor& holder) {
    const HeldWeapon* weapon = findRow(arsenal, &HeldWeapon::walk, holder.sprite_index);
    if (weapon && weapon->isGun())
        holder.ammo = weapon->magazine;
    else if (const Magazine* magazine = findRow(soldierCharacterMagazines, &Magazine::walk, holder.sprite_index))
        holder.ammo = magazine->rounds;
}

Sprite scrGetAttack(const Actor& holder) {
    const Sprite held = holder.sprite_index;
    // This walk sprite has two attack rows. With 2 rounds it takes sprEMafiaAttackDoubleBarrel1;
    // any other count goes on to the lookup, which needs the row with sprEMafiaAttackDoubleBarrel2
    // to stay first.
    if (held == sprEMafiaWalkDoubleBarrel && holder.ammo == 2)
        return sprEMafiaAttackDoubleBarrel1;
    const HeldWeapon* weapon = findRow(arsenal, &HeldWeapon::walk, held);
    return weapon ? weapon->attack : held;
}

// A sprite outside the attack column changes nothing, so a second call does not flip the body
// back. An attack begun from sprEGangIdlePipe ends in sprEGangWalkPipe, because that row comes
// first.
void scrEnemyEndAttack(Actor& holder) {
    const HeldWeapon* weapon = findRow(arsenal, &HeldWeapon::attack, holder.sprite_index);
    if (!weapon)
        return;
    holder.sprite_index = weapon->walk;
    holder.image_speed = 0;
    // The value goes from 1 to -1 and back, so the next swing is mirrored.
    if (weapon->alternates)
        holder.left = -holder.left;
}

// Only the attack column is searched, so a walk sprite gives nothing. Gun rows name no wound,
// which is why isGun is asked before the wound is read.
std::optional<Wound> scrEnemyGetMelee(Sprite swing) {
    const HeldWeapon* weapon = findRow(arsenal, &HeldWeapon::attack, swing);
    return weapon && !weapon->isGun() ? std::optional(weapon->wound) : std::nullopt;
}

} // namespace palmora
