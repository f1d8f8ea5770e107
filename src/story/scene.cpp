/*
 * Gives story scenes their shared tools: tests of where the player is, ways to hold, turn and swap
 * him, and helpers for talk, camera and song. Scenes keep their own progress and pass it in by
 * reference, as with message numbers and volumes. The talk helpers read the running conversation
 * and the effector's portrait, so no state is held here.
 */
#include "story/scene.hpp"

#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"

namespace palmora {

bool isPlayerInside(const Box& zone) {
    const objPlayer* player = first<objPlayer>();
    return player && player->x > zone.left && player->x < zone.right && player->y > zone.top && player->y < zone.bottom;
}

bool isPlayerWithin(double radius, Point centre) {
    return exists<objPlayer>() && distance(playerPosition(), centre) < radius;
}

bool isPlayerAt(const Instance& figure, Point offset) {
    return figure.meets<objPlayer>(figure.position() + offset);
}

bool isPlayerAround(Instance& figure) {
    // The overlap test goes by the figure's current scale, so it is enlarged for the test alone.
    figure.setScale(3);
    const bool near = isPlayerAt(figure);
    figure.setScale(1);
    return near;
}

void lockPlayer() {
    for (objPlayer& player : all<objPlayer>())
        player.setControlled(false);
}

void lockPlayerFacing(double angle, double rate) {
    lockPlayer();
    for (objPlayer& player : all<objPlayer>())
        player.dir = wrap(scrRotate(player.dir, angle, rate), 360);
}

void lockPlayerFacing(Point point, double rate) {
    lockPlayerFacing(directionTo(playerPosition(), point), rate);
}

void releasePlayer() {
    for (objPlayer& player : all<objPlayer>())
        player.setControlled(true);
}

Instance* replacePlayerBy(KindId figure) {
    objPlayer* player = first<objPlayer>();
    if (!player)
        return nullptr;
    Instance& substitute = spawn(figure, player->position());
    substitute.sprite_index = player->sprite_index;
    substitute.image_index = player->image_index;
    substitute.image_speed = 0;
    substitute.image_angle = player->dir;
    // Destroyed last, since the substitute is filled from him.
    player->destroy();
    return &substitute;
}

objPlayer& becomePlayer(Instance& figure, KindId character) {
    // Placeholders go before the character arrives, so that two bodies do not stand for the player
    // at once.
    destroyAll<objPlayerDead>();
    objPlayer& player = *spawn(character, figure.position()).as<objPlayer>();
    player.dir = figure.image_angle;
    figure.destroy();
    return player;
}

void leavePlayerPlaceholder(Point at) {
    auto& body = spawn<objPlayerDead>(at);
    body.visible = false;
    body.bled = true;
}

bool isPlayerFreeToWalk() {
    const objPlayer* player = livingPlayer();
    return player && player->active && !isTalking();
}

bool isSpeaking(Sprite face) {
    return isTalking() && effector() && effector()->sprite == face;
}

bool talkThrough(Instance& director, int& next, int end) {
    if (isTalking())
        return false;
    // next counts the requests made, not the messages finished. With next 0 and end 2, message 0
    // and then 1 are asked for, and true comes in the first quiet step after that.
    if (next >= end)
        return true;
    scrGetMessage(director, next++);
    return false;
}

void animateWhileSpeaking(Instance& figure, Sprite face, double rate) {
    const bool speaking = isSpeaking(face);
    figure.image_speed = speaking ? rate : 0;
    if (!speaking)
        figure.image_index = 0;
}

void panToSpeaker(const Instance& director, std::span<const Speaker> cast) {
    const objEffector* controller = effector();
    const Speaker* speaker = controller ? findRow(cast, &Speaker::face, controller->sprite) : nullptr;
    // No effector, no matching row or no such figure in the room: each ends in null, and the
    // camera is not moved.
    if (const Instance* figure = speaker ? first(speaker->figure) : nullptr)
        scrCameraPan(director, figure->position() + speaker->offset);
}

void panBetweenPlayerAnd(const Instance& figure, Point offset) {
    scrCameraPan(figure, (figure.position() + playerPosition()) * 0.5 + offset);
}

void fadeSong(double& volume, double step) {
    volume = approach(volume, 0, step);
    scrSongVolume(volume);
}

} // namespace palmora
