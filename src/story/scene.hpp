#pragma once

#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "presentation/conversation.hpp"

// What the directors of all story scenes have in common. A director waits for its trigger, holds the player, runs a
// few messages while the camera finds the speaker, and then lets him go, sets global.done or calls requestRoom().
//
// While no player exists (during a finishing move, say) every trigger is false and what is written to him is dropped.

namespace palmora {

// ---- Triggers. Bounds are strict. ----

/// Stands for the open side of a zone: `isPlayerInside({.top = 448, .right = beyond, .bottom = beyond})`.
inline constexpr double beyond = 1e9;

bool isPlayerInside(const Box& zone);
bool isPlayerWithin(double radius, Point centre);
/// Whether he overlaps the figure's mask, moved by the offset.
bool isPlayerAt(const Instance& figure, Point offset = {});
/// Whether he overlaps the figure's mask at three times its size. Leaves the figure's scale at 1.
bool isPlayerAround(Instance& figure);

/// Takes a step off a wait, or answers true if it has run out.
inline bool countDown(int& wait) {
    if (wait <= 0)
        return true;
    --wait;
    return false;
}

// ---- The player ----

/// He neither moves nor aims. The other forms also turn him, at once or by at most `rate` degrees.
void lockPlayer();
void lockPlayerFacing(double angle, double rate = 360);
void lockPlayerFacing(Point point, double rate = 360);
void releasePlayer();

/// Replaces the player by a still figure of that kind with his place, sprite, frame and facing. Null without a player.
Instance* replacePlayerBy(KindId figure);
/// Replaces the figure, and any placeholder, by a character that faces the same way.
objPlayer& becomePlayer(Instance& figure, KindId character);
/// An invisible body that stands for the player in a scene that has no character yet.
void leavePlayerPlaceholder(Point at);

// ---- Talk ----

inline bool isTalking() {
    return exists<objConversation>();
}
/// Whether the player is his own to walk: alive, not held by a scene and not in a conversation.
bool isPlayerFreeToWalk();
/// Whether a conversation is running with that portrait on show.
bool isSpeaking(Sprite face);

/// Call it in every step: it asks for the room's messages from `next` up to but not including `end`, each as soon as
/// the one before has gone, and answers true once the last has gone.
bool talkThrough(Instance& director, int& next, int end);

/// Plays the figure's animation while its face is on show, and holds it on frame 0 otherwise.
void animateWhileSpeaking(Instance& figure, Sprite face, double rate);

// ---- Camera and music ----

/// Where the camera looks while a face is on show: at the first figure of that kind, plus the offset.
struct Speaker {
    Sprite face;
    KindId figure;
    Point offset = {};
};
/// A face that is not in the cast leaves the camera where it is.
void panToSpeaker(const Instance& director, std::span<const Speaker> cast);
/// To halfway between the figure and the player, plus the offset.
void panBetweenPlayerAnd(const Instance& figure, Point offset = {});

/// Lowers a gain that the scene keeps, down to 0, and plays the song at it.
void fadeSong(double& volume, double step);

} // namespace palmora
