/*
 * Finds the gun that belongs to a shooter's sprite and turns it into bullets, smoke, sound and a
 * shell. `scrNPCShoot` is the guarded way in: it checks the ammunition, gets the gun from
 * `gunReadyIn`, and either counts `reload` down or calls `fire`. `fire` itself checks neither
 * ammunition nor countdown, so a direct caller must do so where it matters. It tests the muzzle,
 * then sends out each pellet as bullets or as smoke.
 */
#include "enemies/shooting.hpp"

#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "enemies/arsenal.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"

namespace palmora {

namespace {

// Rifles built here differ only in their sound; fields left out keep the defaults of `Gun`.
constexpr Gun rifle(Sound sound) {
    return {.sound = sound,
            .countdown = 5,
            .shake = 3,
            .longBarrel = true,
            .spread = 10,
            .smoke = Gun::Smoke::ToSolid,
            .shell = sprM16Shell};
}

constexpr Gun pistol{.sound = snd9mm, .countdown = 20, .shell = sprUziShell};
constexpr Gun magnum{.sound = sndMagnum, .countdown = 20, .weight = 2};
constexpr Gun uzi{.sound = sndUzi, .countdown = 3, .shell = sprUziShell};
constexpr Gun armyRifle{.sound = sndKalashnikov, .countdown = 4, .shell = sprUziShell};
constexpr Gun hipGun{.sound = sndUzi, .countdown = 4, .spread = 8, .muzzleAngle = -16, .shell = sprUziShell};
constexpr Gun shotgun{.sound = sndShotgun, .countdown = 60, .longBarrel = true, .pellets = 8, .shell = sprShotgunShell};
constexpr Gun shortShotgun{.sound = sndShotgun, .countdown = 60, .pellets = 8, .shell = sprShotgunShell};
constexpr Gun doubleBarrel{.sound = sndDoubleBarrel, .countdown = 15, .longBarrel = true, .pellets = 16, .spread = 10};
// `slowest` equals the default `fastest` of 16, so its bullets all have one speed.
constexpr Gun silencer{.sound = sndSilencer,
                       .countdown = 10,
                       .shake = 2,
                       .spread = 3,
                       .slowest = 16,
                       .muzzle = 20,
                       .smoke = Gun::Smoke::ToSolid,
                       .shell = sprUziShell,
                       .breech = 16,
                       .breechAngle = 4};

struct HeldGun {
    Sprite walk;
    Gun gun;
    bool waitsForRecoil = false; ///< It fires only once the walk sprite is back.
};

// Rows are found by walk sprite alone. A weapon without a row never fires through `scrNPCShoot`.
constexpr HeldGun guns[] = {
    {sprGuardWalkShotgun, shotgun},
    {sprGuardWalkMagnum, magnum},
    {sprPoliceWalkShotgun, shotgun},
    {sprPoliceWalk9mm, pistol},
    {sprColombianWalkFamae, rifle(sndFamae)},
    {sprColombianWalkMendoza, rifle(sndMendoza)},
    {sprColombianWalkShotgun, shotgun},
    {sprColombianWalkSilencer, silencer, true},
    {sprEMafiaWalkM16, rifle(sndM16)},
    {sprEMafiaWalkKalashnikov, rifle(sndKalashnikov)},
    {sprEMafiaWalkShotgun, shotgun},
    {sprEMafiaWalkUziLSD, uzi},
    {sprEMafiaWalkShotgunLSD, shotgun},
    {sprEMafiaWalkKalashnikovLSD, rifle(sndKalashnikov)},
    {sprEMafiaWalkDoubleBarrel, doubleBarrel},
    {sprEMafiaWalkSilencer, silencer, true},
    {sprEGangWalkShotgun, shortShotgun},
    {sprEGangWalkUzi, uzi},
    {sprEGangWalk9mm, pistol},
    {sprSoldierWalkKalashnikov, armyRifle},
    {sprFatSoldierWalkGun, hipGun},
};

// An attack sprite is first traced to its weapon's walk sprite, so both lead to the same row. Null
// means no weapon, no row, or a gun that waits for recoil while another sprite than the walk is
// showing.
const Gun* gunReadyIn(Sprite sprite) {
    const HeldWeapon* weapon = weaponShown(sprite);
    const HeldGun* held = weapon ? findRow(guns, &HeldGun::walk, weapon->walk) : nullptr;
    return held && (sprite == held->walk || !held->waitsForRecoil) ? &held->gun : nullptr;
}

bool isMuzzleBlocked(Actor& shooter, const Gun& gun, double aim) {
    if (gun.longBarrel)
        shooter.mask_index = sprWeaponMask;
    const bool blocked = shooter.meets<objSolid>(shooter.position() + polar(8, aim));
    // The mask is put back before returning, or later collision tests would go on using the
    // weapon's shape for his body.
    shooter.mask_index = sprMask;
    return blocked;
}

void puffSmoke(const Actor& shooter, const Gun& gun, double aim) {
    Instance& smoke = spawn(kindOf<objSmokeHit>, shooter.position());
    if (gun.smoke == Gun::Smoke::ToAnything) {
        smoke.moveToContact(aim, 26, Instance::Against::Everything);
    } else {
        smoke.moveToContact(aim, 16);
        smoke.image_angle = shooter.image_angle;
    }
}

void loosePellet(const Actor& shooter, const Gun& gun, double aim, KindId bullet) {
    const Point muzzle = shooter.position() + polar(gun.muzzle, aim + gun.muzzleAngle);
    const double direction = around(aim, gun.spread);
    const double speed = random(gun.slowest, gun.fastest);
    // Direction and speed are drawn once per pellet, so the two bullets of a magnum start alike
    // and fly as one.
    for (int i = 0; i < gun.weight; ++i)
        launchFacing(bullet, muzzle, direction, speed);
}

void ejectShell(const Actor& shooter, const Gun& gun, double aim) {
    const double side = shooter.image_yscale;
    const Point breech = shooter.position() + polar(gun.breech, aim - gun.breechAngle * side);
    // `side` mirrors the throw along with the sprite: at aim 0, an `image_yscale` of 1 gives -110
    // to -80 degrees, and -1 gives 70 to 100.
    const double direction = aim - 90 * side + random(-20, 10);
    Instance& shell = launch(kindOf<objShell>, breech, direction, random(1, 4));
    shell.sprite_index = gun.shell;
    shell.image_angle = aim;
}

} // namespace

void fire(Actor& shooter, const Gun& gun, double aim, KindId bullet) {
    sound_play(gun.sound);
    --shooter.ammo;
    shooter.reload = gun.countdown;
    global.shake = gun.shake;

    // One test serves the whole shot: a shotgun held against a wall gives 8 puffs and no bullets,
    // and the round is spent all the same.
    const bool blocked = isMuzzleBlocked(shooter, gun, aim);
    for (int i = 0; i < gun.pellets; ++i) {
        if (blocked)
            puffSmoke(shooter, gun, aim);
        else
            loosePellet(shooter, gun, aim, bullet);
    }
    // The magnum and the double barrel name no shell, so they drop none.
    if (gun.shell)
        ejectShell(shooter, gun, aim);
}

void scrNPCShoot(Actor& shooter, double aim, KindId bullet) {
    if (shooter.ammo <= 0)
        return;
    if (const Gun* gun = gunReadyIn(shooter.sprite_index)) {
        // After a shot with a countdown of 3, three calls bring `reload` to 0 and the fourth
        // fires. Steps without a call do not count here.
        if (shooter.reload > 0)
            --shooter.reload;
        else
            fire(shooter, *gun, aim, bullet);
    }
    shooter.sprite_index = scrGetAttack(shooter);
    shooter.image_index = 0;
    shooter.image_speed = 0.25;
}

// False for walk sprites and for melee weapons, which `animate` has to ask about separately.
bool scrIsShooting(Sprite sprite) {
    const HeldWeapon* weapon = weaponShown(sprite);
    return weapon && weapon->isGun() && sprite == weapon->attack;
}

} // namespace palmora
