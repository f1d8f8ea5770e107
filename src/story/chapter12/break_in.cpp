#include "story/chapter12/break_in.hpp"

#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "presentation/conversation.hpp"
#include "runtime/assets.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr Point intoTheBuilding{448, 72}; ///< Where the swans and the tiger head: the lift lobby.
constexpr Point onTheForecourt{400, 336}; ///< Where the zebra keeps watch.
constexpr double walkPace = 2;
constexpr double doorRate = 0.25;
constexpr int sparkCount = 8;
constexpr double drawRate = 0.2;
constexpr double gunsOut = 8;
constexpr int holdFire = 30; ///< Steps after he is let go before his first shot.

/// How each walker of the break-in looks, and where he faces once he has arrived.
struct WalkerLook {
    KindId kind;
    Sprite walking;
    Sprite legs;
    double endFacing;
};
const WalkerLook walkerLooks[] = {
    {kindOf<objSwan1DeathWish>, sprSwan2WalkUnarmed, sprSwanLegs, 270},
    {kindOf<objSwan2BreakIn>, sprSwan2WalkUnarmed, sprSwanLegs, 270},
    {kindOf<objTigerDeathWish>, sprTigerWalkUnarmed, sprTigerLegs, 270},
    {kindOf<objZebraDeathWish>, sprZebraWalkUnarmed, sprZebraLegs, 90},
};

const WalkerLook& lookOf(const Instance& walker) {
    for (const WalkerLook& look : walkerLooks)
        if (look.kind == walker.kind())
            return look;
    return walkerLooks[0];
}

/// Sends him on unless he is already walking somewhere. Without a way there he stays put.
void sendAlong(Instance* walker, Point to) {
    if (auto* actor = dynamic_cast<Actor*>(walker); actor && !actor->onPath())
        scrGoToExactSpeed(*actor, to, walkPace);
}

} // namespace

// ---- The walkers ----

void BreakInWalker::step() {
    if (path_speed > 0 && path_position >= 1) {
        endPath();
        path_speed = 0;
        image_angle = lookOf(*this).endFacing;
        image_speed = 0;
        image_index = 0;
        return;
    }
    if (onPath() && path_speed > 0) {
        image_angle = direction;
        image_index += path_speed * 0.05;
    }
}

void BreakInWalker::draw() {
    const WalkerLook& look = lookOf(*this);
    if (sprite_index == look.walking)
        drawSprite(look.legs, image_index * 2, position(), this->look());
    drawFigure(*this);
}

const Traits objSwan1DeathWish::traits{.sprite = sprSwan2WalkUnarmed, .depth = -1};
const Traits objSwan2BreakIn::traits{.sprite = sprSwan2BreakIn, .depth = -1};
const Traits objTigerDeathWish::traits{.sprite = sprTigerWalkUnarmed, .depth = -1};
const Traits objZebraDeathWish::traits{.sprite = sprZebraWalkUnarmed, .depth = -1};

const Traits objBearDeathWish::traits{.sprite = sprBearHolsterWeapons, .depth = -1}; // Frame 11: guns away.

void objBearDeathWish::create() {
    image_speed = 0;
    image_index = 11;
}

const Traits objLockedSlidingDoors::traits{.sprite = sprSlidingDoors, .depth = -3, .solid = true};

void objLockedSlidingDoors::draw() {
    drawSpriteWithShadow(sprite_index, image_index, position(), look());
}

// ---- The director ----

void objDeathWishFloor1::create() {
    if (isRestoring())
        return;
    scrCenterOn(position());
}

void objDeathWishFloor1::step() {
    if (state < free)
        holdTheBear();
    if (wait > 0) {
        --wait;
        return;
    }
    if (state < doorTalkFrom) {
        if (!isTalking())
            scrGetMessage(*this, state++);
        return;
    }
    if (state < lastAsked) {
        forceTheDoors();
        sendOff();
        return;
    }
    if (state == lastAsked && !isTalking())
        drawWeapons();
}

/// Until the talk is over he stands with his hands under his coat.
void objDeathWishFloor1::holdTheBear() {
    if (state >= lastAsked && !isTalking())
        return;
    lockPlayer();
    if (objPlayer* bear = livingPlayer()) {
        bear->sprite_index = sprBearTakeOutWeapons;
        bear->image_index = 0;
        bear->image_speed = 0;
    }
}

/// Between the later messages the swan's taser works on the lock, and the doors give a little at a time.
void objDeathWishFloor1::forceTheDoors() {
    if (isTalking())
        return;
    objSwan2BreakIn* swan = first<objSwan2BreakIn>();
    objLockedSlidingDoors* doors = first<objLockedSlidingDoors>();
    if (swan) {
        swan->sprite_index = sprSwan2WalkUnarmed;
        swan->image_index = 0;
        swan->image_speed = 0;
    }
    if (!doors) {
        scrGetMessage(*this, state++);
        return;
    }
    if (doors->image_index == 0 && swan) {
        sound_play(sndTaser);
        for (int spark = 0; spark < sparkCount; ++spark) {
            const double heading = 240 + random(60);
            Instance& made = launchFacing(kindOf<objFireSpark>, swan->position() + Point{-4 + random(8), -9}, heading,
                                          2 + random(2));
            made.image_angle = heading;
        }
    }
    if (doors->image_index < objLockedSlidingDoors::open - 1e-5) {
        doors->image_index = min(doors->image_index + doorRate, objLockedSlidingDoors::open);
        if (doors->image_index >= objLockedSlidingDoors::open - 1e-5) {
            doors->solid = false; // Once they stand open the way in is on the grid.
            scrInitPathFinding();
        }
        return;
    }
    scrGetMessage(*this, state++);
}

/// Each goes his way during the one message that is his.
void objDeathWishFloor1::sendOff() {
    if (state == swansLeave) {
        sendAlong(first<objSwan1DeathWish>(), intoTheBuilding);
        sendAlong(first<objSwan2BreakIn>(), intoTheBuilding);
    } else if (state == zebraLeaves) {
        sendAlong(first<objZebraDeathWish>(), onTheForecourt);
    }
}

/// The tiger follows the swans in, and the bear takes out his guns.
void objDeathWishFloor1::drawWeapons() {
    sendAlong(first<objTigerDeathWish>(), intoTheBuilding);
    objPlayer* bear = livingPlayer();
    if (!bear)
        return;
    lockPlayer();
    bear->image_index = min(bear->image_index + drawRate, gunsOut);
    if (bear->image_index < gunsOut - 1e-5)
        return;
    bear->sprite_index = sprBearWalkSpecial;
    bear->image_index = 0;
    releasePlayer();
    bear->reload = holdFire;
    state = free;
}

REGISTER_KINDS(objDeathWishFloor1, objSwan1DeathWish, objSwan2BreakIn, objTigerDeathWish, objZebraDeathWish,
               objBearDeathWish, objLockedSlidingDoors);

} // namespace palmora
