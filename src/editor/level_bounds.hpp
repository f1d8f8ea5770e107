#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace palmora {

// What one custom level may hold. A level that the editor makes stays far below every bound; a file past one is
// refused with the bound named, so that a level that is let in plays at full rate and its checkpoints stay small.

/// Floors of a level, and so the size of the pool of floor rooms.
inline constexpr int mostFloors = 32;
/// Objects of a floor, walls and doors among them: the editor's own most pieces of a level.
inline constexpr std::size_t mostObjects = 20000;
/// Enemies of a floor. Act one's busiest floor has 18.
inline constexpr std::size_t mostFigures = 200;
/// Tiles of a floor, all layers together: the editor's own most tiles of a level.
inline constexpr std::size_t mostTiles = 20000;
/// Rains of a floor, and the dry patches of one rain.
inline constexpr std::size_t mostRains = 4;
inline constexpr int mostDryAreas = 64;

/// A cutscene's frames, the actions of one frame, and the points of one walk or of one actor's path.
inline constexpr int mostFrames = 256;
inline constexpr int mostActions = 16;
inline constexpr int mostPoints = 64;
/// A cutscene's sequences (one trigger each), dialogue pages, actors and items.
inline constexpr int mostTriggers = mostFrames;
inline constexpr int mostDialogues = 1024;
inline constexpr int mostActors = 64;
inline constexpr int mostItems = 64;

/// Characters of a level's name as the shelf and the scene card show it (the editor gives ten), of its author, and
/// of any other line of
/// text a level holds (a page of dialogue, an actor's name, a song's).
inline constexpr std::size_t longestLevelName = 40;
inline constexpr std::size_t longestAuthor = 32;
inline constexpr std::size_t longestLine = 100;

/// The text as it is read from a level, mended and cut to that many characters: a byte that begins no whole UTF-8
/// character becomes one U+FFFD and counts as one, so the cut holds at most four bytes a character however the file
/// was damaged, and only that much of the text is looked at.
std::string cutText(std::string_view text, std::size_t characters);

} // namespace palmora
