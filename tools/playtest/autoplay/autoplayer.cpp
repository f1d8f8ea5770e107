#include "playtest/autoplay/autoplayer.hpp"

#include "editor/cutscene.hpp"
#include "frame/effector.hpp"
#include "playtest/autoplay/routes.hpp"
#include "runtime/snapshot.hpp"

#include <utility>

namespace palmora::playtest {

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
    const bool dead = effector() && effector()->drawrestart; // The unseen body in a vehicle is no death.
    if (dead && !std::exchange(wasDead_, true)) {
        ++deaths;
        fighter_.startAfresh();
    }
    wasDead_ = dead;
    if (workMenus())
        return;

    const objPlayer* player = livingPlayer();
    if (dead) {
        hands_.tap(Key::R);
    } else if (player && player->active) {
        hands_.map.survey(*player);
        if (!fighter_.fight(*player))
            followRoute(hands_, *player);
    } else {
        hands_.tap(Key::MouseLeft, 4); // Finishing moves and many scenes wait for it.
    }
}

bool Autoplayer::workMenus() {
    if (inRoom(rmPause)) {
        hands_.tap(Key::Escape, 30);
    } else if (inRoom(rmScore)) {
        hands_.tap(Key::Z, 20); // A press while the screen is white would whiten it again.
    } else if (inRoom(rmTitle) || exists<objConversation, objEditorConversation>()) {
        hands_.tap(Key::Z);
    } else if (Instance* menu = first(kindOf<objMaskMenu>)) {
        hands_.tap(findField(*menu, "current")->read().integer() == mask ? Key::Z : Key::D, 20);
    } else {
        return false;
    }
    return true;
}

} // namespace palmora::playtest
