#pragma once

#include "catalog/catalog.hpp"
#include "frame/globals.hpp"

#include <optional>
#include <vector>

// The order of the story: where each chapter starts, and where each room leads.

namespace palmora {

/// Resets the level and sets global.next, global.level, the cards and the song for a chapter, 0 to 26.
void scrStartLevel(int chapter, bool story);

struct StoryChapter {
    int number;
    Room level; ///< Its first playable room.
};
/// The chapters in the order that the story tells them.
std::vector<StoryChapter> chaptersOfTheStory();

/// Keeps the level's score and time as its chapter's record where they beat it. The chapter is the one whose level
/// starts in the room where the level's checkpoint was saved; a level of no chapter leaves no record.
void noteChapterRecord(Room firstRoom, int score, int steps);
/// Nothing for a chapter that has not been scored in this run of the game.
std::optional<SceneRecord> chapterRecord(int chapter);

/// The room to enter on leaving this one. It also sets global.level and the coming cards.
Room scrGetNextRoom();
/// The song for the coming room, or none. Some rooms change the level controller's request instead, so ask last.
Song scrGetSong();

/// What a departing vehicle does: fades out to the story's next room, with that room's song.
void requestNextStoryRoom();

/// Sets the texts of the next title card.
void setSceneCard(std::string_view title, std::string_view subtitle);

enum class Act { Exposition, Rising, Climax, Falling };
/// Sets the texts of the next act card, and the room that it leads to.
void setActCard(Act act);
/// The first room of the act that global.parttitle names.
Room openingOfComingAct();

} // namespace palmora
