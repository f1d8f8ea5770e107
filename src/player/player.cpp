/*
 * Handles what the characters share as rooms come and go: who has control, where the player was
 * last seen, and when the floor is saved. A new character starts inactive. create and roomStart
 * set the arrival timer, which gives control to a character carried in and then saves. End steps
 * and destruction note position and sprite in `global`, and playerPosition and playerSprite fall
 * back on those notes once no member is left.
 */
#include "player/player.hpp"

#include "assets/player.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "runtime/files.hpp"

namespace palmora {

namespace {

constexpr KindId stoppedByScenes[] = {
    kindOf<objPlayerZebra>, kindOf<objPlayerBear>,  kindOf<objPlayerSwanChainsaw>, kindOf<objCop>,
    kindOf<objSon>,         kindOf<objWriter>,      kindOf<objPlayerHenchman>,     kindOf<objZazed>,
    kindOf<objPigButcher>,  kindOf<objPlayerCobra>,
};

constexpr KindId brushingLaundry[] = {
    kindOf<objSon>,         kindOf<objRat>,        kindOf<objPlayerBear>,     kindOf<objWriter>, kindOf<objPlayerZebra>,
    kindOf<objPlayerTiger>, kindOf<objPigButcher>, kindOf<objPlayerHenchman>, kindOf<objZazed>,  kindOf<objCop>,
};

/// Locks on to the enemy whom the character would touch if he stood at the aim point, or lets go of the lock.
void scrLockOn(const objPlayer& player) {
    // With a lock held, a press only lets go of it, even if another enemy is under the aim point.
    // Taking that one needs a second press.
    global.enemy = global.enemy ? nullptr : player.meeting(kindOf<objEnemy>, global.aim());
}

void remember(const objPlayer& player) {
    global.lastplayerposition = player.position();
    global.lastplayersprite = player.sprite_index;
}

} // namespace

void objPlayer::create() {
    if (!global.editor)
        alarm[arrivalTimer] = 1;
    active = false;
}

void objPlayer::gameStart() {
    deleteSaveFile(floorSlot);
}

void objPlayer::roomStart() {
    if (isExactly<objPlayerDead>() || global.paused)
        return;
    alarm[arrivalTimer] = 1;
    if (scrCheckCenterOn())
        scrCenterOn(position());
}

void objPlayer::timer(int number) {
    if (number != arrivalTimer)
        return;
    // `persistent` has to be read before it is cleared below, since it marks a character that was
    // carried in. One that was not carried gets no control here.
    if (persistent && !exists<objConversation>())
        active = true;
    persistent = false;
    scrSaveFloor();
}

void objPlayer::keyPressed(Key key) {
    if (key == Key::MouseMiddle)
        scrLockOn(*this);
}

void objPlayer::endStep() {
    if (!active && scrIsMovingPlayer(*this))
        myxspeed = myyspeed = 0;
    remember(*this);
}

void objPlayer::roomEnd() {
    if (!scrMovingPlayerExists())
        return;
    moveBy({movex, movey});
    // Cleared so that the same shift is not added again when the next room ends.
    movex = movey = 0;
}

void objPlayer::destroyed() {
    remember(*this);
}

void objPlayer::setControlled(bool controlled) {
    // This goes first because Roll::end calls setControlled(true), which the assignment below then
    // overrules. The other way round, a character stopped in mid-roll would be left in control.
    if (!controlled)
        endRoll();
    active = aimon = controlled;
}

objPlayer* livingPlayer() {
    for (objPlayer& member : all<objPlayer>())
        if (member.isPlayable())
            return &member;
    return nullptr;
}

Point playerPosition() {
    const objPlayer* player = first<objPlayer>();
    return player ? player->position() : global.lastplayerposition;
}

Sprite playerSprite() {
    const objPlayer* player = first<objPlayer>();
    return player ? player->sprite_index.get() : global.lastplayersprite;
}

bool scrIsMovingPlayer(const Instance& instance) {
    return contains(stoppedByScenes, instance.kind());
}

bool scrPlayerIsAlive(KindId kind) {
    return contains(brushingLaundry, kind);
}

Sprite playerMask() {
    return sprMask;
}

REGISTER_KINDS(objPlayer);

} // namespace palmora
