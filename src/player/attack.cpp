/*
 * The sprite a character shows tells this code both what he holds and whether he may attack.
 * scrPlayerAttack finds the row for that sprite, or for the walk that a stance stands in for, and
 * then swings or shoots. scrPlayerEndAttack finds the row again through the attack sprite. `left`
 * carries the side of the body from one swing to the next.
 */
#include "player/attack.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "player/gunfire.hpp"

namespace palmora {

namespace {

/// A pose other than the walk from which a shotgun still fires.
struct Stance {
    Sprite pose;
    Sprite walk;
    bool brokenOff; ///< The shot's animation replaces it.
};

constexpr Stance stances[] = {
    {sprCopTurnShotgun, sprCopWalkShotgun, false},
    {sprRatTurnShotgun, sprRatWalkShotgun, false},
    {sprZazedReloadShotgun, sprZazedWalkShotgun, true},
};

constexpr double boxingBagReach = 56;

/// Nobody punches the air in an empty room. A boss is somebody.
bool hasSomeoneToPunch(const Actor& attacker) {
    if (attacker.is<objPigButcher>())
        return exists<objEnemy, objVictim>();
    if (exists<objEnemy, objKnockedOut>() || exists(kindOf<objBoss>))
        return true;
    const Instance* bag = first(kindOf<objBoxingBag>);
    return bag && isOneOf(attacker.kind(), kindOf<objSon>, kindOf<objPlayerHenchman>) &&
           distance(attacker.position(), bag->position()) < boxingBagReach;
}

void startSwing(Actor& attacker, const Hold& hold) {
    // The broken bottle has no item but still counts as a weapon, so it can be swung in an empty
    // room.
    const bool bareHanded = !hold.item && hold.walk != sprCobraWalkBottleBroken;
    if (bareHanded && !hasSomeoneToPunch(attacker))
        return;

    const Swing& swing = *hold.swing;
    // From 1, `left` becomes -1 and the second sprite plays; next time it becomes 1 and the first
    // plays. A swing that also flips at its end would undo this alternation.
    if (hold.secondAttack)
        attacker.left = -attacker.left;
    attacker.sprite_index = hold.secondAttack && attacker.left < 0 ? hold.secondAttack : hold.attack;
    attacker.image_speed = swing.frameSpeed;
    attacker.image_index = swing.firstFrame;
    attacker.reload = swing.reload;
    sound_play(swing.sound ? swing.sound : choose({sndSwing1, sndSwing2}));
}

Sprite shoot(Actor& attacker, const Hold& hold, const Stance* stance) {
    // Two rounds left give the first sprite, any other count the second. The choice is made before
    // fireGun runs.
    const Sprite firing = hold.secondAttack && attacker.ammo != 2 ? hold.secondAttack : hold.attack;
    if (!stance || stance->brokenOff)
        attacker.sprite_index = firing;
    if (attacker.sprite_index != sprRatTurnShotgun)
        attacker.image_speed = hold.gun->frameSpeed;
    fireGun(attacker, *hold.gun);
    return firing;
}

} // namespace

Sprite scrPlayerAttack(Actor& attacker) {
    const Stance* stance = findRow(stances, &Stance::pose, attacker.sprite_index);
    const Sprite held = stance ? stance->walk : attacker.sprite_index.get();
    const Hold* hold = holdShownBy(held);
    // An attack sprite finds its row too, so insisting on the walk is what refuses a new attack
    // while one is still playing.
    if (!hold || hold->walk != held)
        return {};
    if (hold->swing)
        startSwing(attacker, *hold);
    return hold->gun && attacker.ammo > 0 ? shoot(attacker, *hold, stance) : Sprite{};
}

void scrPlayerEndAttack(Actor& attacker) {
    const Hold* hold = holdShownBy(attacker.sprite_index);
    if (!hold || !hold->attacksWith(attacker.sprite_index))
        return;
    attacker.sprite_index = hold->walk;
    attacker.image_speed = 0;
    if (hold->swing && hold->swing->flips)
        attacker.left = -attacker.left;
}

} // namespace palmora
