#include "assets/chapter8.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "frame/camera.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/hands.hpp"
#include "player/partner.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/henchman_death.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

#include <cmath>

// The end of the execution. The scene's progress runs in its draw handler, after every step handler of the frame, so
// that it sees where the walk-in has left the player.

namespace palmora {
namespace {

constexpr double sweepPace = 3;
constexpr double sweepStop = 248; ///< Where the walk from the stairs ends.
constexpr double walkPace = 2;
constexpr double partnerPace = 3;
constexpr double bodyRate = 0.15;
constexpr double legRate = 0.25;
constexpr double beatRate = 0.125;
constexpr double viewAheadOfHim = 64;

/// Where the player may walk in from: he is taken over as soon as he stands inside it.
constexpr Box aroundTheCouch{400, 220, 540, 288};
/// Beyond it a walker only comes straight along, without stepping up or down.
constexpr double levelOffFrom = 516;
constexpr double tigerStop = 500;
constexpr double pipeReach = 4;

/// Where each mascot stands round him, from the couch.
constexpr Point zebraPlace{16, 32};
constexpr Point bearPlace{-24, 38};
constexpr Point stompPlace{16, 48};
constexpr Point swanPlace{0, 32};
constexpr Point swanPlaceAfterDrag{0, 64};
constexpr Point bodyOnTable{0, 40};
constexpr double swanStepAside = -8;

constexpr double dragEnd = 12;
constexpr double firstBashEnd = 7;
constexpr double secondBashEnd = 7;
constexpr double thirdBashEnd = 37;
constexpr double lastSwingEnd = 8;
constexpr double stompRaised = 7;
constexpr int stompWindUp = 56; ///< The steps in which the bear raises his foot.
constexpr double turnFromFrame = 9;

/// A burst of blood at a given frame of his beating.
struct Burst {
    Sprite sprite;
    double frame; ///< It comes once his frame has passed this.
    Point at;     ///< From the couch.
    bool pool;
};
constexpr Burst bursts[] = {
    {sprHenchmanBash1, 5, {-2, 20}, true},  {sprHenchmanBash2, 1, {-11, 40}, false},
    {sprHenchmanBash2, 5, {-2, 44}, true},  {sprHenchmanBash3, 1, {-2, 20}, true},
    {sprHenchmanBash3, 14, {-2, 20}, true}, {sprHenchmanBash3, 36, {-2, 20}, true},
};

/// The song that the fans' levels end with, which plays on into the score screen.
constexpr Song scoreSong = musScoreScreen;

/// Leg and body frames of a walker that a scene moves by hand, facing one way and walking another.
void stride(Actor& walker, double facing, double heading) {
    walker.dir = facing;
    walker.legdir = heading;
    walker.legindex += legRate;
    walker.image_index += bodyRate;
}

/// Steps him one pixel into the band from bottom to top, unless he is still coming along from the far side.
void stepIntoBand(objPlayer& walker, double top, double bottom) {
    if (walker.x >= levelOffFrom)
        return;
    if (walker.y > bottom) {
        walker.y -= 1;
        walker.dir = 135;
    } else if (walker.y < top) {
        walker.y += 1;
        walker.dir = 225;
    }
}

/// Walks him left to `stopX`; answers whether he is there.
bool walkLeftTo(Actor& walker, double stopX, double facing) {
    if (walker.x <= stopX)
        return true;
    walker.x -= walkPace;
    stride(walker, facing, 180);
    return false;
}

void easeViewTo(Point corner) {
    view.x += (corner.x - view.x) * 0.05;
    view.y += (corner.y - view.y) * 0.05;
}

objEditorDoorV* nearestDoor(Point to) {
    objEditorDoorV* nearest = nullptr;
    for (objEditorDoorV& door : all<objEditorDoorV>())
        if (!nearest || distance(door.position(), to) < distance(nearest->position(), to))
            nearest = &door;
    return nearest;
}

} // namespace

const Traits objHenchmanDie::traits{
    .sprite = sprHenchmanDrugged, .mask = sprTarnLeatherCouch, .depth = 1, .solid = true};

void objHenchmanDie::create() {
    image_speed = 0.2;
    zebrasprite = sprZebraWalkPipe;
    bearsprite = sprBearWalkUnarmed;
    zebraangle = directionTo(position() + zebraPlace, position());
    bearangle = directionTo(position() + bearPlace, position());
    swanangle = directionTo(position() + stompPlace + Point{6, 0}, position());
    zebravisible = !exists<objPlayerZebra>();
    bearvisible = !exists<objPlayerBear>();
    swanvisible = !exists<objPlayerSwanChainsaw>();
    if (isRestoring())
        return;
    if (objEditorDoorV* door = nearestDoor(position())) {
        door->image_angle = 90;
        door->solid = false;
    }
    global.done = false; // The van stays shut while they are at it.
}

// ---- The step: the player is walked in and takes his place ----

void objHenchmanDie::step() {
    if (done == 2)
        return;
    if (sweep)
        walkInFromStairs();
    if (done == 1)
        return leave();
    if (walking || isPlayerInside(aroundTheCouch)) {
        walking = true;
        walkToPlace();
    }
    bleed();
}

/// He comes down the stairs and along the hall by himself, while the camera finds the couch.
void objHenchmanDie::walkInFromStairs() {
    for (objPlayer& player : all<objPlayer>()) {
        player.active = false;
        if (player.x > sweepStop) {
            player.x -= sweepPace;
            stride(player, 180, 180);
        }
    }
    easeViewTo(position() + Point{viewAheadOfHim - view.width / 2, -view.height / 2});
    if (!countDown(sweepwait))
        return;
    sweep = false;
    if (walking)
        return; // He reached the couch on the way, and stays in the scene's hands.
    for (objPlayer& player : all<objPlayer>())
        player.active = true;
}

void objHenchmanDie::leave() {
    done = 2;
    requestRoom(rmScore);
    global.level = rmPart;
    setActCard(Act::Climax);
    global.done = true;
}

/// Once he has come up to the couch he is walked to his place whatever he presses, and hidden there behind his figure.
void objHenchmanDie::walkToPlace() {
    easeViewTo(position() + Point{viewAheadOfHim - view.width / 2, -view.height / 2});
    lockPlayer();
    objPlayer* player = livingPlayer();
    if (!player)
        return;

    if (player->is<objPlayerZebra>()) {
        stepIntoBand(*player, y + 30, y + 30);
        if (walkLeftTo(*player, x + zebraPlace.x, 90)) {
            player->visible = false;
            on = zebravisible = true;
        }
        player->setScale(pipeReach);
        const bool pipeNear = player->meets<objPipe>(player->position());
        player->setScale(1);
        if (pipeNear && player->sprite_index != sprZebraWalkPipe)
            scrPickupWeapon(*player);
    } else if (player->is<objPlayerBear>()) {
        stepIntoBand(*player, y + 36, y + 40);
        if (walkLeftTo(*player, x + bearPlace.x, 90)) {
            player->visible = false;
            on = bearvisible = true;
        }
    } else if (player->is<objPlayerSwanChainsaw>()) {
        objPlayerSwanGun* partner = first<objPlayerSwanGun>();
        if (!partner) {
            player->visible = false;
            on = swanvisible = true;
            return;
        }
        if (partner->active) {
            partner->endPath();
            partner->speed = 0;
            partner->image_speed = 0;
            scrDropWeapon(*partner);
        }
        partner->active = false;
        if (!swanpos) {
            const double gap = player->y - partner->y;
            partner->y += clamp(gap, -partnerPace, partnerPace);
            const double heading = gap > 0 ? 270 : 90;
            stride(*partner, heading, heading);
            swanpos = abs(player->y - partner->y) <= 2;
            return;
        }
        stepIntoBand(*player, y + 47, y + 49);
        const bool swanThere = walkLeftTo(*player, x + stompPlace.x, 180);
        if (partner->x < levelOffFrom) {
            if (partner->y > y + 33)
                partner->y -= 1;
            else if (partner->y < y + 31)
                partner->y += 1;
        }
        const bool partnerThere = walkLeftTo(*partner, x - 2, 180);
        if (swanThere && partnerThere) {
            player->visible = partner->visible = false;
            on = swanvisible = true;
        }
    } else if (walkLeftTo(*player, tigerStop, 180)) {
        on = true;
    }
}

void objHenchmanDie::bleed() {
    if (bled >= std::ssize(bursts))
        return;
    const Burst& burst = bursts[bled];
    if (sprite_index != burst.sprite || image_index <= burst.frame)
        return;
    ++bled;
    sound_play(sndHit);
    sound_play(sndPunch);
    const Point at = position() + burst.at;
    const int squirts = static_cast<int>(std::lround(2 + random(3)));
    for (int squirt = 0; squirt < squirts; ++squirt)
        squirtBlood(at, image_angle - 120 + random(240));
    if (burst.pool)
        spawn(kindOf<objBigBlood>, at);
}

// ---- The draw handler: the talk and the beating ----

void objHenchmanDie::draw() {
    advance();
    drawScene();
}

void objHenchmanDie::advance() {
    if (state == State::WindUp)
        fadeSong(vol, 0.01);
    if (on && !isTalking())
        answerWhenSilent();
    if (state > State::SecondBash) {
        vol = min(vol + 0.0025, 1);
        scrSongVolume(vol);
    }
    switch (state) {
    case State::FirstBash: beatFirst(); break;
    case State::WindUp: windUpStomp(); break;
    case State::SecondBash: beatSecond(); break;
    case State::ThirdBash: beatThird(); break;
    default: break;
    }
    if (state >= State::Drag && image_index > turnFromFrame)
        turnFromBody();
}

/// What happens between the messages, each time the last has gone.
void objHenchmanDie::answerWhenSilent() {
    if (wait > 0) {
        --wait;
    } else if (sprite_index == sprHenchmanDrugged) {
        sprite_index = sprHenchmanTalk;
        scrGetMessage(*this, 0);
        wait = 30;
    } else if (state == State::Talk) {
        state = State::DragStart;
    } else if (state == State::WindUp) {
        scrStopSong();
        scrPlaySong(scoreSong);
        scrSongVolume(0);
        vol = 0;
        sprite_index = sprHenchmanBash2;
        image_index = image_speed = 0;
        state = State::SecondBash;
    }

    if (state == State::DragStart) {
        state = State::Drag;
        wait = 30;
        sprite_index = sprSwanDragHenchman;
        image_index = image_speed = 0;
    } else if (state == State::Drag && playTo(*this, dragEnd, beatRate)) {
        sprite_index = sprHenchmanBash1;
        image_index = 0;
        zebrasprite = sprZebraKillPipe;
        state = State::FirstBash;
    }
}

/// The zebra's pipe, while the stomping swan steps aside.
void objHenchmanDie::beatFirst() {
    const bool over = playTo(*this, firstBashEnd, beatRate);
    zebraindex = image_index;
    swanx = max(swanx - 1, swanStepAside);
    if (!over)
        return;
    zebrasprite = sprZebraWalkPipe;
    zebraindex = 0;
    state = State::WindUp;
    scrGetMessage(*this, 1);
    sprite_index = sprHenchmanTalkBashed;
    image_speed = beatRate;
    wait = 60;
}

/// The bear lifts his foot over the last of the talk.
void objHenchmanDie::windUpStomp() {
    bearsprite = sprBearStomp;
    if (wait < stompWindUp)
        bearindex = stompRaised - wait * beatRate;
}

/// The bear's boot and the swan's, then the zebra again.
void objHenchmanDie::beatSecond() {
    if (image_index < 4) {
        bearindex = image_index + stompRaised;
    } else {
        bearsprite = sprBearWalkUnarmed;
        bearindex = 0;
    }
    const bool over = playTo(*this, secondBashEnd, beatRate);
    swanindex = image_index;
    if (image_index >= 3) {
        zebrasprite = sprZebraKillPipe;
        zebraindex = image_index - 3;
    }
    if (over) {
        sprite_index = sprHenchmanBash3;
        image_index = 0;
        state = State::ThirdBash;
    }
}

/// The zebra alone, swinging twice more, and then once to finish it.
void objHenchmanDie::beatThird() {
    swanindex = 0;
    if (!playTo(*this, thirdBashEnd, beatRate)) {
        const double f = image_index;
        const bool swinging = f < 5 || (f > 9 && f < 17) || (f > 31 && f < 37);
        zebrasprite = swinging ? sprZebraKillPipe : sprZebraWalkPipe;
        zebraindex = f < 5 ? f + 4 : f > 31 ? f - 31 : f > 9 && f < 17 ? f - 9 : 0;
        return;
    }
    zebrasprite = sprZebraKillPipe;
    zebraindex = min(zebraindex + beatRate, lastSwingEnd);
    if (zebraindex < lastSwingEnd)
        return;
    zebrasprite = sprZebraWalkPipe;
    zebraindex = 0;
    state = State::Over;
    done = 1;
}

/// Once he is off the couch they turn to where he lies.
void objHenchmanDie::turnFromBody() {
    if (bearangle > 0)
        bearangle -= 3;
    if (zebraangle < 150)
        zebraangle += 1.5;
    if (swanangle < 170)
        swanangle += 2.5;
}

void objHenchmanDie::drawScene() const {
    drawSprite(sprTarnLeatherCouch, 0, position());
    if (state <= State::Drag) {
        drawSprite(sprite_index, image_index, position());
        if (state < State::Drag && swanvisible)
            drawSpriteWithShadow(sprSwan2WalkUnarmed, 0, position() + swanPlace, {.angle = 90});
    } else {
        drawSprite(sprite_index, image_index, position() + bodyOnTable);
        if (swanvisible)
            drawSpriteWithShadow(sprSwan2WalkUnarmed, 0, position() + swanPlaceAfterDrag, {.angle = 90});
    }
    if (zebravisible)
        drawSpriteWithShadow(zebrasprite, zebraindex, position() + zebraPlace, {.angle = zebraangle});
    if (bearvisible)
        drawSpriteWithShadow(bearsprite, bearindex, position() + bearPlace, {.angle = bearangle});
    if (swanvisible)
        drawSpriteWithShadow(sprSwan2Stomp, swanindex, position() + stompPlace + Point{swanx, 0}, {.angle = swanangle});
}

REGISTER_KINDS(objHenchmanDie);

} // namespace palmora
