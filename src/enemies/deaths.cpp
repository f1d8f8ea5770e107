/*
 * Turns a deadly hit into its consequences: a corpse sent sliding, noise, a shaken screen, dropped
 * weapon, blood and points. Melee hits are sorted by the player's current swing: a knock-down
 * leaves early without scoring, a sort with a row in the table fells the victim whole, and the
 * rest sever him. Shots go straight to a corpse. Both ways of killing end in the same finishing
 * step, which destroys the victim, so everything that needs his kind or position must be done
 * before it.
 */
#include "enemies/deaths.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "enemies/corpse.hpp"
#include "enemies/death_sprites.hpp"
#include "enemies/weapons.hpp"
#include "frame/effector.hpp"
#include "frame/score.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

constexpr double floorFriction = 0.15;
constexpr double killShake = 8;
constexpr double bloodlessShake = 4;

/// A swing that leaves the victim in one piece.
struct Blow {
    Melee melee;
    Sound first, second;
    Sprite (*corpse)(KindId victim);
    // A bloody blow shakes the screen harder, makes the corpse burst, splashes blood where the
    // victim stood and weighs on the writer. A bloodless one does none of this but scores the same
    // points.
    bool bloody;
};

// A sort of swing that is missing here, other than None and KnockDown, is treated as one that
// severs.
constexpr Blow blows[] = {
    {Melee::Blunt, sndHit, sndPunch, scrGetBlunt, true},
    {Melee::Cut, sndHit, sndPunch, scrGetSharp, true},
    {Melee::Electric, sndTaser, sndHit, scrGetElectric, false},
    {Melee::Hurt, sndDoorHit, sndBoxingBag, scrGetHurt, false},
};

/// A part of a body, and how it flies from the line of the blow.
struct Piece {
    int frame;
    double slowest, fastest;
    // A fixed turn away from the line of the blow; 45 and -45 send the smaller parts off to
    // opposite sides. `scatter` then spreads the result at random.
    double veer = 0;
    double scatter = 0;
    bool bursts = true;
};

struct Severing {
    Piece first;
    std::optional<Piece> second; ///< Nothing: the head comes off.
};

/// Dogs have only the first two.
constexpr Severing severings[] = {
    {{0, 3, 4, 0, 5}, Piece{1, 1, 2, 0, 5}},
    {{2, 3, 4, 0, 5}, Piece{3, 1, 2, 0, 5}},
    {{4, 2, 3}, Piece{5, 3, 4, 45, 0, false}},
    {{4, 2, 3}, Piece{6, 3, 4, -45, 0, false}},
    {{7, 2, 4}, std::nullopt},
};

Instance& slide(KindId kind, const objEnemy& victim, double direction, double speed) {
    Instance& thing = launchFacing(kind, victim.position(), direction, speed);
    thing.friction = floorFriction;
    return thing;
}

Instance& leaveCorpse(const objEnemy& victim, Sprite sprite, double direction, double speed, bool bursts) {
    Instance& corpse = slide(kindOf<objDeadBody>, victim, direction, speed);
    corpse.sprite_index = sprite;
    // A flying body starts at frame 0 because objDeadBody::step plays it on from there. For the
    // others the frame is a random choice of picture, and it later decides whether guts or brains
    // spill.
    corpse.image_index = scrBodyIsFlying(sprite) ? 0 : randomIndex(frameCount(sprite));
    if (isWrithing(sprite))
        corpse.image_speed = 0.15;
    if (bursts)
        corpse.alarm[0] = objDeadBody::burstDelay;
    return corpse;
}

void throwPiece(const objEnemy& victim, const Piece& piece, double blow) {
    const double direction = around(blow + piece.veer, piece.scatter);
    Instance& part = slide(kindOf<objBodyPiece>, victim, direction, random(piece.slowest, piece.fastest));
    part.sprite_index = scrGetSevered(victim.kind());
    part.image_index = piece.frame;
    if (piece.bursts)
        part.alarm[0] = objDeadBody::burstDelay;
}

void cutApart(const objEnemy& victim, const Severing& severing, double blow) {
    throwPiece(victim, severing.first, blow);
    // Only a beheading gets past this line, so only that cut shakes the screen and throws a head,
    // in a direction that has nothing to do with the blow.
    if (severing.second)
        return throwPiece(victim, *severing.second, blow);
    global.shake = killShake;
    const double direction = random(360);
    launch(kindOf<objSeveredHead>, victim.position(), direction, random(1, 3));
}

void sever(const objEnemy& victim, double blow) {
    // Dogs have to be handled first: the later rows use frames that their sprite lacks. They also
    // skip the sounds below.
    if (victim.is<objDog>())
        return cutApart(victim, severings[randomIndex(2)], blow);
    sound_play(sndHit);
    sound_play(sndPunch);
    // Two in three of those who have the pictures are cut apart, and one cut in five is a
    // beheading, so a head comes off in 2 of 15 cases.
    if (scrGetSevered(victim.kind()) && !oneIn(3))
        return cutApart(victim, severings[randomIndex(std::size(severings))], blow);
    global.shake = killShake;
    leaveCorpse(victim, scrGetSlash(victim.kind()), blow, random(2, 4), true);
}

void fell(const objEnemy& victim, const Blow& blow, double direction) {
    sound_play(blow.first);
    sound_play(blow.second);
    global.shake = blow.bloody ? killShake : bloodlessShake;
    const Sprite corpse = blow.corpse(victim.kind());
    leaveCorpse(victim, corpse, direction, random(2, 4), blow.bloody);
}

void knockOut(objEnemy& victim, objPlayer& player, double blow) {
    if (!victim.canBeKnockedDown())
        return;
    sound_play(sndPunch);
    scrEnemyGetKnockedOut(victim, blow);
    global.shake = bloodlessShake;
    // The bottle breaks only on someone who can be knocked down, since the others have returned
    // above.
    if (player.sprite_index.get() == sprCobraAttackBottle) {
        player.sprite_index = sprCobraAttackBottleBroken;
        sound_play(sndBottleBreak);
    }
}

/// Each killing weighs on the writer, and clouds his sight.
void burdenWriter() {
    for (Instance& writer : all(kindOf<objWriter>)) {
        ++writer.as<objPlayer>()->kills;
        if (objEffector* controller = effector())
            controller->killamount = 1;
    }
}

void finishKill(objEnemy& victim, int points, bool bloody) {
    scrEnemyDropWeapon(victim);
    if (bloody)
        scrMeleeBlood(victim.position());
    scoreKill(victim.position(), points);
    victim.destroy();
}

} // namespace

void scrEnemyDieMelee(objEnemy& victim) {
    const Melee melee = scrGetMelee();
    if (melee == Melee::None)
        return;
    objPlayer& player = *first<objPlayer>();
    // The line runs from the player to the victim, so bodies and parts fly away from the player.
    const double direction = directionTo(player.position(), victim.position());
    // Asked before anything else is done, so that a victim with a fall of his own gets no common
    // corpse, sound or points as well.
    if (victim.takeBlow(direction))
        return;
    if (melee == Melee::KnockDown)
        return knockOut(victim, player, direction);

    const Blow* blow = findRow(blows, &Blow::melee, melee);
    if (blow)
        fell(victim, *blow, direction);
    else
        sever(victim, direction);
    // A severing has no row and always counts as bloody here.
    finishKill(victim, meleeKillPoints, !blow || blow->bloody);
    countRoomKill();
    if (blow && blow->bloody)
        burdenWriter();
}

void scrEnemyDieShot(objEnemy& victim, int bullets, double bulletDirection) {
    global.shake = 5;
    // One bullet gives a speed of 1.5 to 2.5, and five give 3.5 to 4.5. Eight always reach the
    // cap, well above the speed of 2 at which a flying body can still go through a window.
    const double speed = min(random(1, 2) + bullets * 0.5, 4.5);
    leaveCorpse(victim, scrGetShot(victim.kind(), bullets), bulletDirection, speed, true);
    if (exists<objLSD>())
        slide(kindOf<objMafiaFlameOut>, victim, bulletDirection, speed / 2).image_angle -= 180;
    finishKill(victim, shotKillPoints, true);
    burdenWriter();
}

} // namespace palmora
