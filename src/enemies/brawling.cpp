/*
 * Runs one step of an enemy who fights hand to hand. One at rest keeps resting and watching, then
 * goes on to pressAttack in the same step, so a sighting can lead straight to an attack.
 * pressAttack starts swings, tracks the player and animates, then lands the blow while an attack
 * sprite shows. The alert state and the sprite carry the fight from one step to the next.
 */
#include "enemies/brawling.hpp"

#include "assets/sounds.hpp"
#include "combat/melee.hpp"
#include "enemies/pursuit.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"

namespace palmora {

namespace {

constexpr double swingCountdown = 30;
constexpr double swingReach = 8;

void keepWatch(objEnemy& brawler, Point player, Brawl brawl) {
    lungeAgain(brawler);
    if (brawl.stopsAtSight && pathRanOut(brawler))
        standDown(brawler);
    const std::optional<Sight> sight = routineLook(brawler, player, lookInterval);
    if (brawl.stopsAtSight && isSighting(sight))
        brawler.endPath();
    // The brawler came in at rest, so this applies only when something earlier in the step has
    // roused him.
    if (sight == Sight::Hidden && brawler.alert != Alert::AtRest)
        brawler.alert = Alert::Searching;
}

void swingWhenReady(objEnemy& brawler, Point player, Brawl brawl) {
    if (!hasRunOut(brawler.reload) || distance(brawler.position(), player) >= strikingDistance)
        return;
    const bool swinging = scrIsAttacking(brawler.sprite_index);
    if (!swinging || brawl.whiffs)
        sound_play(choose({sndSwing1, sndSwing2}));
    // A swing under way is left to finish; setting the frame and countdown again would restart it.
    if (swinging)
        return;
    brawler.sprite_index = scrGetAttack(brawler);
    brawler.image_index = 1;
    brawler.reload = swingCountdown;
}

void landSwing(objEnemy& brawler, const Instance& player) {
    brawler.angle = brawler.direction;
    const Point ahead = brawler.position() + polar(swingReach, brawler.angle);
    // The blow misses only when neither place touches: at (100, 100) facing 0, he is tried at
    // (108, 100) and where he stands.
    if (!brawler.overlaps(player, ahead) && !brawler.overlaps(player))
        return;
    scrPlayerDieMelee(brawler);
    brawler.killed = true;
    brawler.speed = 0;
}

} // namespace

void pressAttack(objEnemy& brawler, Instance& player, Brawl brawl) {
    if (brawler.alert == Alert::Attacking) {
        scrAttack(brawler, player.position());
        swingWhenReady(brawler, player.position(), brawl);
    }
    trackDown(brawler, player.position());
    animate(brawler);
    if (!isPlayerDead() && scrIsAttacking(brawler.sprite_index))
        landSwing(brawler, player);
}

void fightHandToHand(objEnemy& brawler, Instance& player, Rest rest, Brawl brawl) {
    if (brawler.alert == Alert::AtRest) {
        keepResting(brawler, rest);
        keepWatch(brawler, player.position(), brawl);
    }
    if (isPlayerDead())
        standDown(brawler);
    pressAttack(brawler, player, brawl);
}

} // namespace palmora
