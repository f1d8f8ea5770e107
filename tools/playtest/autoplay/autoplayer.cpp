#include "playtest/autoplay/autoplayer.hpp"

#include "editor/cutscene.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "frame/overlays.hpp"
#include "player/death.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/routes.hpp"
#include "runtime/snapshot.hpp"
#include "story/vehicle.hpp"
#include "world/trip_screen.hpp"

#include <utility>

namespace palmora::playtest {

namespace {

/// A death this soon after R brought him back says that the floor, as it was saved, gives him no chance.
constexpr int quickDeath = 2 * stepsPerSecond;
constexpr int restartsInVainBeforeRewind = 8;
/// A death this soon after coming back, time after time, asks for another way in.
constexpr int deathOnArrival = 4 * stepsPerSecond;
/// In the pause menu, REWIND is one below where the cursor starts.
constexpr int framesBeforeChoosing = 20;
constexpr int framesBeforeConfirming = 30;

/// Lev on his way into the bank can neither strike nor pick anything up, so there is nobody for him to fight.
bool isUnarmedByChoice(const objPlayer& player) {
    return player.is<objSon>() && player.style == SonStyle::Peaceful;
}

/// While a vehicle is still letting the character out, the room's player is the unseen body that stands in for him.
/// A custom level offers R all the same, but nobody has died.
bool isArrivalUnderWay() {
    for (const objCar& vehicle : all<objCar>())
        if (vehicle.done != objCar::Arrival::Over)
            return true;
    return false;
}

/// The unseen body in a vehicle is no death. The trip's screen takes R itself whenever he lies dead, and leaves the
/// controller's offer as it was.
bool isRestartOnOffer() {
    if (exists<objLSD>())
        return tripOffersRestart();
    return effector() && effector()->drawrestart && !isArrivalUnderWay();
}

} // namespace

bool Autoplayer::playUntil(const std::function<bool()>& arrived, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !arrived() && !hasGameEnded(); ++frame) {
        act();
        game_.step();
    }
    return arrived();
}

bool Autoplayer::playUntil(Room room, int maxFrames) {
    return playUntil([room] { return currentRoom() == room; }, maxFrames);
}

void Autoplayer::act() {
    const bool dead = isRestartOnOffer();
    if (dead && !std::exchange(wasDead_, true)) {
        ++deaths;
        countDeath();
        fighter_.startAfresh(deathsOnArrival_);
    }
    wasDead_ = dead;
    framesAlive_ = dead ? 0 : framesAlive_ + 1;
    if (workMenus())
        return;

    const objPlayer* player = livingPlayer();
    if (dead) {
        getUpAgain();
    } else if (player && player->active) {
        hands_.map.survey(*player);
        if (isUnarmedByChoice(*player) || !fighter_.fight(*player))
            followRoute(hands_, *player);
    } else {
        // Finishing moves and many scenes wait for it; Lev's pills also take Z, which a controller's fire sends.
        hands_.tap(exists(kindOf<objSonTakeLSD>) ? Key::Z : Key::MouseLeft, 4);
    }
}

void Autoplayer::countDeath() {
    restartsInVain_ = framesAlive_ < quickDeath ? restartsInVain_ + 1 : 0;
    deathsOnArrival_ = framesAlive_ < deathOnArrival ? deathsOnArrival_ + 1 : 0;
    if (restartsInVain_ >= restartsInVainBeforeRewind && canRewind())
        rewinding_ = true;
}

void Autoplayer::getUpAgain() {
    if (global.rewinding)
        return; // The tape is winding back, and the level's first floor comes by itself.
    hands_.tap(rewinding_ ? Key::Escape : Key::R, rewinding_ ? 30 : 8);
}

void Autoplayer::chooseRewind() {
    ++framesPaused_;
    if (framesPaused_ == framesBeforeChoosing) {
        hands_.press(Key::S);
    } else if (framesPaused_ == framesBeforeConfirming) {
        hands_.press(Key::Enter);
        rewinding_ = false;
        restartsInVain_ = framesPaused_ = 0;
    }
}

bool Autoplayer::workMenus() {
    if (!inRoom(rmPause))
        framesPaused_ = 0;
    if (inRoom(rmPause)) {
        if (rewinding_)
            chooseRewind();
        else
            hands_.tap(Key::Escape, 30);
    } else if (inRoom(rmScore)) {
        hands_.tap(Key::Z, 20); // A press while the screen is white would whiten it again.
    } else if (inRoom(rmTitle) || exists<objConversation, objEditorConversation>()) {
        hands_.tap(Key::Z);
    } else if (Instance* styles = first(kindOf<objSonStyleMenu>);
               styles && findField(*styles, "on")->read().integer() != 0) {
        hands_.tap(Key::Z, 20); // The son fights in the style that the menu opens on.
    } else if (Instance* hoods = first(kindOf<objCobraMaskMenu>);
               hoods && findField(*hoods, "on")->read().integer() != 0) {
        hands_.tap(Key::Z, 20); // He fights best with the throws of the hood that the menu opens on.
    } else if (Instance* menu = first(kindOf<objMaskMenu>)) {
        hands_.tap(findField(*menu, "current")->read().integer() == mask ? Key::Z : Key::D, 20);
    } else {
        return false;
    }
    return true;
}

} // namespace palmora::playtest
