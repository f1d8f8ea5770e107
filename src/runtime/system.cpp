/*
 * Keeps game time as a count of steps, and beside it the delayed calls, the messages, the window
 * size and the requests to restart or end. beginFrame advances the count and drops outdated
 * messages; runDelayedCalls then runs whatever the new count has made due. Stalls, web pages and
 * file requests go the other way, into the frame's output. The answer to a file request comes back
 * through feed, into a slot with its own mutex.
 */
#include "runtime/system.hpp"

#include "runtime/internal.hpp"

#include "runtime/input.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace palmora {

namespace {

// 248 steps. A message shown in step 100 gets 348 as its last step, and the beginFrame that
// reaches 349 drops it.
constexpr int messageSteps = 4 * stepsPerSecond;

struct Message {
    std::string text;
    std::int64_t lastStep;
};

struct System {
    std::int64_t steps = 0;
    double stalledMilliseconds = 0;
    std::multimap<std::int64_t, std::function<void()>> delayedCalls; ///< By the step they are due in.
    std::vector<Message> messages;
    Point windowSize{1366, 768};
    bool restartRequested = false;
    bool ended = false;
} state;

} // namespace

std::int64_t stepCount() {
    return state.steps;
}

double clockMilliseconds() {
    // Step 93 without stalls gives 93 * 1000 / 62 = 1500. The cast comes first, so the division
    // keeps its fraction.
    return static_cast<double>(state.steps) * 1000 / stepsPerSecond + state.stalledMilliseconds;
}

void stall(double milliseconds) {
    state.stalledMilliseconds += milliseconds;
    FrameOutput& frame = internal::output();
    // Only the first stall of a frame marks how many sounds came before it; later ones just add to
    // the length.
    if (frame.stallMilliseconds == 0)
        frame.soundBeforeStall = frame.sound.size();
    frame.stallMilliseconds += milliseconds;
}

void afterSteps(int steps, std::function<void()> call) {
    // At least one step on, so a delayed call that schedules another cannot keep runDelayedCalls
    // looping within the same step. Calls due in the same step run in the order they were added.
    state.delayedCalls.emplace(state.steps + std::max(steps, 1), std::move(call));
}

void afterSeconds(double seconds, std::function<void()> call) {
    afterSteps(roundToInt(seconds * stepsPerSecond), std::move(call));
}

void restartGame() {
    state.restartRequested = true;
}

void endGame() {
    state.ended = true;
}

bool hasGameEnded() {
    return state.ended;
}

void showMessage(std::string text) {
    // A repeated text moves to the end with its time renewed instead of showing twice. This must
    // come before the text is moved from.
    std::erase_if(state.messages, [&](const Message& message) { return message.text == text; });
    state.messages.push_back({std::move(text), state.steps + messageSteps});
}

std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const Message& message : state.messages)
        texts.push_back(message.text);
    return texts;
}

void openWebPage(std::string url) {
    internal::output().webPages.push_back(std::move(url));
}

namespace {
// Guards the two variables below and nothing in `state`; hold it for every access to them.
std::mutex pickedMutex;
std::optional<std::string> picked;
bool noChooser = false;
} // namespace

void askForFile(std::string pattern, std::string label) {
    internal::output().fileRequests.push_back({.pattern = std::move(pattern), .label = std::move(label)});
}

void askForFileToSave(std::string pattern, std::string label, std::string proposed) {
    internal::output().fileRequests.push_back(
        {.pattern = std::move(pattern), .label = std::move(label), .proposed = std::move(proposed), .saving = true});
}

std::optional<std::string> takePickedFile() {
    const std::scoped_lock lock(pickedMutex);
    return std::exchange(picked, std::nullopt);
}

void feed::pickedFile(std::string path) {
    const std::scoped_lock lock(pickedMutex);
    picked = std::move(path);
    // A real answer clears the mark that an earlier missing chooser left.
    noChooser = false;
}

void feed::noFileChooser() {
    const std::scoped_lock lock(pickedMutex);
    picked = "";
    noChooser = true;
}

bool takeNoFileChooser() {
    const std::scoped_lock lock(pickedMutex);
    return std::exchange(noChooser, false);
}

void debugLog(std::string_view text) {
    if (internal::host().log)
        internal::host().log(text);
}

Point windowSize() {
    return state.windowSize;
}

void hideSystemPointer() {
    internal::output().pointerHidden = true;
}

void setWindowSize(int width, int height) {
    state.windowSize = {max(width, 1), max(height, 1)};
}

namespace internal {

void resetSystem() {
    // Every field returns to its default, the step count and window size included. A picked file
    // lies outside `state` and stays.
    state = {};
}

void beginFrame() {
    ++state.steps;
    std::erase_if(state.messages, [](const Message& message) { return message.lastStep < state.steps; });
}

void dropDelayedCalls() {
    state.delayedCalls.clear();
}

void runDelayedCalls() {
    // The entry is taken out of the map before it is called, so the call may add or drop delayed
    // calls while it runs.
    while (!state.delayedCalls.empty() && state.delayedCalls.begin()->first <= state.steps)
        state.delayedCalls.extract(state.delayedCalls.begin()).mapped()();
}

bool takeRestartRequest() {
    return std::exchange(state.restartRequested, false);
}

} // namespace internal

} // namespace palmora
