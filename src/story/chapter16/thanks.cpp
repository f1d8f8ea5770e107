#include "assets/chapter16.hpp"
#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "presentation/dates.hpp"
#include "runtime/input.hpp"
#include "story/chapter16/power_plant.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// Out of the caves at first light. The sergeant calls in what is left of the squad, and the man he carried out has
// something to say to him before the helicopter comes.

namespace palmora {
namespace {

constexpr int settleTimer = 0;
constexpr int callTimer = 1;
constexpr int callDelay = 45;
constexpr double handsUp = 3; ///< The sergeant's frame as the photograph comes out of his pocket.
/// The night the telephone rings in his store. Its date card starts from the same stamp, so it holds there rather than
/// counting on to a date that no level of his has set.
constexpr Date nightOfTheCall{23, 17, 16, 8, 1987, "SAN FRANCISCO, CALIFORNIA"};

} // namespace

void objJacketThanks::create() {
    image_speed = 0;
    scrCenterOn(playerPosition());
    alarm[settleTimer] = 1;
}

void objJacketThanks::timer(int number) {
    if (number == settleTimer) {
        lockPlayerFacing(180);
        alarm[callTimer] = callDelay;
    } else {
        callIn();
    }
}

/// He takes out the walkie-talkie; his own call runs the messages and puts it away again.
void objJacketThanks::callIn() {
    objPlayer* player = livingPlayer();
    objEffector* controller = effector();
    if (!player || !controller)
        return;
    player->sprite_index = sprZazedWalkie;
    player->image_index = 0;
    player->talks = lastCall;
    controller->talked = 0;
}

bool objJacketThanks::isHeldBeside() const {
    constexpr Point besideHim{-12, 0};
    if (!isHeld(Key::MouseLeft) && !isHeld(Key::MouseRight))
        return false;
    const Point player = playerPosition();
    return exists<objPlayer>() && isPlayerAt(*this, besideHim) && player.y > y - 18 && player.y < y - 2;
}

void objJacketThanks::step() {
    const bool holdsNothing = playerSprite() == sprZazedWalkUnarmed;
    switch (state) {
    case Calling:
        if (countDown(wait) && holdsNothing && !isTalking()) {
            state = AtTheMarker;
            wait = 60;
        }
        break;
    case AtTheMarker:
        if (isHeldBeside()) {
            lockPlayerFacing(0);
            scrGetMessage(*this, 3);
            state = Thanking;
        }
        break;
    case Thanking:
        if (isTalking())
            break;
        releasePlayer();
        if (countDown(wait))
            playTo(*this, thanked, rate);
        if (image_index >= thanked && isHeldBeside()) {
            lockPlayerFacing(0);
            if (objPlayer* player = livingPlayer())
                player->moveTo({x - 35, y - 10});
            scrGetMessage(*this, 4);
            state = Photo;
        }
        break;
    case Photo:
        if (const auto* talk = first<objConversation>(); talk && talk->current == 1) {
            if (objPlayer* player = livingPlayer()) {
                player->sprite_index = sprZazedGivePhoto;
                player->image_index = 0;
            }
            state = Handover;
        }
        break;
    case Handover:
        if (objPlayer* player = livingPlayer(); player && player->image_index < handsUp) {
            playTo(*player, handsUp, rate);
            break;
        }
        fadeSong(vol, songFade);
        if (objPlayer* player = livingPlayer())
            playTo(*player, handedOver, rate);
        playTo(*this, tookPhoto, rate);
        if (playerSprite() == sprZazedGivePhoto && image_index >= tookPhoto &&
            livingPlayer()->image_index >= handedOver && !isTalking())
            leave();
        break;
    case Leaving:
        vol = std::min(1.0, vol + songFade);
        scrSongVolume(vol);
        slowFadeOut(fadeStretch);
        viewspeed = std::min(3.0, viewspeed + 0.01);
        view.y -= viewspeed;
        break;
    default: break;
    }
    if (image_index > 0 && (state == Thanking || state == Photo))
        fadeSong(vol, songFade);
}

/// The score screen's song comes up from nothing while the camera lifts off the two of them.
void objJacketThanks::leave() {
    scrPlaySong(musScoreScreen);
    scrSongVolume(0);
    if (!isLeavingRoom())
        requestRoom(rmScore);
    global.level = rmZazedStore;
    setDate(nightOfTheCall);
    vol = 0;
    state = Leaving;
}

void objJacketThanks::draw() {
    drawFigure(*this);
    const bool waiting = state == AtTheMarker || state == Thanking;
    if (waiting && !isTalking() && playerSprite() == sprZazedWalkUnarmed)
        drawMarker(Way::Right, {x - 25, y - 10}, dir);
}

REGISTER_KINDS(objJacketThanks);

} // namespace palmora
