#include "frame/checkpoint.hpp"

#include "combat/gore_layer.hpp"
#include "enemies/walking.hpp"
#include "frame/checkpoint_files.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "frame/startup.hpp"
#include "runtime/snapshot.hpp"

#include <utility>

namespace palmora {
namespace {

/// The level checkpoint was saved this long after its room was built, and is put back after as long.
constexpr int stepsAfterArrival = 2;

std::optional<Checkpoint> usableCheckpoint(std::string_view slot) {
    std::optional<Checkpoint> checkpoint = Checkpoint::read(slot);
    const Room expected = slot == levelSlot ? global.checkpointroom : currentRoom();
    if (checkpoint && checkpoint->room == expected)
        return checkpoint;
    debugLog("The checkpoint \"" + std::string(slot) +
             (checkpoint ? "\" belongs to another place." : "\" is missing or damaged."));
    return std::nullopt;
}

void announceLoad() {
    global.loaded = global.after_game_load = true;
}

void fadeInAgain() {
    for (objEffector& controller : all<objEffector>())
        controller.amount = 0;
}

/// The globals go last, so that they undo whatever the creation handlers did to them.
void restore(const Checkpoint& checkpoint) {
    restoreInstances(checkpoint.instances, standsOutsideTheGame, [&] { Fields(global).write(checkpoint.globals); });
    if (exists<objEnemy>())
        scrInitPathFinding();
}

/// Puts the floor back in place and enters it again, so that its room-start handlers run.
void reloadFloor(const Checkpoint& checkpoint) {
    global.floorputback = stepCount();
    announceLoad();
    restore(checkpoint);
    setRoomPersistent(true);
    gotoRoom(checkpoint.room);
}

/// Makes every floor of this level forget its visit.
void unload_rooms(Room firstRoom) {
    resetRoom(firstRoom);
    for (const Room room : global.rooms)
        resetRoom(room);
    setRoomPersistent(false);
    afterSteps(1, [left = currentRoom()] { resetRoom(left); });
}

void finishRewind(const Checkpoint& checkpoint) {
    global.rewinding = false;
    if (currentRoom() != checkpoint.room)
        return;
    announceLoad();
    view.x = checkpoint.viewCorner.x;
    view.y = checkpoint.viewCorner.y;
    if (!global.editor) {
        const Song playing = global.currentsong; // The rewind's caller has restarted the music by now.
        restore(checkpoint);
        global.currentsong = playing;
    }
    for (Instance& player : all(kindOf<objPlayer>))
        player.persistent = false;
}

void rewindLevel(const Checkpoint& checkpoint) {
    unload_rooms(checkpoint.room);
    gotoRoom(checkpoint.room);
    Fields(global).write(checkpoint.globals);
    afterSteps(stepsAfterArrival, [checkpoint] { finishRewind(checkpoint); });
}

void load(std::string_view slot, const Checkpoint& checkpoint) {
    global.lastsavefile = slot;
    global.room = checkpoint.room;
    if (slot == levelSlot) {
        global.loaded = true;
        rewindLevel(checkpoint);
    } else {
        reloadFloor(checkpoint);
        announceLoad();
    }
    fadeInAgain();
}

/// The arrival that a restart's re-entry makes is the one that was put back. Saved again a step later, the floor would
/// run a step further with every restart: a shot in flight as he first came in would be nearer each time, until it met
/// him as he came back, and R would only ever bring back his body.
bool isTheArrivalPutBack() {
    const std::int64_t since = stepCount() - global.floorputback;
    return global.floorputback >= 0 && since >= 0 && since <= 1 && currentRoom() == global.room;
}

} // namespace

void custom_game_save(std::string_view slot) {
    if (slot == levelSlot) {
        global.rooms.clear();
        global.checkpointroom = currentRoom();
    }
    // A checkpoint holds a controller that fades in from black.
    objEffector* controller = effector();
    const double shown = controller ? std::exchange(controller->amount, 0) : 0;
    Checkpoint::writeThisMoment(slot);
    if (controller)
        controller->amount = shown;
}

bool custom_game_load(std::string_view slot) {
    const std::optional<Checkpoint> checkpoint = usableCheckpoint(slot);
    if (checkpoint)
        load(slot, *checkpoint);
    return checkpoint.has_value();
}

bool canRewind() {
    return usableCheckpoint(levelSlot).has_value();
}

void scrSaveFloor() {
    if (isTheArrivalPutBack())
        return;
    custom_game_save(floorSlot);
}

bool scrLoadFloor() {
    const std::optional<Checkpoint> checkpoint = usableCheckpoint(floorSlot);
    if (!checkpoint)
        return false;
    scrResetGore();
    load(floorSlot, *checkpoint);
    return true;
}

void rewindToLevelCheckpoint() {
    // Until the level's first floor is back (finishRewind), R has nothing of its own to put back.
    global.rewinding = custom_game_load(levelSlot);
    scrRestartMusic();
    if (!isPlaying(global.currentsong))
        scrPlaySong(global.currentsong);
}

void restartFloor() {
    // A floor put back in the middle of a rewind would be left behind by it, and its level half forgotten.
    if (global.rewinding)
        return;
    if (scrLoadFloor())
        return;
    if (!canRewind())
        return restartGame();
    debugLog("The floor's checkpoint cannot be used, so the level starts again from its own.");
    global.done_rooms = 0; // As the pause menu's rewind does: the floors are to be cleared again.
    rewindToLevelCheckpoint();
}

} // namespace palmora
