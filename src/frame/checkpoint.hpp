#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The slot that R reloads, saved on arriving at a floor.
inline constexpr std::string_view floorSlot = "tempsave";
/// The slot that the pause menu rewinds to, saved as a level begins.
inline constexpr std::string_view levelSlot = "restart";

void custom_game_save(std::string_view slot);
/// A slot that is missing, damaged or not this floor's or level's changes nothing: it is logged, and the answer is
/// false.
bool custom_game_load(std::string_view slot);

/// Whether the level slot holds a usable checkpoint of the level being played.
bool canRewind();

void scrSaveFloor();
/// Wipes the floor's gore and loads the floor checkpoint, if there is a usable one.
bool scrLoadFloor();
/// The pause menu's rewind: the level checkpoint, with the music it had.
void rewindToLevelCheckpoint();
/// What R does for a dead player: reloads the floor; if its checkpoint is unusable, rewinds to the level's; and
/// restarts the game if neither can be loaded.
void restartFloor();

/// Both change room when the frame ends, without a fade.
inline void custom_room_goto(Room room) {
    gotoRoom(room);
}
inline void custom_room_goto_next() {
    gotoRoom(roomAfter(currentRoom()));
}

} // namespace palmora
