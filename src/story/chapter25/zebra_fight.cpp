// The zebras' hall: the launcher that stages the fight, and the zebras it sends through the panes.

#include "assets/chapter25.hpp"
#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "story/chapter25/zebra.hpp"

#include "story/scene.hpp"
#include "world/backgrounds.hpp"
#include "world/blood_whirl.hpp"
#include <cmath>

namespace palmora {

namespace {

constexpr double fiddleLoopFrom = 9, fiddleLoopTo = 10.4, fiddleRate = 0.1;
constexpr double straightAt = 230; ///< The last zebra starts so far beside the hall's middle.
constexpr int chanceOfAPane = 10;

void rewindEveryPane() {
    for (objZebraGlassV& pane : all<objZebraGlassV>())
        pane.rewind = true;
}

/// Whether the pane lies in the half of the hall that the flag names.
bool liesOnSide(const objZebraGlassV& pane, int side) {
    const double middle = roomWidth() / 2;
    return side < 0 ? pane.x < middle : pane.x > middle;
}

/// A draw from 0 to 10 that comes to 2 at the nearest whole number: a chance of about one in ten.
bool drawsThisPane() {
    return std::lround(random(chanceOfAPane)) == 2;
}

} // namespace

// ---- The launcher ----

void objZebraLauncher::create() {
    alarm[sendTimer] = firstSend;
    alarm[burstTimer] = burstAt;
    alarm[screamTimer] = screamAt;
    left = 1;
    on = true;
    wait = 90;
    scrPlaySong(musTripFight);
}

bool objZebraLauncher::isFiddling() {
    const objPlayer* son = livingPlayer();
    return son && son->sprite_index == sprSonFiddleMagnumLSD;
}

void objZebraLauncher::timer(int number) {
    switch (number) {
    case screamTimer: sound_play(sndZebraScream); break;
    case burstTimer:
        for (objZebraGlassV& pane : all<objZebraGlassV>())
            pane.alarm[0] = 1;
        sound_play(sndGlassBreakLSD);
        break;
    case sendTimer: send(); break;
    default: break;
    }
}

/// Picks a pane of the next wall to rewind, each pane of that half having a chance of one in ten on each pass. A wall
/// with no pane at all sends nothing this time, rather than draw for ever.
void objZebraLauncher::send() {
    if (!on)
        return;
    zebra = false;
    if (isFiddling()) {
        rewindEveryPane();
        return;
    }
    left = -left;
    const auto candidates = [this] {
        std::vector<objZebraGlassV*> found;
        for (objZebraGlassV& pane : all<objZebraGlassV>())
            if (liesOnSide(pane, left))
                found.push_back(&pane);
        return found;
    }();
    while (!zebra && !candidates.empty())
        for (objZebraGlassV* pane : candidates)
            if (!zebra && drawsThisPane()) {
                pane->rewind = true;
                zebra = true;
                sound_play(sndGlassReverse);
            }
    alarm[sendTimer] = sendEvery;
}

void objZebraLauncher::step() {
    if (on)
        fiddle();
    else
        leave();
}

/// An empty gun holds him where he stands, turning it over in his hands, and sends one zebra straight at him once the
/// glass has settled.
void objZebraLauncher::fiddle() {
    objPlayer* son = livingPlayer();
    if (!son)
        return;
    if (son->sprite_index == sprSonWalkMagnumLSD && son->ammo == 0) {
        son->active = false;
        son->aimon = false;
        son->image_index = 0;
        son->legindex = 0;
        son->sprite_index = sprSonFiddleMagnumLSD;
    }
    if (son->sprite_index != sprSonFiddleMagnumLSD)
        return;
    if (below(son->image_index, fiddleLoopTo))
        son->image_index += fiddleRate;
    else
        son->image_index = fiddleLoopFrom;
    if (exists<objZebraShard>() || exists<objZebraBoss>())
        return;
    const double middle = roomWidth() / 2;
    Instance& zebra = spawn(kindOf<objZebraBoss>, {middle + left * straightAt, son->y});
    zebra.hspeed = -left * objZebraBoss::charge;
    if (left > 0) {
        zebra.image_angle = 180;
        zebra.image_yscale = -1;
    }
}

/// Once the zebra's remains are down, a white flash takes the son on, where he stands, into the room after the hall.
/// Only a son who is still on his feet goes: one that a second zebra has run down stays for R.
void objZebraLauncher::leave() {
    if (wait > 0) {
        --wait;
        return;
    }
    if (!exists<objZebraParts>())
        return;
    objPlayer* son = livingPlayer();
    if (!scrMovingPlayerExists() || !son)
        return;
    if (!isLeavingRoom()) {
        flashWhite();
        requestRoom(roomAfter(currentRoom()), musBossDeath);
    }
    carryPlayer(*son, {}, {});
    son->sprite_index = sprSonWalkUnarmedLSD;
}

// ---- The zebra ----

const Traits objZebraBoss::traits{.sprite = sprZebraBossRun, .depth = -1};

void objZebraBoss::create() {
    image_speed = 0.25;
    image_alpha = 0;
    visible = !exists<objLSDBlend>(); // The trail draws it then.
    if (auto* sky = first<objNewBGTiger>())
        sky->thunder = 1;
}

void objZebraBoss::step() {
    image_alpha = min(image_alpha + 0.1, 1.0);
    if (objPlayer* son = livingPlayer(); son && scrMovingPlayerExists() && overlaps(*son))
        trample(*son);
    const Box& box = bounds();
    if (box.right < 0 || box.left > roomWidth() || box.bottom < 0 || box.top > roomHeight())
        destroy();
}

/// It runs him down and on, and what is left of him rolls away from it.
void objZebraBoss::trample(objPlayer& son) {
    const Point at = son.position();
    const double away = directionTo(position(), at);
    objPlayerDead& body = spawn<objPlayerDead>(at);
    body.sprite_index = sprSonDeadZebra;
    body.image_angle = away;
    body.setMotion(away, 2.5);
    body.friction = 0.25;
    for (const Sound sound : {sndPunch, sndBoxingBag, sndHit, sndDoorHit})
        sound_play(sound);
    scrMeleeBlood(at);
    scrMeleeBlood(at);
    son.destroy();
}

void objZebraBoss::shot(Instance& bullet) {
    bullet.destroy();
    burst();
}

void objZebraBoss::collisions(Collisions<objZebraBoss>& on) {
    on.touching<objBullet>(&objZebraBoss::shot);
}

namespace {

/// The parts that come off whole, placed about the zebra as it ran.
struct NamedPart {
    Sprite sprite;
    double reach, along; ///< Placed `reach` px out along the zebra's angle plus `along`,
    bool level;          ///< or, where level, `reach` px ahead or behind on the level.
    double heading;      ///< Added to the zebra's angle.
    bool turned;         ///< It keeps the zebra's angle; otherwise it lies at 0.
    double speed, friction, bounce;
};

constexpr NamedPart namedParts[] = {
    {sprZebraHead, 37, 0, true, 0, true, 2.5, 0.05, 0},
    {sprZebraTail, 37, 180, true, -180, true, 2.5, 0.05, 0},
    {sprZebraJacket, 0, 0, true, 0, true, 1.5, 0.02, 0.25},
    {sprZebraLeg1, 25.5, 10, false, 45, false, 2.5, 0.05, 0},
    {sprZebraLeg2, 25.5, 190, false, 225, false, 2.5, 0.05, 0},
};

Point scatterPoint(Point centre) {
    return centre + Point{-35 + random(70), -15 + random(30)};
}

} // namespace

/// One bullet bursts it: a carcass, chunks and gore across the floor, its head, tail, jacket and legs flung apart, and
/// the darkness beyond the walls lifts.
void objZebraBoss::burst() {
    const Point at = position();
    const double a = image_angle;
    objDeadBody& carcass = spawn<objDeadBody>(at);
    carcass.bled = true;
    carcass.sprite_index = sprSonDeadExplode;
    for (int i = 0; i < 12; ++i) {
        const Point spot = scatterPoint(at);
        Instance& chunk = launch(kindOf<objZebraParts>, spot, directionTo(at, spot), 1.5 + random(3));
        chunk.friction = 0.1;
        chunk.sprite_index = sprZebraChunks;
        chunk.image_angle = random(360);
        chunk.image_index = randomIndex(frameCount(sprZebraChunks));
        scrMeleeBlood(spot);
    }
    for (const KindId gore : {kindOf<objIntestine>, kindOf<objSwanBrainChunk>}) {
        const Point spot = scatterPoint(at);
        launch(gore, spot, directionTo(at, spot), 1.5 + random(3));
    }
    for (const NamedPart& part : namedParts) {
        const Point offset =
            part.level ? Point{part.reach * dcos(a + part.along), 0} : polar(part.reach, a + part.along);
        Instance& piece = launch(kindOf<objZebraParts>, at + offset, a + part.heading, part.speed);
        piece.sprite_index = part.sprite;
        piece.image_angle = part.turned ? a : 0;
        piece.friction = part.friction;
        piece.image_speed = part.bounce;
    }
    if (auto* launcher = first<objZebraLauncher>())
        launcher->on = false;
    destroyAll<objZebraFade>();
    scrCreateBloodWhirl(at);
    sound_play(sndLSDTigerDie);
    destroy();
}

REGISTER_KINDS(objZebraLauncher, objZebraBoss);

} // namespace palmora
