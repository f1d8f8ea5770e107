#pragma once

#include "runtime/maths.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace palmora {

inline constexpr int stepsPerSecond = 62;

/// Frames run since the process started.
std::int64_t stepCount();
/// Milliseconds since the start, reckoned from the step count and the stalls.
double clockMilliseconds();
/// Holds the whole game for a while. Only a real window waits.
void stall(double milliseconds);

/// Runs the call at the start of the frame that many steps on. It outlives its caller and the room, but not a restart
/// of the game, so it captures a Ref and never `this`.
void afterSteps(int steps, std::function<void()> call);
void afterSeconds(double seconds, std::function<void()> call);

/// When the frame ends, every room and instance is dropped without any handler, and the first room starts again.
void restartGame();
void endGame();

/// Shown inside the window for a few seconds while the game goes on.
void showMessage(std::string text);
void openWebPage(std::string url);
/// Asks the desktop to let the player choose a file whose name matches the pattern, of the kind that `label` names.
/// The answer comes later.
void askForFile(std::string pattern, std::string label);
/// The same for a name to save under, proposing one.
void askForFileToSave(std::string pattern, std::string label, std::string proposed);
/// What the player chose since the last call, once: a path, or an empty text when he chose nothing.
std::optional<std::string> takePickedFile();
/// Whether the last empty answer came because the desktop had no chooser to show, once.
bool takeNoFileChooser();
void debugLog(std::string_view text);

Point windowSize();
/// For this frame only, by whoever draws a cursor of its own.
void hideSystemPointer();

} // namespace palmora
