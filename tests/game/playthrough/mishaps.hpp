#pragma once

#include "game/game_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"

#include <functional>
#include <string>
#include <vector>

// What every chapter's playthrough does to the automatic player on the way: a death, a rewind, a pause, random keys.

namespace palmora::playthrough {

using playtest::Autoplayer;
using playtest::Stage;

/// Where the player is, for the message of a failed test.
std::string whereabouts();

/// Nothing that the story asked for was missing.
void expectNothingMissing(const Stage& game);

/// Starts the chapter with its story and plays on as one story through each of `milestones` in turn, all within
/// `frames`; the game is left where the last milestone was reached.
void playStoryThrough(Stage& game, Autoplayer& player, int chapter, const std::vector<Room>& milestones, int frames);

/// Plays the act through as one story: each of `milestones` in turn, then on to the act card titled `nextAct`.
void playActThrough(unsigned seed, int chapter, const std::vector<Room>& milestones, std::string_view nextAct,
                    int frames);

/// Plays on until `isOver`, and does `mishap` once on each floor that has enemies, soon after arriving. Answers those
/// floors, in the order they were reached.
std::vector<Room> onEveryFloor(Autoplayer& player, const std::function<bool()>& isOver, int frames,
                               const std::function<void()>& mishap);

/// He is shot, and R brings him back on the same floor.
void dieAndRestart(Autoplayer& player);

/// REWIND from the pause menu goes back to the level's checkpoint, or, without one to go back to, stays on the floor.
void rewindFromThePause(Stage& game);

/// Escape pauses the floor, and the automatic player brings him back to it.
void pauseOnTheFloor(Stage& game, Autoplayer& player);

/// Escape pauses the floor and Escape again takes the pause back.
void pauseAndResume(Stage& game, Autoplayer& player);

/// Plays on until `isOver`, pausing and resuming with Escape every `between` frames of play; stops after `pauses`
/// pauses at the most. Answers how many pauses it made.
int pauseEveryFewFrames(Stage& game, Autoplayer& player, const std::function<bool()>& isOver, int between, int pauses);

/// Random keys in turns of 500 frames; between turns the automatic player carries the story on toward `isOver`, and
/// `startAgain` begins anew whenever the keys have found their way out to the title.
void monkeyAlong(Stage& game, Autoplayer& player, const std::function<bool()>& isOver,
                 const std::function<void(int turn)>& startAgain, int turns = 40);

} // namespace palmora::playthrough
