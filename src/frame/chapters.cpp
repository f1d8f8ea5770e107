/*
 * Starts a chapter by clearing the former level's progress and filling the globals from one row of
 * two tables, one for playing with the story and one without. scrStartLevel leaves the room to
 * enter in global.next. The tables also serve in reverse: the first room of a level leads back to
 * its chapter, under whose number the best results are kept.
 */
#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/score.hpp"
#include "frame/story.hpp"
#include "player/player.hpp"
#include "presentation/dates.hpp"

#include <algorithm>
#include <span>

namespace palmora {
namespace {

// What only some chapters change. An absent act, date or style leaves the current one standing.
struct Extras {
    std::optional<Act> act = {};
    const Date* date = nullptr;
    // Written for every chapter, the default too, so that the 3 of an earlier chapter does not
    // carry over.
    int quota = -1;
    std::optional<int> style = {};
};

struct ChapterStart {
    int chapter;
    // Besides going to global.level, this is the key by which chapterStartingIn finds the chapter
    // again. If two chapters shared a room, the first row found would take the records of both.
    Room level; ///< The first playable room.
    Room next;  ///< The room to enter now.
    std::string_view title, subtitle;
    Song song;
    Extras extras = {};
};

// clang-format off
constexpr ChapterStart withoutStory[] = {
    {0, rmTutorialFloor1, rmTutorialFloor1, "", "", musTutorial},
    {1, rmFansLevel1Floor1, rmScene, "DOWN UNDER", "1ST SCENE", musFansMission},
    {2, rmMallFloor1, rmScene, "HOMICIDE", "2ND SCENE", musMall},
    {3, rmNewsPaperFloor1, rmScene, "HARD NEWS", "3RD SCENE", musNewspaper},
    {4, rmPoliceStationFloor1, rmScene, "FINAL CUT", "4TH SCENE", musLevelClear},
    {5, rmCasinoFloor1, rmScene, "FIRST TRIAL", "5TH SCENE", musCasino, {.date = &earlyNovember}},
    {6, rmFansLevel3Floor1, rmScene, "MOVING UP", "6TH SCENE", musMovingUp},
    {7, rmHenchmanLevel1Floor1, rmScene, "NO MERCY", "7TH SCENE", musHenchman, {.quota = 3}},
    {8, rmFansLevel2Floor1, rmScene, "EXECUTION", "8TH SCENE", musExecution},
    {9, rmJungle1, rmCamp1, "AMBUSH", "9TH SCENE", musJungle, {.date = &islandWar}},
    {10, rmSewersEntrance, rmScene, "INTO THE PIT", "10TH SCENE", musFansMission},
    {11, rmBoatDock, rmScene, "DEAD AHEAD", "11TH SCENE", musBoat},
    {12, rmFansLevel5Floor1, rmScene, "DEATH WISH", "12TH SCENE", musDeathWish},
    {13, rmSubwayPlatform, rmScene, "SUBWAY", "13TH SCENE", musSubway},
    {14, rmDayJungle1, rmOceanSide, "STRONGHOLD", "14TH SCENE", musJungle},
    {15, rmMethLabFloor1, rmScene, "WITHDRAWAL", "15TH SCENE", musMethLab},
    {16, rmPowerPlant2, rmCamp3Day, "CASUALTIES", "16TH SCENE", musPowerPlant},
    {17, rmRatLevel1Floor1, rmScene, "FIRST BLOOD", "17TH SCENE", musFansMission},
    {18, rmRatLevel2Floor1, rmScene, "STAY DOWN", "18TH SCENE", musRatLevels},
    {19, rmRatLevel3Floor1, rmScene, "HOUSE CALL", "19TH SCENE", musRatLevels},
    {21, rmStripClubEntrance, rmScene, "SEIZURE", "21ST SCENE", musStripClub, {.quota = 3}},
    {22, rmBankEntrance, rmScene, "BLOOD MONEY", "22ND SCENE", musActCard, {.style = SonStyle::Hood}},
    {23, rmNightmarePoliceOffice, rmScene, "CAUGHT", "23RD SCENE", musNightmare},
    {24, rmSonMansionFloor1, rmScene, "TAKE OVER", "24TH SCENE", musMansion},
    {25, rmLSDIntro, rmScene, "APOCALYPSE", "26th SCENE", musActCard},
    {26, rmLodge1, rmScene, "THE ABYSS", "BONUS SCENE", musBonusScene},
};

// Chapters 5, 14, 16 and 23 have another level room here than in the table above, such as rmCourt
// instead of rmCasinoFloor1 for chapter 5. A change to a chapter usually has to be made in both
// tables.
constexpr ChapterStart withStory[] = {
    {0, rmTutorialFloor1, rmIntro, "", "", musTutorial},
    {1, rmFansLevel1Floor1, rmPart, "DOWN UNDER", "1ST SCENE", musFansHeadquarters,
        {.act = Act::Exposition, .date = &halloween}},
    {2, rmMallFloor1, rmDiner, "HOMICIDE", "2ND SCENE", musDiner, {.date = &earlyNovember}},
    {3, rmNewsPaperFloor1, rmCobraApartment1, "HARD NEWS", "3RD SCENE", musCobraApartment, {.date = &earlyNovember}},
    {4, rmPoliceStationFloor1, rmTalkShow, "FINAL CUT", "4TH SCENE", {}},
    {5, rmCourt, rmPart, "FIRST TRIAL", "5TH SCENE", musActCard, {.act = Act::Rising, .date = &earlyNovember}},
    {6, rmFansLevel3Floor1, rmFansHeadQuarters2, "MOVING UP", "6TH SCENE", musFansHeadquarters,
        {.date = &earlyNovember}},
    {7, rmHenchmanLevel1Floor1, rmSonHideout1, "NO MERCY", "7TH SCENE", musLair, {.quota = 3}},
    {8, rmFansLevel2Floor1, rmScene, "EXECUTION", "8TH SCENE", musExecution},
    {9, rmJungle1, rmPart, "AMBUSH", "9TH SCENE", musTikiBar, {.act = Act::Climax, .date = &islandWar}},
    {10, rmSewersEntrance, rmFansHeadQuarters3, "INTO THE PIT", "10TH SCENE", musFansHeadquarters},
    {11, rmBoatDock, rmScene, "DEAD AHEAD", "11TH SCENE", musBoat},
    {12, rmFansLevel5Floor1, rmFansHeadQuarters5, "DEATH WISH", "12TH SCENE", musFansParty, {.date = &halloween}},
    {13, rmSubwayPlatform, rmPart, "SUBWAY", "13TH SCENE", musActCard, {.act = Act::Falling}},
    {14, rmOceanSide, rmOceanSide, "STRONGHOLD", "14TH SCENE", musJungle},
    {15, rmMethLabFloor1, rmCobraApartment2, "WITHDRAWAL", "15TH SCENE", musCobraApartment},
    {16, rmCamp3Day, rmCamp3Night, "CASUALTIES", "16TH SCENE", musActCard},
    {17, rmRatLevel1Floor1, rmBikerBar, "FIRST BLOOD", "17TH SCENE", musBikerBar},
    {18, rmRatLevel2Floor1, rmScene, "STAY DOWN", "18TH SCENE", musRatLevels},
    {19, rmRatLevel3Floor1, rmScene, "HOUSE CALL", "19TH SCENE", musRatLevels},
    {21, rmStripClubEntrance, rmSonHideout2, "SEIZURE", "21ST SCENE", musSecondLair, {.quota = 3}},
    {22, rmBankEntrance, rmSonHideout3, "BLOODMONEY", "22ND SCENE", musLair},
    {23, rmNightmareFloor1, rmCopApartment3Floor2Part2, "CAUGHT", "23RD SCENE", musActCard},
    {24, rmSonMansionFloor1, rmScene, "TAKE OVER", "24TH SCENE", musMansion},
    {25, rmLSDIntro, rmLSDIntro, "APOCALYPSE", "26th SCENE", musActCard},
    {26, rmLodge1, rmScene, "THE ABYSS", "BONUS SCENE", musBonusSceneStory},
};
// clang-format on

/// The story has no twentieth scene: the shelf's twentieth tape plays the twenty-first.
int chapterPlayed(int chapter) {
    return chapter == 20 ? 21 : chapter;
}

// Rows are found by their number, so their order is free except for the first: a number without a
// row falls back on table[0], the tutorial's.
const ChapterStart& startOf(int chapter, bool story) {
    const auto& table = story ? withStory : withoutStory;
    const ChapterStart* row = findRow(table, &ChapterStart::chapter, chapterPlayed(chapter));
    return row ? *row : table[0];
}

// Both tables are searched, since the caller gives no hint which one the level was started from:
// rmCasinoFloor1 and rmCourt both give 5. A room that is not the first of a level gives nothing.
std::optional<int> chapterStartingIn(Room room) {
    for (const auto& table : {std::span<const ChapterStart>(withoutStory), std::span<const ChapterStart>(withStory)})
        if (const ChapterStart* row = findRow(table, &ChapterStart::level, room))
            return row->chapter;
    return std::nullopt;
}

void resetLevel() {
    global.done = false;
    global.leveltime = global.done_rooms = 0;
    // A level checkpoint is usable only if its room equals this one. Emptying it keeps a rewind
    // from going back to the former level before the new one has saved its own.
    global.checkpointroom = {};
    scrInitScore();
    // The title can be reached without a restart of the game, and a chapter never starts on floors already cleared.
    for (Room room = Room186; room; room = roomAfter(room))
        resetRoom(room);
}

void apply(const Extras& extras) {
    if (extras.act)
        setActCard(*extras.act);
    if (extras.date)
        setDate(*extras.date);
    global.rooms_quote = extras.quota;
    global.style = extras.style.value_or(global.style);
}

} // namespace

std::vector<StoryChapter> chaptersOfTheStory() {
    std::vector<StoryChapter> chapters;
    // One entry for each row, in the table's order, so 20 is not among them.
    for (const ChapterStart& start : withStory)
        chapters.push_back({start.chapter, start.level});
    return chapters;
}

void noteChapterRecord(Room firstRoom, int score, int steps) {
    const std::optional<int> chapter = firstRoom ? chapterStartingIn(firstRoom) : std::nullopt;
    if (!chapter)
        return;
    // The index comes from the tables without the range check that chapterRecord makes, so the
    // number in a new row must stay below chapterCount.
    std::optional<SceneRecord>& record = global.records[*chapter];
    // Score and steps are each kept at their best: after 500 points in 900 steps, a run of 400
    // points in 700 steps leaves 500 and 700, though no single run had both.
    record = record ? SceneRecord{std::max(record->highscore, score), std::min(record->steps, steps)}
                    : SceneRecord{score, steps};
}

std::optional<SceneRecord> chapterRecord(int chapter) {
    // The range is checked before 20 becomes 21. Both numbers therefore show the one record kept
    // under 21, and a number out of range has none.
    return chapter >= 0 && chapter < chapterCount ? global.records[chapterPlayed(chapter)] : std::nullopt;
}

void scrStartLevel(int chapter, bool story) {
    // Comes first, so that what a former level left is cleared before the new values go in.
    resetLevel();
    global.storyrun = story;
    const ChapterStart& start = startOf(chapter, story);
    global.level = start.level;
    global.next = start.next;
    global.song = start.song;
    // A chapter without a title keeps whatever scene card was set before.
    if (!start.title.empty())
        setSceneCard(start.title, start.subtitle);
    apply(start.extras);
}

} // namespace palmora
