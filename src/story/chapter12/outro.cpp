#include "story/chapter12/outro.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/assets.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The tower at dawn. The assault team has the building; the detective goes up to the room where the last mascot waits
// with the others, hears him out and shoots him. On his way back down the captain and a trooper have a word.

namespace palmora {
namespace {

constexpr double walkPace = 1;
constexpr double walkStride = 0.1;
constexpr double legStride = 0.15;
constexpr double handsUpFrom = 13; ///< The detective's frame at which the tiger starts to raise his hands.
constexpr double aimedFrame = 18;
constexpr double handsUpFrame = 5;
constexpr double drawRate = 0.15;
constexpr double kickRate = 0.2; ///< Added while the revolver kicks, up to frame 21.
constexpr double kickEnds = 21;
constexpr double holsteredFrame = 30;
constexpr double muzzleReach = 32;
constexpr double bulletSpeed = 8;
constexpr int afterTheShot = 3; ///< What he says once the revolver is away again.

constexpr double captainReach = 72;
constexpr double captainSeesBelow = 32; ///< He talks only to someone above this far below him.
constexpr double captainTurnRate = 5;
constexpr int captainsOtherWords = 10;
constexpr int captainsLastWord = 12;

constexpr double corpseSpeed = 1.5;
constexpr double corpseFriction = 0.15;
constexpr int corpseFrame = 2;

/// How the others lie: in a row across the room, on their backs with their heads to the far wall, and a gap in the
/// middle where he kneels.
struct LaidOut {
    Sprite body;
    Point offset;
};
constexpr LaidOut theOthers[] = {
    {sprSwanLaidOut, {-58, 0}},
    {sprSwan2LaidOut, {-32, 2}},
    {sprBearLaidOut, {32, -1}},
    {sprZebraLaidOut, {58, 1}},
};
constexpr double bodiesFacing = -90; ///< Heads to the far wall.

bool hasReached(double value, double frame) {
    return value >= frame - 1e-5;
}

} // namespace

// ---- The tiger ----

const Traits objTigerGiveUp::traits{.sprite = sprTigerGiveUp, .depth = -1};

void objTigerGiveUp::shot(Instance& bullet) {
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    objDeadBody& body = spawn<objDeadBody>(position());
    body.sprite_index = sprTigerDeadMachinegun;
    body.image_index = corpseFrame;
    body.image_angle = bullet.direction;
    body.setMotion(bullet.direction, corpseSpeed);
    body.friction = corpseFriction;
    destroy();
}

// ---- The bodies, and the scene ----

const Traits objFansDead::traits{.sprite = sprTigerGiveUp, .depth = 3};

void objFansDead::step() {
    switch (state) {
    case State::Waiting: return walkIn();
    case State::TalkAndAim: return talkAndAim();
    case State::Shot: return shoot();
    case State::AfterShot: return lowerTheGun();
    case State::LastMessage: return release();
    case State::Done: return;
    }
}

/// Into the room and up to the bodies, a pixel a step, his eyes on them.
void objFansDead::walkIn() {
    objPlayer* player = livingPlayer();
    if (!player || player->y >= walkInFrom)
        return;
    scrCameraPan(*this, player->position());
    if (player->y > stopAt) {
        lockPlayerFacing(directionTo(player->position(), position()));
        player->y -= walkPace;
        player->image_index += walkStride;
        player->legindex += legStride;
        return;
    }
    takePose(*player, sprCopShootTiger);
    player->legindex = 0;
    state = State::TalkAndAim;
}

/// He talks while the detective slowly brings the revolver up, and puts his hands up when he sees it.
void objFansDead::talkAndAim() {
    destroyAll<objEnemy>();
    objPlayer* player = livingPlayer();
    if (!player)
        return;
    if (image_index < 1) {
        objTigerGiveUp& figure = spawn<objTigerGiveUp>(position());
        figure.image_angle = image_angle;
        tiger = &figure;
        image_index = 1;
    }
    lockPlayer();
    scrCameraPan(*this, {player->x, (player->y + y) / 2});
    const bool saidAll = talkThrough(*this, talk, talks);
    player->image_index = min(player->image_index + drawRate, aimedFrame);
    objTigerGiveUp* figure = tiger.get();
    if (figure && hasReached(player->image_index, handsUpFrom))
        figure->image_index = min(figure->image_index + drawRate, handsUpFrame);
    const bool handsUp = !figure || hasReached(figure->image_index, handsUpFrame);
    if (saidAll && hasReached(player->image_index, aimedFrame) && handsUp)
        state = State::Shot;
}

void objFansDead::shoot() {
    if (!countDown(wait))
        return;
    objPlayer* player = livingPlayer();
    if (!player)
        return;
    launchFacing(kindOf<objBullet>, player->position() + polar(muzzleReach, player->dir), player->dir, bulletSpeed);
    player->image_index = aimedFrame;
    sound_play(sndMagnum);
    state = State::AfterShot;
}

/// The revolver kicks, and goes back under his coat before he says anything.
void objFansDead::lowerTheGun() {
    objPlayer* player = livingPlayer();
    if (!player)
        return;
    double frame = player->image_index + drawRate;
    if (frame < kickEnds)
        frame += kickRate;
    player->image_index = min(frame, holsteredFrame);
    if (!hasReached(player->image_index, holsteredFrame))
        return;
    scrGetMessage(*this, afterTheShot);
    state = State::LastMessage;
}

void objFansDead::release() {
    if (isTalking())
        return;
    if (objPlayer* player = livingPlayer())
        takePose(*player, sprCopWalkUnarmed);
    releasePlayer();
    state = State::Done;
}

/// The others in their row; and him among them, until his own figure kneels there.
void objFansDead::draw() {
    for (const LaidOut& body : theOthers)
        drawSpriteWithShadow(body.body, 0, position() + body.offset, {.angle = bodiesFacing});
    if (image_index < 1)
        drawFigure(*this);
}

// ---- The captain ----

const Traits objSwatBossStand::traits{.sprite = sprSwatBossStand};

bool objSwatBossStand::isApproached() const {
    const objPlayer* player = livingPlayer();
    return player && player->y < y + captainSeesBelow && isPlayerWithin(captainReach, position());
}

void objSwatBossStand::step() {
    const objFansDead* bodies = first<objFansDead>();
    if (bodies && bodies->image_index >= 1 && talks == captainsOtherWords - 2) {
        talk = captainsOtherWords;
        talks = captainsLastWord + 1;
    }
    if (!isApproached())
        return;
    if (talkThrough(*this, talk, talks))
        return releasePlayer();
    lockPlayerFacing(position());
    turnToPlayer(*this, captainTurnRate);
    panBetweenPlayerAnd(*this);
}

// ---- The trooper ----

const Traits objSwatTalk::traits{.sprite = sprSwatStand};

void objSwatTalk::create() {
    if (image_index == 0)
        image_index = randomIndex(2);
    image_speed = 0;
    image_angle += 2 - random(4);
}

void objSwatTalk::step() {
    if (done)
        return;
    const objPlayer* player = livingPlayer();
    if (!exists<objDeadBody>() || !player || player->y <= y)
        return;
    // He lets the detective go as soon as his last question is out, while it is still on screen.
    if (talk >= talks) {
        releasePlayer();
        done = true;
        global.done = true;
        return;
    }
    lockPlayerFacing(position());
    panBetweenPlayerAnd(*this);
    if (!isTalking())
        scrGetMessage(*this, talk++);
}

REGISTER_KINDS(objTigerGiveUp, objFansDead, objSwatBossStand, objSwatTalk);

} // namespace palmora
