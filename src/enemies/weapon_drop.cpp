/*
 * Throws what an actor holds to the floor, with his body sprite deciding which weapon that is.
 * dropOf asks specialDrops before the general weapon table, so a special row overrides what
 * weaponShown would say. scrEnemyDropWeapon then spawns the weapon and sends it off in a random
 * direction.
 */
#include "assets/figures.hpp"
#include "combat/weapon.hpp"
#include "enemies/arsenal.hpp"
#include "enemies/belongings.hpp"

namespace palmora {

namespace {

struct Drop {
    Sprite sprite;
    // Empty means that nothing is dropped, as for sprEMafiaAttackClub, although the arsenal lists
    // objClub for it.
    KindId item = {};
    std::optional<int> ammo = {}; ///< Nothing: the holder's.
};

/// The sprites that drop something other than the weapon they show, with the rounds left in it.
constexpr Drop specialDrops[] = {
    {sprEGangAttackPipe, kindOf<objPipe>, 0},
    {sprEGangAttackKnife, kindOf<objButterfly>, 0},
    {sprEMafiaAttackPipe, kindOf<objPipe>, 0},
    {sprEMafiaAttackKnife, kindOf<objKnife>, 0},
    {sprColombianAttackPipe, kindOf<objPipe>, 0},
    {sprColombianAttackKnife, kindOf<objKnife>, 0},
    {sprColombianWalkKnife, kindOf<objButterfly>},
    {sprEMafiaAttackClub},
    {sprPoliceAttackStick},
    {sprGuardAttackStick},
    {sprColombianDodgerWalk},
    {sprEGangIdleKnife, kindOf<objButterfly>, 0},
    {sprEGangIdlePipe, kindOf<objPipe>, 0},
    {sprColombianIdlePipe, kindOf<objPipe>, 0},
    {sprEMafiaIdlePhoneSilencer, kindOf<objSilencer>},
    {sprSoldierIdleRain, kindOf<objKalashnikov>},
    {sprSoldierIdlePonchoSmoke, kindOf<objKalashnikov>},
    {sprSoldierHiding, kindOf<objKalashnikov>},
};

// The choice for sprEGangIdleSmoke is random, so a second call may give another weapon.
Drop dropOf(Sprite sprite) {
    if (sprite == sprEGangIdleSmoke)
        return choose<Drop>({
            {sprite, kindOf<objShotgun>, 6},
            {sprite, kindOf<objUzi>, 30},
            {sprite, kindOf<obj9mm>, 20},
        });
    if (const Drop* special = findRow(specialDrops, &Drop::sprite, sprite))
        return *special;
    const HeldWeapon* weapon = weaponShown(sprite);
    return {sprite, weapon ? weapon->item : KindId{}};
}

} // namespace

void scrEnemyDropWeapon(Actor& holder) {
    // Comes before the test for an item, so it also happens for a holder who drops no weapon.
    leaveBelongings(holder);
    const Drop drop = dropOf(holder.sprite_index);
    if (!drop.item)
        return;
    // A fixed count also overwrites the holder's own: sprEMafiaAttackPipe sets 0, while
    // sprColombianWalkKnife names none and keeps his.
    holder.ammo = drop.ammo.value_or(holder.ammo);
    objWeapon& item = spawnWeapon(drop.item, holder.position(), holder.ammo);
    item.setMotion(random(360), 2.5);
    item.friction = 0.25;
}

} // namespace palmora
