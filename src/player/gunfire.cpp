/*
 * Turns one shot into its costs, its effects and either bullets or smoke. fireGun pays through
 * discharge before it tests the muzzle, so a shot against a wall still uses up a round and plays
 * its sound. smokeIfBlocked then decides between the two outcomes, and a gun that has a shell
 * sprite throws out its case in both.
 */
#include "player/gunfire.hpp"

#include "assets/combat.hpp"
#include "assets/player.hpp"
#include "combat/launch.hpp"
#include "enemies/hearing.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/characters/trip_son.hpp"
#include "world/trip_particles.hpp"

namespace palmora {

namespace {

constexpr double muzzleDistance = 26;

bool isMuzzleBlocked(Actor& shooter, double aim) {
    // Solids and walls are tried 8 pixels ahead, the door 12. The shooter wears the weapon's mask
    // for the test and comes away with sprMask, whatever it wore before.
    const Point barrel = shooter.position() + polar(8, aim);
    shooter.mask_index = sprWeaponMask;
    const bool blocked = shooter.meets<objSolid>(barrel) || shooter.meets<objWall>(barrel) ||
                         shooter.meets<objEditorDoorV>(shooter.position() + polar(12, aim));
    shooter.mask_index = sprMask;
    return blocked;
}

/// Only the shotgun's flames take its colours.
void spitTripFlames(Actor& shooter, const Firearm& gun) {
    const objSonLSD* son = shooter.as<objSonLSD>();
    const bool shotgun = isOneOf(shooter.sprite_index.get(), sprSonWalkShotgunLSD, sprSonAttackShotgunLSD);
    const Point muzzle = shooter.position() + polar(16, shooter.dir);
    for (int i = 0; i < gun.tripFlames; ++i) {
        Instance& flame = spray(kindOf<objLSDFlame>, muzzle, shooter.dir, 20, 1, 2);
        // The doubled amount is capped at 1: 0.3 gives 0.6, and 0.7 gives 1.
        flame.as<objLSDFlame>()->amount = son && shotgun ? min(1, 2 * son->amount) : 0;
    }
}

} // namespace

void fireGun(Actor& shooter, const Firearm& gun) {
    const Point at = shooter.position();
    const double aim = shooter.dir;
    discharge(shooter, gun);
    spitTripFlames(shooter, gun);
    if (!smokeIfBlocked(shooter, aim, gun.tripFlames > 0 ? gun.tripFlames : gun.pellets))
        sendBullets(gun, at + rotated({muzzleDistance, gun.rightOfAim}, aim), aim);
    if (gun.shell)
        ejectShell(shooter, gun.shell);
}

void discharge(Actor& shooter, const Firearm& gun) {
    sound_play(gun.sound);
    if (gun.alerts)
        scrHearPlayer(shooter);
    // The count is not tested here; callers must see to it that a round is left, or ammo falls
    // below 0.
    --shooter.ammo;
    shooter.reload = randomCount(gun.reload, gun.extraReload);
    global.shake = gun.shake;
    if (gun.flashes)
        shooter.light = muzzleGlow;
}

bool smokeIfBlocked(Actor& shooter, double aim, int puffs) {
    if (!isMuzzleBlocked(shooter, aim))
        return false;
    // The walls must be solid for moveToContact to stop the puffs at the obstacle.
    scrMoveSolidOn();
    for (int i = 0; i < puffs; ++i)
        spawn(kindOf<objSmokeHit>, shooter.position()).moveToContact(aim, muzzleDistance);
    scrMoveSolidOff();
    return true;
}

void sendBullets(const Firearm& gun, Point muzzle, double aim) {
    for (int i = 0; i < gun.pellets; ++i) {
        Instance& bullet =
            launchFacing(kindOf<objBullet>, muzzle, around(aim, gun.spread), random(gun.slowest, gun.fastest));
        bullet.image_xscale = gun.bulletLength;
        if (gun.tripFlames > 0)
            bullet.sprite_index = sprBulletLSD;
    }
}

void ejectShell(const Actor& shooter, Sprite shell, Point from, double aim) {
    // `image_yscale` picks the side: aiming at 0 with a scale of 1, the case leaves between -110
    // and -80, and with -1 between 70 and 100.
    Instance& spent = launch(kindOf<objShell>, from, aim - 90 * shooter.image_yscale + random(-20, 10), random(1, 4));
    spent.sprite_index = shell;
    spent.image_angle = shooter.dir;
}

void ejectShell(const Actor& shooter, Sprite shell) {
    ejectShell(shooter, shell, shooter.position() + polar(5, shooter.dir - 5 * shooter.image_yscale), shooter.dir);
}

} // namespace palmora
