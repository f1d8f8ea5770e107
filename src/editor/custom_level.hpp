#pragma once

#include "editor/level_files.hpp"

#include <array>
#include <optional>
#include <string>

namespace palmora {

/// The songs that a level's header chooses from by number. The order is part of the file format: append only.
extern const std::array<Song, 47> songfile;

/// Who plays a custom level, by the number its floor files give, and what he arrives in: none where the character
/// has no marker of that kind.
struct LevelCharacter {
    KindId character;
    KindId vehicle;
};
LevelCharacter levelCharacter(int number);

/// The header's name in the save area, for a level folder's name ending in "/".
std::string headerOf(std::string_view folder);

/// Reads every file of the level whose header is `header` (a name in the save area ending in "level.kst") as opening
/// and playing it would, and builds nothing: the first fault that refuses it, or nothing for a level that can run.
std::optional<LevelFault> checkLevel(const std::string& header);

/// Opens the level and starts it: its floors are laid out, its song starts, and the scene card leads to floor 0. A
/// level that cannot be trusted is not opened: the browser comes back and says why.
void editor_load_file(const std::string& header);

/// Clears the editor, and reads the header into the level's globals. Refuses with LevelRefused.
void scrEditorLoadLevel(const std::string& base);
void scrEditorLoadData(const std::string& header);
void scrEditorClearLevel();
void scrEditorClearWalls();
void scrEditorClearObjects();
void scrEditorClearNPCs();
void scrEditorClearEnemies();
void scrEditorClearTiles();
/// Lays out the floor rooms from the level's globals and goes to the scene card.
void scrEditorPlayLevel();

/// Where a change of room from a floor of the custom level being played leads: to its own floors, its scene card, its
/// score screen, the shelf and the pause as asked, and anywhere else, as a placed kind of the story may ask for, or to
/// the room after the last floor, to the score screen, which ends the level as a finished one does. Elsewhere, where it
/// was asked.
Room roomWithinCustomLevel(Room from, Room to);

/// The current floor's objects and tiles, built into the current room. Refuse with LevelRefused.
void scrLoadLevel();
void scrLoadTiles(const std::string& header);

} // namespace palmora
