/*
 * Gives loose weapons their looks, flight and impact. The weapon kinds share all of objWeapon's
 * behaviour, and create tells them apart by finding their row in the items table, which also
 * answers what use a weapon is to others. In flight a weapon slows and tumbles until a collision
 * sends it to rebound or strike. A strike bounces the weapon off first and then, if it came in
 * fast enough, deals with the enemy.
 */
#include "combat/weapon.hpp"

#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "enemies/enemy.hpp"
#include "frame/sound.hpp"

namespace palmora {

// Each of these is the weapon that it names, and differs from the others only by its row below.
struct obj9mm : Kind<obj9mm, objWeapon> {};
struct objSilencer : Kind<objSilencer, objWeapon> {};
struct objMagnum : Kind<objMagnum, objWeapon> {};
struct objShotgun : Kind<objShotgun, objWeapon> {};
struct objDoubleBarrel : Kind<objDoubleBarrel, objWeapon> {};
struct objKalashnikov : Kind<objKalashnikov, objWeapon> {};
struct objM16 : Kind<objM16, objWeapon> {};
struct objFamae : Kind<objFamae, objWeapon> {};
struct objMP5 : Kind<objMP5, objWeapon> {};
struct objMendoza : Kind<objMendoza, objWeapon> {};
struct objUzi : Kind<objUzi, objWeapon> {};
struct objSilencedUzi : Kind<objSilencedUzi, objWeapon> {};
struct objHeavy : Kind<objHeavy, objWeapon> {};
struct objFlameThrower : Kind<objFlameThrower, objWeapon> {};
struct objBat : Kind<objBat, objWeapon> {};
struct objButterfly : Kind<objButterfly, objWeapon> {};
struct objChain : Kind<objChain, objWeapon> {};
struct objChainsaw : Kind<objChainsaw, objWeapon> {};
struct objClub : Kind<objClub, objWeapon> {};
struct objKnife : Kind<objKnife, objWeapon> {};
struct objMachete : Kind<objMachete, objWeapon> {};
struct objPipe : Kind<objPipe, objWeapon> {};
struct objStick : Kind<objStick, objWeapon> {};
struct objTaser : Kind<objTaser, objWeapon> {};
struct objAxe : Kind<objAxe, objWeapon> {};
struct objBottle : Kind<objBottle, objWeapon> {};
struct objHammer : Kind<objHammer, objWeapon> {};
struct objSword : Kind<objSword, objWeapon> {};

namespace {

/// Special weapons are of no use to enemies or to the gun partner.
enum class Use { Gun, Melee, Special };

// The ammo is a fresh weapon's load, and rows that leave it out get 0.
struct Item {
    KindId kind;
    Sprite sprite;
    Use use;
    int ammo = 0;
};
// clang-format off
constexpr Item items[] = {
    {kindOf<obj9mm>,          spr9mm,          Use::Gun,     15},
    {kindOf<objSilencer>,     sprSilencer,     Use::Gun,     12},
    {kindOf<objMagnum>,       sprMagnum,       Use::Gun,     6},
    {kindOf<objShotgun>,      sprShotgun,      Use::Gun,     6},
    {kindOf<objDoubleBarrel>, sprDoubleBarrel, Use::Gun,     2},
    {kindOf<objKalashnikov>,  sprKalashnikov,  Use::Gun,     30},
    {kindOf<objM16>,          sprM16,          Use::Gun,     20},
    {kindOf<objFamae>,        sprFamae,        Use::Gun,     20},
    {kindOf<objMP5>,          sprMP5,          Use::Gun,     32},
    {kindOf<objMendoza>,      sprMendoza,      Use::Gun,     32},
    {kindOf<objUzi>,          sprUzi,          Use::Gun,     32},
    {kindOf<objSilencedUzi>,  sprSilencedUzi,  Use::Special, 32},
    {kindOf<objHeavy>,        sprHeavy,        Use::Special, 40},
    {kindOf<objFlameThrower>, sprFlameThrower, Use::Special, 1000},
    {kindOf<objBat>,          sprBat,          Use::Melee},
    {kindOf<objButterfly>,    sprButterfly,    Use::Melee},
    {kindOf<objChain>,        sprChain,        Use::Melee},
    {kindOf<objChainsaw>,     sprChainsaw,     Use::Melee},
    {kindOf<objClub>,         sprClub,         Use::Melee},
    {kindOf<objKnife>,        sprKnife,        Use::Melee},
    {kindOf<objMachete>,      sprMachete,      Use::Melee},
    {kindOf<objPipe>,         sprPipe,         Use::Melee},
    {kindOf<objStick>,        sprStick,        Use::Melee},
    {kindOf<objTaser>,        sprTaser,        Use::Melee},
    {kindOf<objAxe>,          sprAxe,          Use::Special},
    {kindOf<objBottle>,       sprBottle,       Use::Special},
    {kindOf<objHammer>,       sprHammer,       Use::Special},
    {kindOf<objSword>,        sprSword,        Use::Special},
};
// clang-format on

constexpr double knockDownSpeed = 5;
// A bounce keeps a fifth of the speed, so a weapon that hits at 8 leaves at 1.6, too slow to knock
// down the next enemy it touches.
constexpr double speedAfterBounce = 0.2;
constexpr Colour glow{32, 32, 32};

// Matched by exact kind, so a kind derived from one of these would need its own entry.
constexpr KindId untouchedByThrows[] = {kindOf<objFatPolice>, kindOf<objEGangFat>, kindOf<objEMafiaFat>,
                                        kindOf<objColombianHiding>, kindOf<objColombianDodger>};

// A kind without a row has no use at all. A Special one such as objAxe is in the table, yet both
// scrIsGun and scrIsMelee deny it.
bool hasUse(KindId item, Use use) {
    const Item* row = findRow(items, &Item::kind, item);
    return row && row->use == use;
}

// Leaves a dead body at once, where other enemies are knocked out and can get up. The victim is
// destroyed last because his position places the blood and the body.
void killTutorialTarget(Instance& victim, double direction) {
    scrMeleeBlood(victim.position());
    objDeadBody& body = spawn<objDeadBody>(victim.position());
    body.sprite_index = sprVictim6Dead;
    body.image_angle = direction;
    sound_play(sndHit);
    sound_play(sndPunch);
    victim.destroy();
}

} // namespace

void objWeapon::create() {
    image_speed = 0;
    mask_index = sprItemMask;
    // objWeapon itself has no row, so an instance of the bare kind keeps its sprite and an ammo of
    // 0.
    if (const Item* row = findRow(items, &Item::kind, kind())) {
        sprite_index = row->sprite;
        ammo = row->ammo;
    }
}

void objWeapon::step() {
    friction = 0.1;
    // Turns 3 degrees for each pixel of speed: 12 degrees a step at speed 4. With no vertical
    // speed it does not turn, however fast it flies sideways.
    tumble(*this, 3);
}

void objWeapon::draw() {
    {
        const Blending light(Blend::Add);
        // Half the phase makes the halo pulse at half the rate of the bobbing, its radius swinging
        // between 13 and 19. The inner block limits the additive blend to the halo, so that the
        // shadow and the weapon are drawn normally.
        drawCircle(position(), 16 + 3 * dcos(dir / 2), glow, colours::black);
    }
    drawShadow({0, 0});
    drawSprite(sprite_index, image_index, {x, y - 1 + dcos(dir)}, look());
    // The phase advances by drawing, not by stepping: a bob takes 60 draws and moves the sprite
    // between y - 2 and y.
    dir += 6;
}

void objWeapon::collisions(Collisions<objWeapon>& on) {
    on.touching<objWall>(&objWeapon::rebound);
    on.touching<objSolid>(&objWeapon::rebound);
    on.touching<objEditorDoorV>(&objWeapon::rebound);
    on.touching<objEnemy>(&objWeapon::strike);
}

void objWeapon::rebound(Instance& obstacle) {
    bounceOff(*this, obstacle);
    speed *= speedAfterBounce;
}

void objWeapon::strike(objEnemy& enemy) {
    // Returning before the rebound lets the weapon fly on through these enemies and through dogs,
    // with its speed unchanged.
    if (contains(untouchedByThrows, enemy.kind()) || enemy.hasParent<objDog>())
        return;
    // Heading and speed are read before the rebound, which reverses the motion and cuts the speed.
    // Read afterwards, they would throw the enemy the wrong way, and a hit at 5 would count as 1.
    const double heading = direction;
    const bool fast = atLeast(speed, knockDownSpeed);
    rebound(enemy);
    // A slow weapon still bounces but never calls takeBlow. When takeBlow returns true, nothing
    // more happens here.
    if (!fast || enemy.takeBlow(heading))
        return;

    if (enemy.is<objVictim6>()) {
        killTutorialTarget(enemy, heading);
    } else if (enemy.canBeKnockedDown()) {
        sound_play(sndWeaponHit);
        scrEnemyGetKnockedOut(enemy, heading);
    }
}

objWeapon& spawnWeapon(KindId item, Point at, int ammo) {
    // A kind that is not an objWeapon makes the reference cast throw std::bad_cast, after the
    // instance has been spawned.
    objWeapon& weapon = dynamic_cast<objWeapon&>(spawn(item, at));
    // Replaces the full load that create took from the table, so a half-used gun keeps its count.
    weapon.ammo = ammo;
    return weapon;
}

bool scrIsGun(KindId item) {
    return hasUse(item, Use::Gun);
}

bool scrIsMelee(KindId item) {
    return hasUse(item, Use::Melee);
}

// A new weapon needs its struct, a row in items and an entry here.
REGISTER_KINDS(objWeapon, obj9mm, objSilencer, objMagnum, objShotgun, objDoubleBarrel, objKalashnikov, objM16, objFamae,
               objMP5, objMendoza, objUzi, objSilencedUzi, objHeavy, objFlameThrower, objBat, objButterfly, objChain,
               objChainsaw, objClub, objKnife, objMachete, objPipe, objStick, objTaser, objAxe, objBottle, objHammer,
               objSword);

} // namespace palmora
