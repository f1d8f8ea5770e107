/*
 * Runs an enemy who holds the player through a scripted talk, walks a ring of waypoints, and stops
 * to bang his pipe and rouse the resting enemies. The sprite serves as his state: step picks the
 * talk, the banging or the walk by sprite_index, so changing the sprite also changes what he does.
 * Setup happens in the timer, and until that sets init, steps, blows and bullets leave him
 * untouched. Melee arrives through takeBlow and bullets through shotBy, and they end in knockOut
 * or die, which both go through endIntro so that a player held for the talk is let go.
 */
#include "assets/chapter13.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "enemies/corpse.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/score.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

#include "story/chapter13/gang_leader.hpp"

namespace palmora {
namespace {

constexpr int setUpDelay = 2;
constexpr double bangFrame = 4;
constexpr double bangRate = 0.25;
constexpr double waypointReach = 12;
constexpr double lookStep = 6;
constexpr int meleePoints = 800;
constexpr int shotPoints = 1000;
constexpr double fallFriction = 0.15;
constexpr int burstDelay = 6;

// The order found here is the route, and current is an index into it, so the list has to come out
// in the same order from one step to the next.
std::vector<Point> waypoints() {
    std::vector<Point> route;
    for (const Instance& point : all(kindOf<objWayPoint>))
        route.push_back(point.position());
    return route;
}

/// Every killing weighs on the writer.
void burdenWriter() {
    for (objPlayer& writer : all<objPlayer>()) {
        if (!writer.is<objWriter>())
            continue;
        // The kills add up, while killamount is only set, so it stays 1 however many die.
        ++writer.kills;
        if (objEffector* controller = effector())
            controller->killamount = 1;
    }
}

} // namespace

void objGangLeader::create() {
    Base::create();
    alarm[0] = setUpDelay;
}

void objGangLeader::timer(int) {
    image_speed = 0.2;
    endPath();
    // A random first wait; later looks come at the full interval.
    reload = random(lookEvery);
    current = 0;
    legindex = 0;
    wait = 160;
    angle = image_angle = 90;
    talked = false;
    init = true;
    if (!risen)
        lockPlayerFacing(90);
}

void objGangLeader::step() {
    if (!init)
        return;
    if (sprite_index == sprGangLeaderGrafitti)
        return introduce();
    if (sprite_index == sprGangLeaderBang)
        return bang();
    if (--reload <= 0) {
        reload = lookEvery;
        seen = lookAt(playerPosition(), lookStep);
    }
    if (exists<objPlayer>() && seen != Sight::Hidden) {
        speed = 0;
        endPath();
        angle = image_angle = directionTo(position(), playerPosition());
        takePose(*this, sprGangLeaderBang);
        image_speed = bangRate;
        legindex = 0;
        return;
    }
    walk();
}

/// Paint on the wall, a word with the writer, and then the rounds.
void objGangLeader::introduce() {
    scrCameraPan(*this, position());
    lockPlayerFacing(90);
    for (Instance& enemy : all(kindOf<objEnemy>))
        enemy.speed = 0;
    // The message goes out once the wait is over, and talked keeps it from being sent again. The
    // steps after that only wait for the talk to close.
    if (!countDown(wait))
        return;
    if (!talked) {
        scrGetMessage(*this, 0);
        talked = true;
        return;
    }
    if (isTalking())
        return;
    takePose(*this, sprGangLeaderWalk);
    releasePlayer();
    walkOn();
}

/// The pipe rings on metal each time the swing comes down, and everyone who was resting comes to look.
void objGangLeader::bang() {
    reload = lookEvery;
    seen = lookAt(playerPosition(), lookStep);
    if (!passesFrame(bangFrame))
        return;
    sound_play(sndPipeClang);
    for (objEnemy& enemy : all<objEnemy>())
        if (enemy.alert == Alert::AtRest)
            enemy.alert = Alert::Attacking;
}

void objGangLeader::animationEnd() {
    if (!init || sprite_index != sprGangLeaderBang)
        return;
    if (seen != Sight::Clear)
        return; // The swing starts over: another bang, another alert.
    sprite_index = sprGangLeaderWalk;
    walkOn();
}

void objGangLeader::walk() {
    const double stride = onPath() ? path_speed : speed.get();
    image_index += stride * 0.125;
    legindex += speed * 0.25;
    if (speed > 0)
        angle = image_angle = direction;
    const std::vector<Point> route = waypoints();
    if (route.empty() || distance(position(), route[current % route.size()]) >= waypointReach)
        return;
    // Wraps round: with three waypoints, 2 is followed by 0.
    current = (current + 1) % static_cast<int>(route.size());
    walkOn();
}

// Leaves current alone, so after an interruption he makes for the same waypoint as before. With no
// waypoints he is given no path.
void objGangLeader::walkOn() {
    const std::vector<Point> route = waypoints();
    if (route.empty())
        return;
    scrGoToExactSpeed(*this, route[current % route.size()], pace);
}

bool objGangLeader::takeBlow(double direction) {
    const Melee melee = scrGetMelee();
    // Tested before the talk is, so a thrown weapon or a door can fell him in the middle of it,
    // when a blow in the hand does nothing.
    if (melee == Melee::None) {
        knockOut(direction); // A weapon thrown hard enough, or a door.
        return true;
    }
    if (!init || sprite_index == sprGangLeaderGrafitti)
        return true; // Nobody lays a finger on him while he talks.
    if (melee == Melee::KnockDown) {
        knockOut(direction);
        return true;
    }
    // Has to come before die, which destroys him. A knockout drops nothing.
    dropBelongings();
    sound_play(sndHit);
    if (melee == Melee::Blunt || melee == Melee::Hurt)
        sound_play(sndPunch);
    else if (melee == Melee::Cut)
        sound_play(sndCut1);
    global.shake = 8;
    const double speedOfFall = random(2, 4);
    switch (melee) {
    case Melee::Blunt: return die(sprGangLeaderDeadBlunt, direction, speedOfFall, meleePoints, true), true;
    case Melee::Cut: return die(sprGangLeaderDeadCut, direction, speedOfFall, meleePoints, true), true;
    case Melee::Hurt: return die(sprGangLeaderHurt, direction, speedOfFall, meleePoints, false), true;
    default: return die(sprGangLeaderDeadBlunt, direction, speedOfFall, meleePoints, false), true;
    }
}

void objGangLeader::shotBy(Instance& bullet) {
    if (!init)
        return;
    const double heading = bullet.direction;
    const int bullets = catchBullets();
    global.shake = 5;
    dropBelongings();
    // One bullet gives the machinegun corpse and a fall at 1.5 to 2.5; three give the shotgun
    // corpse at 2.5 to 3.5; with six, 4 to 5 is cut to 4.5 at most.
    const Sprite corpse = bullets > 2 ? sprGangLeaderDeadShotgun : sprGangLeaderDeadMachinegun;
    die(corpse, heading, min(random(1, 2) + 0.5 * bullets, 4.5), shotPoints, true);
}

void objGangLeader::dropBelongings() const {
    for (const KindId thing : {kindOf<objGangLeaderPipe>, kindOf<objGangLeaderGlasses>})
        launch(thing, position(), random(360), 3).friction = fallFriction;
}

// Recognises the talk by the sprite, so it must run before the sprite changes. With risen set, the
// timer took no hold on the player and none is released here.
void objGangLeader::endIntro() const {
    if (sprite_index == sprGangLeaderGrafitti && !risen)
        releasePlayer();
}

void objGangLeader::knockOut(double direction) {
    if (!init)
        return;
    endIntro();
    sound_play(sndPunch);
    scrEnemyGetKnockedOut(*this, direction);
    global.shake = 2;
}

// Leaves a sliding corpse in his place. The points are scored in any case; weighsOnWriter decides
// only whether the writer's count goes up, and a blow that leaves him writhing does not raise it.
void objGangLeader::die(Sprite corpse, double direction, double speedOfFall, int points, bool weighsOnWriter) {
    objDeadBody& body = *launchFacing(kindOf<objDeadBody>, position(), direction, speedOfFall).as<objDeadBody>();
    body.friction = fallFriction;
    body.sprite_index = corpse;
    body.image_index = randomIndex(frameCount(corpse));
    body.alarm[0] = burstDelay;
    if (corpse == sprGangLeaderHurt) {
        body.image_speed = 0.15;
        body.bled = true; // He writhes, and leaves no pool.
    }
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    scoreKill(position(), points);
    if (weighsOnWriter)
        burdenWriter();
    endIntro();
    destroy();
}

void objGangLeader::draw() {
    drawFigureOnLegs(*this, sprEGangLegs, legindex, image_angle);
}

void objGangLeaderGlasses::create() {
    sprite_index = sprGangLeaderGlasses;
    image_speed = 0;
}

void objGangLeaderGlasses::step() {
    // At the launch speed of 3 they spin 9 degrees a step, and less as they slow. The sign of
    // vspeed sets which way, so a purely sideways slide does not turn them.
    if (speed > 0)
        image_angle += sign(vspeed) * speed * 3;
}

REGISTER_KINDS(objGangLeader, objGangLeaderGlasses);

} // namespace palmora
