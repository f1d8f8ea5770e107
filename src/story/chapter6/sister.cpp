#include "story/sister.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// Dee has seen who lit the park, and says so once. Whoever comes back for more is shot.

namespace palmora {
namespace {

constexpr int lastMessage = 5;
constexpr int messageAfterTheWeaponGoes = 1;
constexpr double turnRate = 10;
constexpr double actingRate = 0.2;
constexpr double lastDrawingFrame = 3;
constexpr double muzzleReach = 20;
constexpr double bulletSpeed = 12;
constexpr int volley = 3;
constexpr double sentBackTo = 76; ///< Below her, where the walk back ends.

/// Where he stands to be spoken to, and later where he is shot: below her, within the column she watches.
Box below(const Instance& sister, double halfWidth, double depth) {
    return {sister.x - halfWidth, sister.y, sister.x + halfWidth, sister.y + depth};
}

Box talkZone(const Instance& sister) {
    return below(sister, 32, 64);
}

Box lineOfFire(const Instance& sister) {
    return below(sister, 16, 56);
}

} // namespace

void objSister::create() {
    sprite_index = sprSisterDrawGun;
    image_speed = 0;
}

void objSister::step() {
    if (enemiesRemain())
        return;
    unlockAttic();
    if (isPlayerInside(talkZone(*this)))
        talk();
    if (state == State::SendingBack)
        sendBack();
    else if (state == State::Watching)
        watch();
}

/// The attic door nearest her, which stays locked while her friends are alive.
void objSister::unlockAttic() {
    Instance* nearest = nullptr;
    for (Instance& door : all(kindOf<objEditorAtticDoorH>)) {
        if (!nearest || distance(door.position(), position()) < distance(nearest->position(), position()))
            nearest = &door;
    }
    if (nearest)
        nearest->solid = false;
}

void objSister::faceVisitor() {
    turnTo(*this, directionTo(position(), playerPosition()) + 90, turnRate);
    if (sprite_index == sprSisterDrawGun && playTo(*this, lastDrawingFrame, actingRate)) {
        sprite_index = sprSisterIdle;
        image_speed = actingRate;
    }
}

void objSister::talk() {
    faceVisitor();
    if (state >= State::SendingBack)
        return;
    lockPlayerFacing(position());
    int next = static_cast<int>(state);
    if (!isTalking() && next == messageAfterTheWeaponGoes) {
        for (objPlayer& player : all<objPlayer>())
            scrDropWeapon(player);
    }
    talkThrough(*this, next, lastMessage + 1);
    state = static_cast<State>(next);
}

/// He backs away down the room, still facing her, until he is out of her reach.
void objSister::sendBack() {
    if (isTalking())
        return;
    objPlayer* player = first<objPlayer>();
    if (!player)
        return;
    if (player->y < y + sentBackTo) {
        lockPlayerFacing(position());
        player->y += 1;
        player->image_index += 0.1;
        player->legindex += 0.2;
        return;
    }
    releasePlayer();
    state = State::Watching;
}

void objSister::watch() {
    if (!isPlayerInside(lineOfFire(*this)))
        return;
    if (sprite_index == sprSisterIdle)
        shoot();
    if (sprite_index == sprSisterShoot && playTo(*this, 1, actingRate)) {
        sprite_index = sprSisterIdle;
        image_speed = actingRate;
        state = State::Done;
    }
}

/// Three rounds at once. Each would only wound a mascot, and arriving together they would count as one, so she
/// leaves him nothing to spare.
void objSister::shoot() {
    sprite_index = sprSisterShoot;
    image_index = 0;
    image_speed = 0;
    sound_play(snd9mm);
    restart = true;
    for (objPlayer& player : all<objPlayer>())
        player.energie = 0;
    const Point muzzle = position() + polar(muzzleReach, facing());
    for (int round = 0; round < volley; ++round)
        launchFacing(kindOf<objEBullet>, muzzle, facing(), bulletSpeed);
}

void objSister::draw() {
    Look look = this->look();
    look.angle = facing();
    drawSprite(sprite_index, image_index, position() + Point{1, 1}, look.shadow());
    drawSprite(sprite_index, image_index, position(), look);
    if (state == State::Talking && !enemiesRemain())
        drawMarker(Way::Up, position() + Point{0, 32}, dir);
}

REGISTER_KINDS(objSister);

} // namespace palmora
