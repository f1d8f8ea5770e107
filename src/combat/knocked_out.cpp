/*
 * Handles an enemy who has been knocked down, from the fall until he rises or dies.
 * spawnKnockedOut picks his sprite by family and sets him sliding; each step moves him until he
 * stops, perhaps leaning on a wall. A leaning body can be killed by a player's swing or a shot,
 * which leaves a corpse instead. The sprite on show is the state that counts: it tells the family,
 * whether he leans, and what he rises as.
 */
#include "combat/knocked_out.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "enemies/enemy.hpp"
#include "enemies/weapons.hpp"
#include "frame/effector.hpp"
#include "frame/footing.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

struct Family {
    // Searched for the enemy's own kind first and then for its parent. Of the two objEMafia rows
    // the first is the one found by kind; the LSD row is reached by its sprites.
    KindId kind; ///< An exact kind, or the parent of a family.
    Sprite getUp;
    Sprite lean;
    // For the larger families a different kind from the one that fell, given its walking sprite
    // when it rises.
    KindId risesAs;
    Sprite walk;
};
// clang-format off
constexpr Family families[] = {
    {kindOf<objVictim1>,    sprVictim1GetUp,    {},                    kindOf<objVictim1>,         sprVictim1Walk},
    {kindOf<objVictim2>,    sprVictim2GetUp,    {},                    kindOf<objVictim2>,         sprVictim2Walk},
    {kindOf<objVictim4>,    sprVictim4GetUp,    {},                    kindOf<objVictim4>,         sprVictim4Walk},
    {kindOf<objGangLeader>, sprGangLeaderGetUp, {},                    kindOf<objGangLeader>,      sprGangLeaderWalk},
    {kindOf<objEGangFat>,   sprEGangFatGetUp,   {},                    kindOf<objEGangFat>,        sprEGangFatWalk},
    {kindOf<objEMafiaFat>,  sprEMafiaFatGetUp,  {},                    kindOf<objEMafiaFat>,       sprEMafiaFatWalk},
    {kindOf<objEGang>,      sprEGangGetUp,      sprEGangGetUpLean,     kindOf<objEGangRandom>,     sprEGangWalkUnarmed},
    {kindOf<objEMafia>,     sprEMafiaGetUp,     sprEMafiaGetUpLean,    kindOf<objEMafiaRandom>,    sprEMafiaWalkUnarmed},
    {kindOf<objEMafia>,     sprEMafiaGetUpLSD,  sprEMafiaGetUpLeanLSD, kindOf<objEMafiaRandom>,    sprEMafiaWalkUnarmedLSD},
    {kindOf<objColombian>,  sprColombianGetUp,  sprColombianGetUpLean, kindOf<objColombianRandom>, sprColombianWalkUnarmed},
    {kindOf<objSoldier>,    sprSoldierGetUp,    {},                    kindOf<objSoldierRandom>,   sprSoldierWalkUnarmed},
    {kindOf<objPolice>,     sprPoliceGetUp,     sprPoliceGetUpLean,    kindOf<objEPoliceRandom>,   sprPoliceWalkUnarmed},
    {kindOf<objGuard>,      sprGuardGetUp,      sprGuardGetUpLean,     kindOf<objGuardRandom>,     sprGuardWalkUnarmed},
};

/// What is left of a man who is killed where he leans.
struct LeaningCorpses {
    Sprite lean;
    Sprite punched;
    Sprite shot;
    Sprite torn; ///< By a blade, or by several bullets at once.
};
constexpr LeaningCorpses leaningCorpses[] = {
    {sprEGangGetUpLean,     sprEGangDeadLeanMelee,     sprEGangDeadLeanMachinegun,     sprEGangDeadLeanShotgun},
    {sprEMafiaGetUpLean,    sprEMafiaDeadLeanMelee,    sprEMafiaDeadLeanMachinegun,    sprEMafiaDeadLeanShotgun},
    {sprColombianGetUpLean, sprColombianDeadLeanMelee, sprColombianDeadLeanMachinegun, sprColombianDeadLeanShotgun},
    {sprPoliceGetUpLean,    sprPoliceDeadLeanMelee,    sprPoliceDeadLeanShot,          sprPoliceDeadLeanShotgun},
    {sprGuardGetUpLean,     sprGuardDeadLeanMelee,     sprGuardDeadLeanShot,           sprGuardDeadLeanShotgun},
};
// clang-format on

constexpr Sprite bladeSwings[] = {sprSwanAttackChainsaw, sprSonAttackSword, sprSonAttackMachette, sprCopAttackMachette};
constexpr Sprite punchSwings[] = {sprZebraAttackPunch,   sprHenchmanAttackPunch, sprRatAttackPunch,  sprPigAttackPunch,
                                  sprWriter2AttackPunch, sprWriterAttackPunch,   sprBearAttackPunch, sprSonAttackPunch,
                                  sprCopAttackPunch,     sprCobraAttackPunch};

// Taken off the speed at each step. Starting at 2 to 4, a body slides for roughly 13 to 27 steps.
constexpr double slideFriction = 0.15;
constexpr double leanReach = 5;
constexpr double longestNudge = 8;

const Family* familyShowing(Sprite sprite) {
    // Needed because families that can't lean hold an empty sprite there, which an empty argument
    // would match.
    if (!sprite)
        return nullptr;
    const Family* lying = findRow(families, &Family::getUp, sprite);
    return lying ? lying : findRow(families, &Family::lean, sprite);
}

// Copies what the corpse needs before the body is destroyed. The caller reads the body's position
// afterwards, so the object has to outlast destroy().
objDeadBody& die(objKnockedOut& body, Sprite corpseSprite) {
    objDeadBody& corpse = spawn<objDeadBody>(body.position());
    corpse.sprite_index = corpseSprite;
    corpse.image_angle = body.image_angle;
    countRoomKill();
    body.destroy();
    return corpse;
}

Instance& spawnRisen(const objKnockedOut& body, const Family& family) {
    // Comes first because such a body only borrows a mafia sprite, and its family would make him
    // rise as the wrong kind.
    if (body.original)
        return spawn(body.original, body.position());
    Instance& risen = spawn(family.risesAs, body.position());
    const bool tripping = family.walk == sprEMafiaWalkUnarmed && exists<objLSD>();
    risen.sprite_index = tripping ? sprEMafiaWalkUnarmedLSD : family.walk;
    return risen;
}

} // namespace

void objKnockedOut::create() {
    image_index = 1;
    image_speed = 0;
    // Steps until he starts to get up. Until then the still frame is held.
    alarm[0] = random(120, 220);
    friction = slideFriction;
}

void objKnockedOut::timer(int) {
    // A running animation also marks him as rising, and step() no longer slides him.
    image_speed = 0.25;
}

void objKnockedOut::step() {
    // The swing is checked first, even while he rises. Leaving here also keeps the two solid
    // switches below in pairs.
    if (dieIfSwungAt() || image_speed > 0)
        return;
    scrMoveSolidOn();
    slide();
    stopShortOfSolids(*this);
    scrMoveSolidOff();
}

void objKnockedOut::draw() {
    // The angle comes from the direction of the slide, not from image_angle, so turning the
    // direction in tryToLean() turns the drawn body as well.
    Look facingTheBlow = look();
    facingTheBlow.angle = direction - 180;
    drawSpriteWithShadow(sprite_index, image_index, position(), facingTheBlow);
}

bool objKnockedOut::dieIfSwungAt() {
    // Finds nothing for a body that lies flat, so this way of dying is open only to those who
    // lean.
    const LeaningCorpses* corpses = findRow(leaningCorpses, &LeaningCorpses::lean, sprite_index);
    const objPlayer* player = first<objPlayer>();
    if (!corpses || !player || !overlaps(*player))
        return false;

    if (contains(bladeSwings, player->sprite_index.get())) {
        // Replaces the corpse's starting frame, for this death only.
        die(*this, corpses->torn).image_index = 1;
        launch(kindOf<objSeveredHead>, position(), random(360), 2);
    } else if (contains(punchSwings, player->sprite_index.get())) {
        die(*this, corpses->punched);
    } else {
        return false;
    }
    // Shared by both kinds of swing; the other sprites have already returned.
    scrMeleeBlood(position());
    sound_play(sndPunch);
    sound_play(sndHit);
    return true;
}

void objKnockedOut::shot() {
    const LeaningCorpses* corpses = findRow(leaningCorpses, &LeaningCorpses::lean, sprite_index);
    if (!corpses)
        return;
    // Gathered before they are destroyed, as their number decides the corpse: two or more leave
    // the torn one, one or none the shot one.
    const std::vector<Instance*> bullets = allMeeting(kindOf<objBullet>, position());
    for (Instance* bullet : bullets)
        bullet->destroy();
    die(*this, bullets.size() > 1 ? corpses->torn : corpses->shot);
}

void objKnockedOut::slide() {
    // Stuck in something solid. If he still moves he is backed out; if he is at rest with free
    // space 7 pixels behind, he may lean. Either way he stops.
    if (!placeFree(position())) {
        if (speed > 0)
            backOut();
        else if (placeFree(position() + polar(7, direction - 180)))
            tryToLean();
        speed = 0;
    } else if (!placeFree(position() + polar(leanReach, direction))) {
        // Free here, but blocked within 5 pixels ahead: he is moved up to the obstacle so that he
        // leans without a gap.
        moveToContact(direction, longestNudge);
        tryToLean();
    }
}

/// If the obstacle is behind him, backing would only bury him in it.
void objKnockedOut::backOut() {
    const Point stoppedAt = position();
    moveOutOfSolid(direction - 180, longestNudge);
    // Still stuck after 8 pixels, so he is put back where he stopped.
    if (!placeFree(position()))
        moveTo(stoppedAt);
}

void objKnockedOut::tryToLean() {
    // Rounds to the nearest quarter turn, since walls are leaned on squarely: 130 becomes 90, 140
    // becomes 180.
    const double square = 90.0 * roundToInt(direction / 90);
    image_angle = square - 180;
    // Tested again along the squared direction, because the obstacle met at a slant may not lie
    // straight ahead.
    const bool wallAhead = !placeFree(position() + polar(leanReach, square));
    if (wallAhead)
        direction = square;
    // Works both ways: without a wall, a leaning sprite goes back to the lying one. Families with
    // no leaning sprite are left as they are.
    if (const Family* family = familyShowing(sprite_index); family && family->lean)
        sprite_index = wallAhead ? family->lean : family->getUp;
}

void objKnockedOut::scrKnockedOutGetUp() {
    const Family* family = familyShowing(sprite_index);
    if (!family)
        return;

    // The gang leader's creation sets his scene up again, which takes control of the player.
    objPlayer* player = family->risesAs == kindOf<objGangLeader> ? first<objPlayer>() : nullptr;
    // Read before the spawn, which may change it, and restored right after.
    const double playerAim = player ? player->dir : 0;
    Instance& risen = spawnRisen(*this, *family);
    if (player) {
        player->active = player->aimon = true;
        player->dir = playerAim;
    }

    risen.direction = image_angle;
    // Only an objEnemy has these fields. Others who rise, if they are of another type, just get
    // the direction.
    if (objEnemy* enemy = risen.as<objEnemy>()) {
        enemy->risen = true;
        enemy->angle = risen.direction;
    }
    scrMoveSolidOn();
    // He may not fit standing where he fits lying. Solids are switched on around this test and the
    // move that follows.
    if (!risen.placeFree(risen.position()))
        risen.moveTo(fallenAt());
    stepClear(risen);
    scrMoveSolidOff();
    destroy();
}

Sprite scrGetKnockedOut(KindId enemy) {
    // An exact row wins over the parent's, so a special kind can differ from the rest of its
    // family.
    const Family* family = findRow(families, &Family::kind, enemy);
    if (!family)
        family = findRow(families, &Family::kind, parentOf(enemy));
    if (!family)
        return {};
    return family->getUp == sprEMafiaGetUp && exists<objLSD>() ? sprEMafiaGetUpLSD : family->getUp;
}

bool scrIsLeaning(Sprite sprite) {
    return sprite && findRow(families, &Family::lean, sprite);
}

objKnockedOut& spawnKnockedOut(const Instance& enemy, double direction) {
    objKnockedOut& body = spawn<objKnockedOut>(enemy.position());
    body.sprite_index = scrGetKnockedOut(enemy.kind());
    // An enemy without a family lies as a mafia man, and his kind is noted so that he rises as
    // himself.
    if (!body.sprite_index.get()) {
        body.original = enemy.kind();
        body.sprite_index = sprEMafiaGetUp;
    }
    body.setMotion(direction, random(2, 4));
    body.image_angle = direction - 180;
    // Noted before the slide begins, so it is the place where he was struck.
    body.enemyx = body.x;
    body.enemyy = body.y;

    if (exists<objLSD>()) {
        // Shares his angle and friction but starts at half his speed, so it falls behind as he
        // slides.
        Instance& flame = launch(kindOf<objMafiaFlameOut>, body.position(), direction, body.speed / 2);
        flame.image_angle = body.image_angle;
        flame.friction = slideFriction;
    }
    return body;
}

void scrEnemyGetKnockedOut(Actor& enemy, double direction) {
    global.shake = 2;
    // Both this and the weapon drop read the enemy, so he is destroyed last.
    spawnKnockedOut(enemy, direction);
    scrEnemyDropWeapon(enemy);
    enemy.destroy();
}

REGISTER_KINDS(objKnockedOut);

} // namespace palmora
