/*
 * Holds the running game and drives it one frame at a time. startGame stores the description and
 * host, clears earlier state through stopGame, loads the assets and enters the first room. After
 * that, runFrame performs a step, a draw pass and then a restart or room change if one was asked
 * for. Output gathers in one buffer through output() and reaches the host in another, swapped at
 * the end of the frame.
 */
#include "runtime/game.hpp"

#include "runtime/audio.hpp"
#include "runtime/internal.hpp"
#include "runtime/population.hpp"

namespace palmora {

using namespace internal;

namespace {

GameDescription description;
bool running = false; ///< Between a start and its stop.
Host runningOn;
FrameOutput building;
FrameOutput finished;

void runHandler(Handler handler, void (Instance::*run)()) {
    for (Instance& instance : population.handling(handler))
        (instance.*run)();
}

void runStep() {
    rememberPositions();
    runDelayedCalls();
    runHandler(Handler::BeginStep, &Instance::beginStep);
    runTimers();
    runKeyHandlers();
    runHandler(Handler::Step, &Instance::step);
    moveInstances();
    runCollisions();
    runHandler(Handler::EndStep, &Instance::endStep);
    animateInstances();
    scrollBackgrounds();
}

void restart() {
    dropDelayedCalls();
    stopAllAudio();
    resetCanvas();
    enterFirstRoom();
}

} // namespace

const GameDescription& internal::game() {
    return description;
}

const Host& internal::host() {
    return runningOn;
}

FrameOutput& internal::output() {
    return building;
}

void startGame(const GameDescription& game, Host host) {
    description = game;
    runningOn = std::move(host);
    stopGame();
    loadAssets();
    running = true;
    seedRandom(runningOn.seed);
    if (description.resetState)
        description.resetState();
    enterFirstRoom();
}

void stopGame() {
    // Only a game that was started and not yet stopped gets this call, and it comes before the
    // instances and rooms are reset.
    if (running && description.leaving)
        description.leaving();
    running = false;
    population.reset(description.kindNames.size());
    forgetRooms();
    resetSystem();
    resetInput();
    resetAudio();
    resetCanvas();
    resetSaveArea();
    building = {};
    finished = {};
}

const FrameOutput& runFrame() {
    beginFrame();
    latchInput();
    advanceAudio();
    runStep();
    runDrawPass();
    population.sweep();
    if (takeRestartRequest())
        restart();
    else
        changeRoomIfAsked();

    // Swapped rather than moved, so that the lists keep their memory.
    std::swap(building, finished);
    // After the swap this buffer holds the previous frame's output, so a field of FrameOutput not
    // emptied here would come back in the next frame.
    building.picture.clear();
    building.sound.clear();
    building.webPages.clear();
    building.fileRequests.clear();
    building.stallMilliseconds = 0;
    building.soundBeforeStall = 0;
    building.pointerHidden = false;
    return finished;
}

} // namespace palmora
