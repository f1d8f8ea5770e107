#include "assets/figures.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

#include "story/chapter10/sewer_meeting.hpp"

// At the storm drain, once the yard is quiet, the other mascot turns up with word of where the trail goes next, and
// points him down the manhole.

namespace palmora {
namespace {

constexpr double noticeDistance = 72;
constexpr double speakingDistance = 48;
constexpr double turnRate = 10;
constexpr int lastBeforeTheHole = 3; ///< The message under which the camera goes to the manhole.
constexpr Point besideThem{30, 30};
constexpr double markerHeight = 24;
constexpr Point intoTheHole{28, 0}; ///< Beside the manhole, to its right, where he steps in from.

} // namespace

void objFanSewers::create() {
    sprite_index = sprTigerWalkUnarmed;
    visible = false;
    image_speed = 0;
}

/// Coming back up from the sewers, he finds the place empty.
void objFanSewers::roomStart() {
    if (visible)
        destroy();
}

void objFanSewers::step() {
    if (state == State::Hidden)
        showUp();
    else if (state == State::Waiting)
        wait();
    else if (state < State::Release)
        talk();
    else if (state == State::Release) {
        releasePlayer(); // While his last word is still on screen.
        state = State::Done;
    }
}

void objFanSewers::showUp() {
    if (exists<objEnemy, objKnockedOut, objKill>())
        return;
    visible = true;
    if (const objPlayer* player = livingPlayer(); player && player->isExactly<objPlayerTiger>())
        sprite_index = sprBearWalkUnarmed;
    state = State::Waiting;
}

/// The van does not leave without him having had his say.
void objFanSewers::wait() {
    global.done = false;
    if (isPlayerWithin(noticeDistance, position()))
        turnToPlayer(*this, turnRate);
    if (!isPlayerWithin(speakingDistance, position()))
        return;
    lockPlayer();
    state = State::Talking;
}

void objFanSewers::talk() {
    if (isPlayerWithin(noticeDistance, position()))
        turnToPlayer(*this, turnRate);
    lockPlayerFacing(position(), turnRate);
    const int next = static_cast<int>(state) - static_cast<int>(State::Talking);
    if (!isTalking()) {
        scrGetMessage(*this, next);
        state = static_cast<State>(static_cast<int>(state) + 1);
        return;
    }
    const objPlayer* player = livingPlayer();
    const Instance* hole = first(kindOf<objSewerEntrance>);
    if (next == lastBeforeTheHole + 1 && hole)
        scrCameraPan(*this, hole->position());
    else if (player)
        scrCameraPan(*this, (position() + player->position()) * 0.5 + besideThem);
}

/// An arrow over him while he waits to have his say, wherever in the yard the player stands; then one beside the
/// manhole, on the side he has to climb in from. While the player is held, by the talk or the climb, neither shows.
void objFanSewers::draw() {
    drawSelf();
    const objPlayer* player = livingPlayer();
    if (!player || !player->active)
        return;
    const Instance* hole = first(kindOf<objSewerEntrance>);
    if (state == State::Waiting)
        drawMarkerInSight(Way::Down, position() - Point{0, markerHeight}, dir);
    else if (state == State::Done && hole)
        drawMarkerInSight(Way::Left, hole->position() + intoTheHole, dir);
}

REGISTER_KINDS(objFanSewers);

} // namespace palmora
