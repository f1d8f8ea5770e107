/*
 * Moves weapons between the floor and a character's hands, where the body sprite is the record of
 * what is held. letGo reads the item off the sprite and puts the empty-handed sprite in its place;
 * throwing and dropping then spawn that item with the holder's ammo. Picking up goes the other
 * way, and throws the old weapon first.
 */
#include "player/hands.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/melee.hpp"
#include "combat/weapon.hpp"
#include "frame/sound.hpp"
#include "player/arsenal.hpp"
#include "player/disarm.hpp"

namespace palmora {

namespace {

/// The walks that are in nobody's arsenal.
constexpr Sprite otherWalks[] = {
    sprBearWalkSpecial, sprBearTurnSpecial,      sprSwanWalkUnarmed, sprSwan1WalkCasual, sprSwan1WalkTowel,
    sprWriterWalk,      sprRatWalkUnarmedNoMask, sprZazedWalkJacket, sprZazedWalkStore,  sprSquadJacketWalkUnarmed,
};

/// What the bear keeps hold of, whatever happens.
constexpr Sprite neverLetGo[] = {sprBearWalkSpecial, sprBearWalkPizza};

constexpr double pickUpReach = 4; ///< Times his own size.
constexpr double throwSpeed = 12;
constexpr double dropSpeed = 2.5;
constexpr double itemFriction = 0.1;

/// Empties his hands, and answers which item was in them.
KindId letGo(Actor& holder) {
    const Sprite shown = holder.sprite_index;
    const Hold* hold = holdShownBy(shown == sprCopTurnShotgun ? sprCopWalkShotgun : shown);
    const Sprite unarmed = emptyHanded(holder);
    if (unarmed && !contains(neverLetGo, shown))
        holder.sprite_index = unarmed;
    return hold ? hold->item : KindId{};
}

void dropItem(const Actor& holder, KindId kind, double friction) {
    objWeapon& item = spawnWeapon(kind, holder.position(), holder.ammo);
    item.setMotion(random(360), dropSpeed);
    item.image_angle = random(360);
    item.friction = friction;
}

} // namespace

bool scrIsWalking(const Instance& figure) {
    const Sprite shown = figure.sprite_index;
    const Hold* hold = holdShownBy(shown);
    // A hold may be found for a sprite that is not its walk, so finding one is not enough.
    return hold ? hold->walk == shown : contains(otherWalks, shown);
}

void scrPickupWeapon(objPlayer& player) {
    if (player.sprite_index == sprHenchmanWalkBag || takeWallShotgun())
        return;

    // The enlarged scale serves the search alone and goes back to 1 at once. The list is complete
    // before anything is thrown, so a weapon thrown in exchange is not picked up again in the same
    // call.
    player.setScale(pickUpReach);
    const std::vector<objWeapon*> withinReach = player.allMeeting<objWeapon>(player.position());
    player.setScale(1);
    for (objWeapon* item : withinReach) {
        if (scrPlayerGetWeapon(player, item->kind(), item->ammo)) {
            item->destroy();
            return;
        }
    }
    scrThrowWeapon(player);
}

bool scrPlayerGetWeapon(objPlayer& player, KindId item, int ammo) {
    const Hold* hold = holdFor(player, item);
    if (!hold && !wouldDisarm(player, item))
        return false;

    // Comes after the refusal, so that a character who cannot use the item keeps his own, and
    // before `ammo` is overwritten, since the thrown weapon takes the old count: trading 3 rounds
    // for 20 throws a gun with 3.
    scrThrowWeapon(player);
    if (hold) {
        player.sprite_index = hold->walk;
        player.image_speed = 0;
        if (!hold->swing || item == kindOf<objAxe>)
            player.ammo = ammo;
    } else {
        startDisarming(player, item, ammo);
    }
    sound_play(sndPickUpWeapon);
    return true;
}

void scrThrowWeapon(objPlayer& player) {
    if (scrIsAttacking(player.sprite_index) || player.sprite_index == sprHenchmanWalkBag)
        return;
    const KindId kind = letGo(player);
    if (!kind)
        return;
    sound_play(sndThrow);
    objWeapon& item = spawnWeapon(kind, player.position(), player.ammo);
    item.setMotion(player.dir, throwSpeed);
    item.friction = itemFriction;
    player.image_speed = 0;
}

void scrDropWeapon(Actor& holder) {
    const KindId kind = letGo(holder);
    if (!kind || kind == kindOf<objBottle>) // A bottle does not survive the fall.
        return;
    // Zazed drops a knife beside the weapon he held, unless that was the knife itself. With empty
    // hands or a bottle, the return above comes first and no knife falls.
    const bool besideKnife = holder.is<objZazed>() && kind != kindOf<objKnife>;
    if (besideKnife)
        dropItem(holder, kindOf<objKnife>, itemFriction);
    dropItem(holder, kind, besideKnife ? 0.25 : itemFriction);
}

} // namespace palmora
