/*
 * Plays the opening as a chain of states, one handler per step: the call runs out, a message
 * shows, the phone is thrown, a pause passes, and the van is sent in. Each state moves on only to
 * the next, so nothing repeats. If the room starts with global.done set, the couch replaces itself
 * with objHenchmanDie instead.
 */
#include "assets/chapter8.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/henchman_couch.hpp"
#include "story/henchman_death.hpp"
#include "story/scene.hpp"

// The opening of the execution: the collector hangs up, throws the phone away, and the van pulls up outside.

namespace palmora {
namespace {

constexpr double callRate = 0.15;
constexpr double callEnd = 44;
constexpr double throwRate = 0.2;
constexpr double letGo = 11; ///< The frame after which the phone leaves his hand.
constexpr double throwEnd = 14;
constexpr int messageOfTheCall = 2;
constexpr int pauseBeforeVan = 30;
constexpr Point vanStartFromTopRight{100, -84};
constexpr double vanSpeed = 12;

} // namespace

// The mask is the couch's own, so its collision shape stays put when the sprite changes from the
// call to the throw.
const Traits objHenchmanCouch::traits{
    .sprite = sprHenchmanPhone, .mask = sprTarnLeatherCouch, .depth = 1, .solid = true};

void objHenchmanCouch::create() {
    image_speed = 0;
    // A restored couch stops here, so it leaves no second placeholder and does not recentre the
    // view.
    if (isRestoring())
        return;
    leavePlayerPlaceholder(position());
    player = first<objPlayerDead>();
    scrCenterOn(position());
}

/// Back from upstairs with the building cleared, the mascots find him where they left him.
void objHenchmanCouch::roomStart() {
    if (!global.done)
        return;
    // The test of global.done has to come first, because objHenchmanDie clears that flag as it is
    // created.
    spawn<objHenchmanDie>(position());
    destroy();
    for (Instance& glass : all(kindOf<objBarTableGlass>)) {
        glass.image_index = 1;
        glass.solid = false;
    }
    for (Instance& table : all(kindOf<objBarTable>))
        table.depth = 3;
}

void objHenchmanCouch::step() {
    switch (state) {
    case State::Call: return endCall();
    case State::Message:
        scrGetMessage(*this, messageOfTheCall);
        state = State::Throw;
        return;
    case State::Throw: return throwPhone();
    case State::AwaitVan: return awaitVan();
    case State::VanArriving:
        if (scrMovingPlayerExists())
            state = State::Played;
        return;
    case State::Played: return;
    }
}

void objHenchmanCouch::endCall() {
    if (playTo(*this, callEnd, callRate))
        state = State::Message;
}

void objHenchmanCouch::throwPhone() {
    // The throw waits here, step after step, until the message has been closed.
    if (isTalking())
        return;
    if (sprite_index != sprHenchmanThrow)
        takePose(*this, sprHenchmanThrow);
    image_index = min(image_index + throwRate, throwEnd);
    // The frame stays above letGo until the throw ends at 14, so the flag is what keeps it to one
    // phone.
    if (phone && image_index > letGo) {
        phone = false;
        sound_play(sndThrow);
        Instance& thrown = spawn(kindOf<objCellPhone>, position() + Point{-8, 9});
        thrown.vspeed = 6;
        thrown.friction = 0;
        thrown.depth = 0;
    }
    if (image_index >= throwEnd) {
        wait = pauseBeforeVan;
        state = State::AwaitVan;
    }
}

void objHenchmanCouch::awaitVan() {
    if (!countDown(wait))
        return;
    // It starts 100 beyond the right edge and 84 above the top; at 12 a step its origin crosses
    // that edge on the ninth step.
    Instance& van = spawn(kindOf<objFansVanDrive>, Point{roomWidth(), 0} + vanStartFromTopRight);
    van.hspeed = -vanSpeed;
    van.image_angle = 180;
    state = State::VanArriving;
}

void objHenchmanCouch::draw() {
    drawSprite(sprTarnLeatherCouch, image_index, position() + Point{1, -3}, Look{}.shadow());
    drawSprite(sprTarnLeatherCouch, image_index, position() + Point{0, -4});
    drawSprite(sprite_index, image_index, position());
}

REGISTER_KINDS(objHenchmanCouch);

} // namespace palmora
