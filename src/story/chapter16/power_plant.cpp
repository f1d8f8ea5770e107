/*
 * Drives the reactor hall scene and carries its siren and quakes into other rooms.
 * objPowerPlantScene::step() is a state machine that moves the other figures by hand: it looks
 * them up afresh, writes their positions, sprites and angles, and counts its pauses in the one
 * field wait, which a state sets for the next to use. The general and the lift do nothing of their
 * own until the scene sets their `on`; then they play themselves out, the lift inside its draw().
 * The alarm timer sets rumble, which brings on the quakes in step() and the red pulse in draw().
 */
#include "story/chapter16/power_plant.hpp"

#include "assets/chapter16.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/enemy.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"
#include "runtime/audio.hpp"
#include "runtime/draw.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr int alarmTimer = 0;
constexpr double quakeOdds = 160;
constexpr double quake = 8;

/// Now and then the ground heaves under the plant.
void maybeQuake() {
    if (oneIn(quakeOdds)) {
        global.shake = quake;
        sound_play(sndThunder);
    }
}

void startAlarm() {
    // The siren may still be playing from the room before, and a second loop would sound on top of
    // it.
    if (!isPlaying(sndAlarm))
        sound_loop(sndAlarm);
}

/// One step along a walk that the scene drives by hand: the body bobs and the legs go round.
void stride(Actor& figure, double frameRate, double legRate) {
    figure.image_index = figure.image_index + frameRate;
    figure.legindex += legRate;
}

} // namespace

// ---- The reactor hall ----

void objPowerPlantScene::step() {
    auto* picker = first<objSquadBlackPickLock>();
    auto* guard = first<objSquadFatIdleGun>();
    auto* general = first<objRussianGeneralSuicide>();
    // walkToTheLift(), blowTheLift() and kneelBeside() use these figures without a check of their
    // own and rely on this one.
    if (!picker || !guard || !general)
        return;

    switch (state) {
    case Waiting:
        if (isPlayerWithin(reach, picker->position())) {
            lockPlayerFacing(guard->position());
            scrGetMessage(*this, 0);
            state = Briefing;
        }
        break;
    case Briefing:
        if (isTalking()) {
            panBetweenPlayerAnd(*guard);
        } else {
            scrCameraPan(*this, general->position());
            if (countDown(wait)) {
                general->on = true;
                wait = 60;
                state = Shot;
            }
        }
        break;
    case Shot:
        // The general needs 8 / 0.2 = 40 steps from frame 0 to his last, so the 60 set above cover
        // all of it.
        if (countDown(wait)) {
            wait = 30;
            state = AfterShot;
        }
        break;
    case AfterShot:
        panBetweenPlayerAnd(*guard);
        if (countDown(wait)) {
            picker->image_speed = 0;
            scrGetMessage(*this, 1);
            state = Doubts;
        }
        break;
    case Doubts:
        panBetweenPlayerAnd(*guard);
        if (!isTalking()) {
            wait = 90;
            state = Silence;
        }
        break;
    case Silence:
        if (countDown(wait)) {
            alarm[alarmTimer] = alarmDelay;
            global.shake = quake;
            scrStopSong();
            sound_play(sndThunder);
            scrGetMessage(*this, 2);
            state = Alarm;
        }
        break;
    case Alarm:
        if (isTalking()) {
            if (global.shake <= 0)
                panBetweenPlayerAnd(*guard);
        } else {
            picker->sprite_index = sprSquadBlackWalkKalashnikov;
            picker->image_angle = 90;
            // He may not fit where he knelt, so he is moved down a pixel at a time until his place
            // is free, 18 at most so that the loop ends.
            for (int nudge = 0; nudge < 18 && !picker->placeFree(picker->position()); ++nudge)
                picker->y = picker->y + 1;
            state = ToTheLift;
            wait = 5;
        }
        break;
    case ToTheLift:
        scrCameraPan(*this, picker->position());
        walkToTheLift();
        break;
    case Blast:
        scrCameraPan(*this, picker->position());
        if (countDown(wait)) {
            // The player has been held since the briefing began and is let go here, once the blast
            // has had its 180 steps.
            releasePlayer();
            destroyAll<objEnemy>();
            state = Kneeling;
        }
        break;
    case Kneeling: kneelBeside(); break;
    default: break;
    }

    // Outside the switch, so that the ground goes on heaving in the later states, Done included.
    if (rumble)
        maybeQuake();
}

void objPowerPlantScene::walkToTheLift() {
    auto& picker = *first<objSquadBlackPickLock>();
    auto* thrown = first<objSquadJacketPowerPlant>();
    auto* lift = first<objExplodingElevator>();
    if (!thrown || !lift)
        return;

    constexpr double turnRate = 10;
    // Position alone picks the leg of the walk: down to y 256, right to 29 past the lift's x, then
    // a turn to face up. The third man walks the same way below, to marks of his own.
    if (picker.y < 256) {
        turnTo(picker, 270, turnRate);
        picker.y = picker.y + 1;
        stride(picker, 0.15, 0.3);
    } else if (picker.x < lift->x + 29) {
        turnTo(picker, 0, turnRate);
        picker.x = picker.x + 2;
        stride(picker, 0.15, 0.3);
    } else {
        turnTo(picker, 90, turnRate);
        // countDown() comes last, so the 5 steps set by Alarm run only while he faces up with the
        // third man less than 64 pixels away.
        if (nearly(picker.image_angle.get(), 90.0) && distance(picker.position(), thrown->position()) < 64 &&
            countDown(wait))
            blowTheLift();
    }

    // blowTheLift() has just turned the third man and sent him flying; walking him on would
    // overwrite that.
    if (state != ToTheLift)
        return;
    if (thrown->y < 288) {
        turnTo(*thrown, 270, turnRate);
        thrown->y = thrown->y + 1;
        stride(*thrown, 0.15, 0.3);
    } else if (thrown->x < lift->x + 15) {
        turnTo(*thrown, 0, turnRate);
        thrown->x = thrown->x + 2;
        stride(*thrown, 0.15, 0.3);
    }
}

void objPowerPlantScene::blowTheLift() {
    auto& picker = *first<objSquadBlackPickLock>();
    auto& thrown = *first<objSquadJacketPowerPlant>();
    auto& lift = *first<objExplodingElevator>();

    lift.on = true;
    sound_play(sndBigExplosion);
    scrMeleeBlood(picker.position());
    picker.sprite_index = sprSquadBlackDying;
    picker.image_index = 0;
    picker.image_angle = 180;
    picker.setMotion(270, 2.5);
    picker.friction = 0.15;

    thrown.sprite_index = sprSquadJacketCallForHelp;
    thrown.image_index = 0;
    thrown.image_angle = directionTo(thrown.position(), {lift.x + 24, lift.y});
    thrown.setMotion(thrown.image_angle - 180, 3);

    state = Blast;
    wait = 180;
}

void objPowerPlantScene::kneelBeside() {
    auto& picker = *first<objSquadBlackPickLock>();
    auto& guard = *first<objSquadFatIdleGun>();
    // True only the first time: the change of sprite below keeps him from dropping a second
    // shotgun.
    if (guard.sprite_index == sprSquadFatIdleGun) {
        Instance& shotgun = launch(kindOf<objShotgun>, guard.position(), 180, 2);
        shotgun.friction = 0.15;
        guard.sprite_index = sprSquadFatWalkUnarmed;
        guard.image_index = 0;
        guard.image_speed = 0;
    }
    // Only x decides when he has arrived, 16 pixels or less short of the picker. On the way he
    // goes 3 right a step, and 1 down while he is the higher of the two.
    if (guard.x < picker.x - 16) {
        guard.x = guard.x + 3;
        guard.image_angle = 0;
        stride(guard, 0.2, 0.35);
        if (guard.y < picker.y) {
            guard.y = guard.y + 1;
            guard.image_angle = -22.5;
        }
        return;
    }
    guard.sprite_index = sprSquadFatKneel;
    guard.image_index = 0;
    guard.image_angle = directionTo(guard.position(), picker.position());
    picker.image_speed = 0.05;
    state = Done;
}

void objPowerPlantScene::timer(int) {
    sound_loop(sndAlarm);
    rumble = true;
}

void objPowerPlantScene::roomStart() {
    if (rumble)
        startAlarm();
}

void objPowerPlantScene::roomEnd() {
    // Under a fade the siren is left running, so that startAlarm() in a following room can carry
    // it on without a break.
    const objEffector* controller = effector();
    if (controller && !controller->fade)
        stopAudio(sndAlarm);
}

void objPowerPlantScene::draw() {
    pointToTheSquad();
    if (!rumble)
        return;
    amount = std::min(1.0, amount + pulseRate);
    const double pulse = 4 * global.dir;
    const Colour drained = rgb(0, 255, 180);
    // These colours are subtracted, so taking away green and blue leaves red. At full amount and
    // pulse 0 the centre loses the whole colour and the rim half of it; at pulse 180 both are
    // black and take nothing.
    const Colour centre = mix(colours::black, drained, (0.5 + 0.5 * dcos(pulse)) * amount);
    const Colour rim = mix(colours::black, drained, (0.25 + 0.25 * dcos(pulse)) * amount);
    const ViewCoordinates screen;
    const Blending red(Blend::Subtract);
    drawCircle(view.size() * 0.5, 0.76 * view.width + random(24), centre, rim);
}

/// Until the sergeant has joined them, an arrow over the lock-picker, or at the edge of the view toward him.
void objPowerPlantScene::pointToTheSquad() const {
    const objSquadBlackPickLock* lockPicker = first<objSquadBlackPickLock>();
    const objPlayer* player = livingPlayer();
    if (state != Waiting || !lockPicker || !player || !player->active)
        return;
    double phase = 4 * global.dir;
    drawMarkerInSight(Way::Down, lockPicker->position() - Point{0, 24}, phase, 0);
}

// ---- The general in the office ----

void objRussianGeneralSuicide::step() {
    if (!on || image_index >= lastFrame)
        return;
    const double before = image_index;
    image_index = image_index + 0.2;
    // Lets through only the step that carries the frame from 2 or below to above 2, so the shot is
    // fired once.
    if (before > shotFrame || image_index <= shotFrame)
        return;
    scrMeleeBlood({x, y - 4});
    sound_play(snd9mm);
    launchFacing(kindOf<objEBullet>, {x, y - 12}, 90, 8);
    setMotion(90, 1);
    friction = 0.1;
    for (Instance& chair : all(kindOf<objBankChair>)) {
        // The same push and friction as the general gets, so the chair slides along with him.
        chair.setMotion(90, 1);
        chair.friction = 0.1;
    }
}

void objRussianGeneralSuicide::draw() {
    drawFigure(*this);
}

// ---- The lift ----

void objExplodingElevator::draw() {
    constexpr double openFloor = 4;
    drawSprite(sprElevatorFloor, openFloor, position(), {.angle = image_angle});
    if (on) {
        amount = std::min(1.0, amount + 0.02);
        drawSmoke();
        drawFire();
        // Falls with the fire, from 40 at index 0 to 0 at index 20. The shake is only ever raised
        // to it, so a stronger one is not cut down.
        const double quaking = (lastIndex - index) * 2;
        if (global.shake < quaking)
            global.shake = quaking;
    }
    drawSpriteWithShadow(sprite_index, image_index, position(), {.angle = image_angle});
}

void objExplodingElevator::drawSmoke() {
    // The layers start a quarter turn apart and pulse at different speeds, so they do not swell
    // together.
    const double phases[] = {dir, 0.6 * dir + 90, 1.2 * dir + 180, 0.8 * dir + 270};
    const Blending soot(Blend::Subtract);
    for (int layer = 0; layer < 4; ++layer) {
        // Black subtracts nothing, so the smoke is unseen at amount 0; at 1 each layer swings
        // between grey and white.
        const Colour thin = mix(colours::black, colours::grey, amount);
        const Colour thick = mix(colours::black, colours::white, amount);
        const Colour shade = mix(thin, thick, 0.5 + 0.5 * dcos(phases[layer]));
        drawSprite(sprElevatorSmoke, layer, middle(), {.angle = image_angle, .colour = shade});
    }
    dir += 2;
}

/// Three frames of the fire over one another, each cooling from white toward red as the blast goes on.
void objExplodingElevator::drawFire() {
    if (index >= lastIndex)
        return;
    const Colour orange = rgb(255, 160, 64);
    const Colour yellow = rgb(255, 255, 0);
    const Colour darkRed = rgb(128, 0, 0);
    // Oldest first, so that the newest lies on top: at index 10 these are frames 8, 9 and 10. Past
    // 18 the newest is left out and the two behind it burn on to the end.
    if (index >= 3)
        drawSprite(sprElevatorExplosion, index - 2, middle(),
                   {.angle = image_angle, .colour = mix(orange, darkRed, amount)});
    if (index >= 2 && index < 20)
        drawSprite(sprElevatorExplosion, index - 1, middle(),
                   {.angle = image_angle, .colour = mix(yellow, orange, amount)});
    if (index <= 18)
        drawSprite(sprElevatorExplosion, index, middle(),
                   {.angle = image_angle, .colour = mix(colours::white, yellow, amount)});
    index += indexRate;
}

Point objExplodingElevator::middle() const {
    // The offset turns with the lift, so smoke and fire stay centred on it at any angle.
    return position() + rotated({36, 36}, image_angle);
}

// ---- The rooms after the blast ----

void objPowerPlantExplosions::step() {
    maybeQuake();
}

void objPowerPlantExplosions::roomStart() {
    startAlarm();
}

void objPowerPlantExplosions::roomEnd() {
    const objEffector* controller = effector();
    // Unlike in the scene's own roomEnd(), a fade that has begun stops the siren here; leaving
    // rmPowerPlantCave2 stops it with or without one.
    if ((controller && controller->amount > 0) || inRoom(rmPowerPlantCave2))
        stopAudio(sndAlarm);
}

/// The general's desk chair, which goes over with him.
struct objBankChair : Kind<objBankChair, objDecoration> {
    static constexpr Traits traits{.sprite = sprBankChair, .depth = 3};
};

REGISTER_KINDS(objPowerPlantScene, objRussianGeneralSuicide, objExplodingElevator, objPowerPlantExplosions,
               objBankChair);

} // namespace palmora
