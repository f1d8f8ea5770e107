/*
 * Plays the meeting as a chain of states in objColombianBoss::step, which holds Lev in place,
 * walks him up, runs the messages and sends the gunmen in by halves. Its last state sets `on` in
 * the gunmen, and from then on they sweep and shoot by themselves while a Colombian is left. A hit
 * goes through shot() to fall(), which leaves a corpse and destroys the figure, so the existence
 * of the figures is what tells whether the fight is over. objColombianVillaScene watches for that,
 * breaks a deadlock if the guns can reach nobody, and then leads over to the score.
 */
#include "story/chapter24/meeting.hpp"

#include "assets/chapter24.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "combat/blood.hpp"
#include "enemies/corpse.hpp"
#include "enemies/shooting.hpp"
#include "enemies/walking.hpp"
#include "enemies/weapons.hpp"
#include "frame/camera.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/hands.hpp"
#include "player/player.hpp"
#include "runtime/room.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The top of Bastidas's house. Lev walks up to the old man unarmed, lets him talk, and has his own men file in from
// both sides and shoot the room empty. He never gets his hands back in this room.

namespace palmora {
namespace {

/// Lev steps into this, on the stairs below the old man's chair, and the meeting begins.
constexpr Box onTheStairs{456, -beyond, 496, 432};
constexpr double middle = 480; ///< The gunmen left of it come in first, those right of it second.
constexpr Point beforeHim{480, 232};
constexpr double leadAside = 1; ///< Toward x 480 per step.
constexpr double leadUp = 2;    ///< Toward y 232 per step.
constexpr double gunmenPace = 1;
// Steps the camera stays on an arriving group. It is a plain count and does not check that the men
// have reached their places.
constexpr int arrivalWatch = 220;
/// How much wider than his sweep a gunman's bullets can land: the widest spread of their guns.
constexpr double sprayMargin = 10;

// Null when no player is alive, so callers test it before touching him.
objPlayer* sonHeldHere() {
    return livingPlayer();
}

/// How far a line drawn at `angle` misses `towards`, in degrees, either way.
double missBy(double angle, double towards) {
    // The half turn added before wrapping and taken off after it keeps the result right across 0:
    // 350 against 10 gives 520, wrapped 160, less 180 is -20, so 20 degrees.
    return abs(wrap(angle - towards + 180, 360) - 180);
}

/// A corpse sliding off in the bullet's direction, turned that way.
objDeadBody& fallAway(Point at, Sprite corpse, double frame, double direction, double friction) {
    auto& body = static_cast<objDeadBody&>(spawn(kindOf<objDeadBody>, at));
    body.sprite_index = corpse;
    body.image_index = frame;
    body.image_speed = 0;
    body.direction = direction;
    body.image_angle = direction;
    // Friction decides how far the body slides: 0.15 uses up this speed in 10 steps, while the old
    // man's 1.5 uses it up in one.
    body.speed = 1.5;
    body.friction = friction;
    return body;
}

// Up to 10 degrees to either side, so that bodies hit from the same direction do not lie parallel:
// 90 becomes something from 80 to 100.
double strayFrom(double direction) {
    return direction - 10 + random(20);
}

// Corpses do not count, since each fall() destroys its figure. Both the gunmen's fire and the end
// of the scene hang on this answer.
bool anyColombianLeft() {
    return exists<objColombianBoss>() || exists<objColombianNPC>() || exists<objColombianHenchman>();
}

/// Whether some gunman with rounds left has the figure inside his sweep.
bool inSomeSweep(const Instance& figure) {
    for (const objMafiaNPC& gunman : all<objMafiaNPC>())
        if (gunman.canHit(figure.position()))
            return true;
    return false;
}

/// The gunman nearest the figure, for the way it falls. Null without gunmen.
const objMafiaNPC* nearestGunman(Point to) {
    const objMafiaNPC* nearest = nullptr;
    for (const objMafiaNPC& gunman : all<objMafiaNPC>())
        if (!nearest || distance(gunman.position(), to) < distance(nearest->position(), to))
            nearest = &gunman;
    return nearest;
}

// Without a gunman to fall away from, the body goes straight down the screen.
double awayFromTheGuns(const Instance& figure) {
    const objMafiaNPC* gunman = nearestGunman(figure.position());
    return gunman ? directionTo(gunman->position(), figure.position()) : 270;
}

} // namespace

// ---- The old man ----

void objColombianBoss::create() {
    image_speed = 0.1;
    scrInitPathFinding();
}

void objColombianBoss::step() {
    switch (state) {
    case State::Waiting: return awaitLev();
    case State::Led: return leadLev();
    case State::Talk: return hearHimOut();
    case State::LeftArrive: return watchArrival(State::DayShift);
    case State::DayShift: return answerDayShift();
    case State::RightArrive: return watchArrival(State::LastWord);
    case State::LastWord: return haveTheLastWord();
    case State::ShootOut: return openFire();
    }
}

void objColombianBoss::awaitLev() {
    objPlayer* son = sonHeldHere();
    if (!son || !isPlayerInside(onTheStairs))
        return;
    // Done once, on the step he enters, since the state moves on at the end.
    lockPlayerFacing(90);
    son->dir = 90;
    scrDropWeapon(*son);
    state = State::Led;
}

void objColombianBoss::leadLev() {
    objPlayer* son = sonHeldHere();
    if (!son)
        return;
    lockPlayer();
    // The clamp leaves him alone within a pixel of x 480: from 470 he is led to 479 in 9 steps,
    // and from 480.4 he is not moved.
    son->x = approach(son->x, clamp(son->x, beforeHim.x - 1, beforeHim.x + 1), leadAside);
    if (son->y > beforeHim.y)
        son->y = max(son->y - leadUp, beforeHim.y);
    son->image_index += 0.15;
    son->legindex += 0.25;
    scrCameraPan(*this, son->position());
    // Both axes have to be finished. From y 432 the way up takes 100 steps at leadUp, longer than
    // any sideways shift from inside the box.
    if (abs(son->x - beforeHim.x) <= 1 && son->y <= beforeHim.y)
        state = State::Talk;
}

Point objColombianBoss::betweenUs() const {
    return {middle, (playerPosition().y + y) / 2};
}

void objColombianBoss::hearHimOut() {
    lockPlayer();
    scrCameraPan(*this, betweenUs());
    if (!talkThrough(*this, current, firstOrder))
        return;
    state = State::LeftArrive;
    wait = arrivalWatch;
    // Both this test and the later one for the right are strict, so a gunman placed at exactly x
    // 480 is sent by neither.
    sendGunmen([](const objMafiaNPC& gunman) { return gunman.x < middle; });
}

// Starts the walk of the gunmen the test picks and keeps the first of them for the camera. The
// test reads x at the moment of sending, so a man from the left who had crossed x 480 by the
// second call would be sent again.
void objColombianBoss::sendGunmen(bool (*onThisSide)(const objMafiaNPC&)) {
    target = {};
    for (objMafiaNPC& gunman : all<objMafiaNPC>()) {
        if (!onThisSide(gunman))
            continue;
        gunman.walkIn();
        if (!target)
            target = gunman;
    }
}

void objColombianBoss::watchArrival(State next) {
    lockPlayer();
    // The target is empty if nobody was sent; the camera then stays where it is and the count runs
    // all the same.
    if (const objMafiaNPC* first = target.get())
        scrCameraPan(*this, first->position());
    if (countDown(wait))
        state = next;
}

void objColombianBoss::answerDayShift() {
    lockPlayer();
    scrCameraPan(*this, betweenUs());
    if (isTalking())
        return;
    // One message per pass: the next is asked only after the last has closed, and the right side
    // is sent once current reaches secondOrder and the talk is over.
    if (current < secondOrder) {
        scrGetMessage(*this, current++);
        return;
    }
    state = State::RightArrive;
    wait = arrivalWatch;
    sendGunmen([](const objMafiaNPC& gunman) { return gunman.x > middle; });
}

void objColombianBoss::haveTheLastWord() {
    lockPlayer();
    scrCameraPan(*this, betweenUs());
    if (isTalking())
        return;
    scrGetMessage(*this, lastWord);
    // Set as soon as the last message is asked; openFire holds back until it has been closed.
    state = State::ShootOut;
}

// No state follows this one, so it repeats each step until the old man is destroyed. None of these
// states calls releasePlayer, which is why Lev stays held after it.
void objColombianBoss::openFire() {
    lockPlayer();
    scrCameraPan(*this, betweenUs());
    if (isTalking())
        return;
    scrStopSong();
    for (objMafiaNPC& gunman : all<objMafiaNPC>())
        gunman.on = true;
}

void objColombianBoss::shot(Instance& bullet) {
    // Relies on the order of State: Waiting and Led must stay below Talk, or he could be killed
    // before the meeting begins.
    if (state < State::Talk)
        return;
    fall(bullet.direction);
}

// Shared by a bullet hit and by endTheStandOff. destroy() comes last because the corpse and the
// blood are placed from his position.
void objColombianBoss::fall(double direction) {
    fallAway(position(), sprColombianBossDead, 0, direction, 1.5);
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    for (objColombianBossChair& chair : all<objColombianBossChair>()) {
        chair.image_index = 1;
        chair.direction = direction;
        chair.speed = 1;
        chair.friction = 0.1;
    }
    destroy();
}

// ---- His people ----

void objColombianNPC::create() {
    // Repeated entries are weights: three of the sprites come up two times in seven, the machete
    // one time in seven.
    constexpr std::array guns{sprColombianWalkFamae,    sprColombianWalkFamae,   sprColombianWalkSilencer,
                              sprColombianWalkSilencer, sprColombianWalkMendoza, sprColombianWalkMendoza,
                              sprColombianWalkMachete};
    sprite_index = guns[randomIndex(static_cast<int>(guns.size()))];
    image_speed = 0;
    // Turns them toward a spot at mid width and 35 percent of the height; in a room of 960 by 640
    // that would be 480, 224.
    image_angle = directionTo(position(), {roomWidth() / 2, 0.35 * roomHeight()});
}

void objColombianNPC::shot(Instance& bullet) {
    const objColombianBoss* boss = first<objColombianBoss>();
    // Once the old man is gone the pointer is null and hits count, so his people can still fall
    // after him.
    if (boss && boss->state < objColombianBoss::State::Talk)
        return;
    fall(bullet.direction);
}

void objColombianNPC::fall(double direction) {
    const Sprite corpse = oneIn(2) ? sprColombianDeadMachinegun : sprColombianDeadShotgun;
    fallAway(position(), corpse, randomIndex(frameCount(corpse)), strayFrom(direction), 0.15);
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    destroy();
}

void objColombianNPC::draw() {
    drawFigureOnLegs(*this, sprColombianLegs, 0, image_angle);
}

void objColombianHenchman::create() {
    image_speed = 0.15;
}

void objColombianHenchman::shot(Instance& bullet) {
    bullet.destroy();
    fall(bullet.direction);
}

void objColombianHenchman::fall(double direction) {
    fallAway(position(), sprColombianHenchmanDead, randomIndex(frameCount(sprColombianHenchmanDead)),
             strayFrom(direction), 0.15);
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    // The dogs are only drawn with their keeper, so their bodies are made here, at fixed offsets
    // that do not turn with him: a keeper at 100, 100 leaves them at 104, 143 and 92, 141.
    for (const auto& [at, frame] : {std::pair{Point{4, 43}, 1.0}, std::pair{Point{-8, 41}, 0.0}}) {
        fallAway(position() + at, sprColombianDogDead, frame, strayFrom(direction), 0.15);
        scrMeleeBlood(position() + at);
    }
    destroy();
}

void objColombianHenchman::draw() {
    drawFigure(*this);
    drawSprite(sprColombianDog1, image_index, position(), look());
    drawSprite(sprColombianDog2, image_index, position(), look());
}

// ---- Lev's men ----

void objMafiaNPC::create() {
    // Only men placed with this sprite draw a gun by lot, one in three each; other sprites stay as
    // placed. The choice comes before scrGetAmmo, which is handed the gunman, not a gun.
    if (sprite_index == sprEMafiaWalkKalashnikov) {
        constexpr std::array guns{sprEMafiaWalkKalashnikov, sprEMafiaWalkDoubleBarrel, sprEMafiaWalkShotgun};
        sprite_index = guns[randomIndex(static_cast<int>(guns.size()))];
    }
    scrGetAmmo(*this);
    // Speed, width and starting point of the sweep differ from man to man, so the row does not
    // swing in unison.
    diradd = 2 + random(4);
    diramount = 2.5 + random(5);
    dir = random(360);
    reload = random(15);
    image_speed = 0;
    legindex = random(15);
    visible = false; // They wait out of sight until Lev sends for them.
}

void objMafiaNPC::walkIn() {
    visible = true;
    scrGoToExactSpeed(*this, {targetx, targety}, gunmenPace);
}

// At a targetangle of 0 and a diramount of 5, whatever lies within 15 degrees either way counts.
// Distance and walls are not considered.
bool objMafiaNPC::canHit(Point at) const {
    return on && ammo > 0 && missBy(directionTo(position(), at), targetangle) <= diramount + sprayMargin;
}

void objMafiaNPC::step() {
    image_index += 0.1 * path_speed;
    legindex += 0.15 * path_speed;
    if (onPath() && path_position >= 1) {
        endPath();
        // Zeroed because the two lines at the top multiply by it; the legs stand still from the
        // next step on.
        path_speed = 0;
        image_index = legindex = 0;
        image_angle = targetangle;
    } else if (onPath()) {
        image_angle = direction;
    }
    // Comes after the path has set image_angle, so that the aim has the last word on where he
    // faces.
    if (on && ammo > 0 && anyColombianLeft())
        sweepFire();
}

void objMafiaNPC::sweepFire() {
    // Swings around targetangle as dir grows: with 180 and a diramount of 5, dir 0 aims at 185,
    // dir 90 at 180 and dir 180 at 175.
    const double aim = targetangle + diramount * dcos(dir);
    dir += diradd;
    image_angle = aim;
    scrNPCShoot(*this, aim, kindOf<objBullet>);
}

void objMafiaNPC::draw() {
    // Both shadows are drawn before legs and body, so the upper body's shadow does not darken his
    // own legs.
    const Look shade = look().shadow();
    drawSprite(sprEMafiaLegs, image_index, position(), shade);
    drawSprite(sprite_index, image_index, position(), shade);
    drawSprite(sprEMafiaLegs, image_index, position(), look());
    drawSelf();
}

// ---- The end of the meeting ----

void objColombianVillaScene::step() {
    if (state == 0)
        awaitTheLast();
    else
        driftUp();
}

/// Once no gunman can reach the Colombians still standing (their rounds are spent, or nobody stands in a sweep) and no
/// shot is in the air, those that are left fall where they stand. Without this the meeting could never end.
void objColombianVillaScene::endTheStandOff() {
    // Before the order to fire canHit is false for everyone, which would look just like a
    // deadlock. Without this test the Colombians would drop as soon as the room starts.
    const auto ordered = [] {
        for (const objMafiaNPC& gunman : all<objMafiaNPC>())
            if (gunman.on)
                return true;
        return false;
    };
    if (!ordered() || exists<objBullet>())
        return;
    const auto held = [](auto&& figures) {
        for (const auto& figure : figures)
            if (inSomeSweep(figure))
                return true;
        return false;
    };
    // A single figure still within reach of a loaded gun holds the end back for them all.
    if (held(all<objColombianBoss>()) || held(all<objColombianNPC>()) || held(all<objColombianHenchman>()))
        return;
    for (objColombianNPC& man : all<objColombianNPC>())
        man.fall(awayFromTheGuns(man));
    for (objColombianHenchman& keeper : all<objColombianHenchman>())
        keeper.fall(awayFromTheGuns(keeper));
    for (objColombianBoss& old : all<objColombianBoss>())
        old.fall(awayFromTheGuns(old));
}

void objColombianVillaScene::awaitTheLast() {
    if (anyColombianLeft()) {
        endTheStandOff();
        return;
    }
    if (!countDown(wait))
        return;
    // The drift is measured from this height, so it has to be stored before driftUp first runs.
    viewy = view.y;
    state = 1;
    scrPlaySong(musScoreScreen);
    scrSongVolume(0);
    // The room after the score goes into global.level; the room asked for now is the score itself.
    global.level = scrGetNextRoom();
    requestRoom(rmScore);
}

void objColombianVillaScene::driftUp() {
    // The speed itself grows, so the view gathers pace upward: from rest, 100 steps move it 50.5
    // pixels.
    viewspeed -= 0.01;
    viewpos += viewspeed;
    view.y = viewy + viewpos;
    // Leaves the fade half a unit a step, so it takes about 390 steps, twice as long as with 14.
    // From silence the song needs 200 steps to reach full volume.
    slowFadeOut(14.5);
    vol = min(vol + 0.005, 1);
    scrSongVolume(vol);
}

REGISTER_KINDS(objColombianBoss, objColombianBossChair, objColombianNPC, objColombianHenchman, objMafiaNPC,
               objColombianVillaScene);

} // namespace palmora
