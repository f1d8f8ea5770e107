/*
 * Decides which room follows when the player drives away, and which cards, quota and song go with
 * it. One table, keyed by the room being left, holds the answers: scrGetNextRoom applies its row
 * to the globals, and scrGetSong takes the music from the same row. A room without a row may be a
 * screen, whose song is chosen by global.level, the room that the screen leads on to.
 * requestNextStoryRoom picks the room first and the song second, so the song is chosen with the
 * globals already updated.
 */
#include "frame/story.hpp"

#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "presentation/dates.hpp"

namespace palmora {
namespace {

// The title is also a key: comingActCard finds the row by comparing it with global.parttitle, so
// titles must differ and must reach that global unchanged.
struct ActCard {
    Act act;
    std::string_view title, subtitle;
    Room opening;
    Song song; ///< When the score screen leads to the card.
};
constexpr ActCard actCards[] = {
    {Act::Exposition, "EXPOSITION", "First Act", rmFansHeadQuarters, musFansHeadquarters},
    {Act::Rising, "RISING", "Second Act", rmCourt, musActCard},
    {Act::Climax, "CLIMAX", "Third Act", rmTikiBar, musTikiBar},
    {Act::Falling, "FALLING", "Fourth Act", rmSubway1, {}},
};

// ChangesOnArrival hands over the row's song at once. AfterReturnCard puts it in global.song and
// lets the present music run on. Stops asks for silence and names no new song.
enum class Music { ChangesOnArrival, AfterReturnCard, Stops };

struct SceneCard {
    std::string_view title, subtitle;
};

struct Extras {
    Music music = Music::ChangesOnArrival;
    std::optional<Act> act = {};
    // Empty leaves the quota as it is, so a 3 set by one row stays in force until something else
    // changes it.
    std::optional<int> quota = {};
    bool rewind = false;
    const Date* date = nullptr; ///< The stamp of the date cards that follow.
};

/// What follows when the player drives away from a room.
struct Departure {
    Room from;
    Room to;
    Room level; ///< What the screen or card that is entered leads on to.
    Song song;
    SceneCard card = {};
    Extras extras = {};
};

/// The song that a screen starts, by the room that it leads on to.
struct ScreenSong {
    Room screen;
    std::initializer_list<Room> levels;
    Song song;
};

// clang-format off
constexpr Departure departures[] = {
    {rmTalkShow, rmPoliceStationFloor1, rmPoliceStationFloor1, musPoliceStation},
    {rmFansLevel1Floor1, rmScore, rmPizzaPlace, musScoreScreen},
    {rmFansLevel2Floor1, rmScore, rmPart, musScoreScreen, {"GREEN INFERNO", "9TH SCENE"},
        {.act = Act::Climax, .date = &islandWar}},
    {rmFansLevel3Floor1, rmScore, rmHighwayNight, musScoreScreen},
    {rmFansHeadQuarters, rmScene, rmFansLevel1Floor1, musFansMission, {"DOWN UNDER", "1ST SCENE"}},
    {rmFansHeadQuarters2, rmScene, rmFansLevel3Floor1, musMovingUp, {"MOVING UP", "6TH SCENE"}},
    {rmFansHeadQuarters3, rmScene, rmSewersEntrance, musFansMission, {"INTO THE PIT", "10TH SCENE"}},
    {rmFansHeadQuarters5, rmScene, rmFansLevel5Floor1, musDeathWish, {"DEATH WISH", "12TH SCENE"}},
    {rmPizzaPlace, rmReturn, rmDiner, musDiner, {}, {.music = Music::AfterReturnCard}},
    {rmHighwayNight, rmReturn, rmSonHideout1, musLair, {}, {.music = Music::AfterReturnCard}},
    {rmDiner, rmScene, rmMallFloor1, musMall, {"HOMICIDE", "2ND SCENE"}},
    {rmMallFloor1, rmScore, rmVHS, musScoreScreen, {}, {.rewind = true}},
    {rmCobraApartmentExit1, rmScene, rmNewsPaperFloor1, musNewspaper, {"HARD NEWS", "3RD SCENE"}},
    {rmCobraApartmentExit2, rmLodgeCobra, {}, musLodgeBuilding},
    {rmLodgeCobra, rmScene, rmMethLabFloor1, musMethLab, {"WITHDRAWAL", "15TH SCENE"}},
    {rmNewsPaperFloor1, rmScore, rmTattoo, musScoreScreen},
    {rmTattoo, rmTalkShow, rmPoliceStationFloor1, {}, {}, {.music = Music::Stops}},
    {rmHenchmanLevel1Floor1, rmScore, rmHenchmanHomeFloor1, musScoreScreen},
    {rmSonHideoutDownstairs1, rmScene, rmHenchmanLevel1Floor1, musHenchman, {"NO MERCY", "7TH SCENE"}, {.quota = 3}},
    {rmSonHideoutDownstairs2, rmScene, rmStripClubEntrance, musStripClub, {"SEIZURE", "21ST SCENE"}, {.quota = 3}},
    {rmSonHideoutDownstairs3, rmScene, rmBankEntrance, musActCard, {"BLOODMONEY", "22ND SCENE"}},
    {rmSonHideoutDownstairsPart2, rmReturn, rmSonHideout3, musLair, {}, {.music = Music::AfterReturnCard}},
    {rmCourtExit, rmScene, rmCasinoFloor1, musCasino, {"FIRST TRIAL", "5TH SCENE"}},
    {rmCasinoFloor1, rmScore, rmHipsterBar, musScoreScreen, {"MOVING UP", "6TH SCENE"}},
    {rmHipsterBar, rmReturn, rmFansHeadQuarters2, musFansHeadquarters, {}, {.music = Music::AfterReturnCard}},
    {rmTikiBar, rmCamp1, rmJungle1, musJungle, {"GREEN INFERNO", "9TH SCENE"}},
    {rmSewersEntrance, rmScore, rmSwanApartment, musScoreScreen},
    {rmSwanApartment, rmScene, rmBoatDock, musBoat, {"DEAD AHEAD", "11TH SCENE"}},
    {rmBoatDock, rmScore, rmFansHeadQuarters5, musScoreScreen},
    {rmSubwayUpstairs2, rmScore, rmBikerBar, {}},
    {rmZazedStore, rmBikerBar, rmRatLevel1Floor1, musBikerBar, {"FIRST BLOOD", "17TH SCENE"}},
    {rmBikerBar, rmScene, rmRatLevel1Floor1, musFansMission, {"FIRST BLOOD", "17TH SCENE"}},
    {rmRatLevel1Floor1, rmScore, rmRatLevel2Floor1, musScoreScreen, {"STAY DOWN", "18TH SCENE"}},
    {rmRatLevel2Floor1, rmScore, rmRatLevel3Floor1, musScoreScreen, {"HOUSE CALL", "19TH SCENE"}},
    {rmRatLevel3Floor1, rmScore, rmSonHideout2, musScoreScreen},
    {rmMethLabFloor1, rmScore, rmLodgeOffice, musScoreScreen},
    {rmCrimeScene3Floor1, rmReturn, rmCopApartment3Floor1, {}},
    {rmCopApartment3Floor1Part2, rmScene, rmNightmareFloor1, {}, {"CAUGHT", "23RD SCENE"}},
    {rmFansLevel5Outro2, rmPart, {}, musActCard, {"SUBWAY", "13TH SCENE"}, {.act = Act::Falling}},
    {rmStripClubEntrance, rmScore, rmSonHideoutPart2, musScoreScreen},
    {rmSonMansionFloor4, rmLSDIntro, rmLSDIntro, {}},
    {rmLodge1, rmScore, rmTitle, musScoreScreen},
};

constexpr ScreenSong screenSongs[] = {
    {rmScore, {rmFansLevel2Floor1}, musExecution},
    {rmScore, {rmRatLevel2Floor1, rmRatLevel3Floor1}, musRatLevels},
    {rmScore, {rmSonHideout2}, musSecondLair},
    {rmScore, {rmBikerBar}, musBikerBar},
    {rmScore, {rmFansHeadQuarters5, rmFansHeadQuarters}, musFansParty},
    {rmScore, {rmCamp1, rmOceanSide}, musJungle},
    {rmScore, {rmCamp3Night, rmEndCamp1, rmLodgeOffice, rmSwanApartment, rmLSDIntro}, musActCard},
    {rmScore, {rmPizzaPlace, rmTattoo, rmHighwayNight, rmHenchmanHomeFloor1, rmSonHideoutPart2, rmHotelAftermath}, musAftermath},
    {rmScore, {rmCrimeScene3Floor1, rmFansLevel5Outro}, musCrimeScene},
    {rmScore, {rmHipsterBar}, musBar},
    {rmScore, {rmZazedStore}, musDiner},
    {rmScore, {rmCobraApartment2}, musCobraApartment},
    {rmVHS, {rmCobraApartment1}, musCobraApartment},
    {rmVHS, {rmFansHeadQuarters3}, musFansHeadquarters},
};
// clang-format on

const Departure* departureFromHere() {
    // No room is listed twice as a starting point, so a room has one departure or none; a second
    // row for the same room would be ambiguous.
    return findRow(departures, &Departure::from, currentRoom());
}

const ActCard* comingActCard() {
    return findRow(actCards, &ActCard::title, global.parttitle);
}

Song songOfScreen() {
    // Leaving rmFansLevel2Floor1 sets the level to rmPart and the act to Climax, so the score
    // screen plays musTikiBar. The level has to be tested too, because the act's title stays in
    // the globals after its card has been shown.
    if (const ActCard* card = comingActCard(); card && inRoom(rmScore) && global.level == rmPart)
        return card->song;
    for (const ScreenSong& row : screenSongs)
        if (inRoom(row.screen) && contains(row.levels, global.level))
            return row.song;
    return {};
}

Song withoutNewSong(bool stopCurrent) {
    if (objEffector* controller = effector()) {
        // Takes back the newsong that requestNextStoryRoom has just set.
        controller->newsong = false;
        // Only ever adds a wish to stop; one made earlier is kept even when stopCurrent is false.
        controller->stopsong |= stopCurrent;
    }
    return {};
}

// Either way the score screen comes next. With an objLoadLevel present global.level is kept and
// all audio stops; otherwise the gap is logged and the score screen is made to lead on to the
// title.
Room leaveUnlistedRoom() {
    if (exists<objLoadLevel>()) {
        stopAllAudio();
    } else {
        debugLog("The story does not go on from " + std::string(nameOf(currentRoom())));
        global.level = rmTitle;
    }
    return rmScore;
}

} // namespace

void setSceneCard(std::string_view title, std::string_view subtitle) {
    global.title = title;
    global.subtitle = subtitle;
}

void setActCard(Act act) {
    // The result is used without a test, so every Act passed in needs a row in actCards.
    const ActCard& card = *findRow(actCards, &ActCard::act, act);
    global.parttitle = card.title;
    global.partsubtitle = card.subtitle;
    global.nextlevel = card.opening;
}

Room openingOfComingAct() {
    const ActCard* card = comingActCard();
    // Falls back on the room already stored when global.parttitle matches no card.
    return card ? card->opening : global.nextlevel;
}

Room scrGetNextRoom() {
    const Departure* row = departureFromHere();
    if (!row)
        return leaveUnlistedRoom();
    // Rows without a level, such as the one from rmCobraApartmentExit2 to rmLodgeCobra, leave the
    // earlier value standing.
    if (row->level)
        global.level = row->level;
    // An empty title means that the row has no scene card, and the texts already set stay. The
    // card may be set well ahead of its use: leaving rmRatLevel1Floor1 sets "STAY DOWN" although
    // the score screen comes first.
    if (!row->card.title.empty())
        setSceneCard(row->card.title, row->card.subtitle);
    if (row->extras.act)
        setActCard(*row->extras.act);
    global.rooms_quote = row->extras.quota.value_or(global.rooms_quote);
    // A row can switch the rewind on but never off.
    global.rewind |= row->extras.rewind;
    if (row->extras.date)
        setDate(*row->extras.date);
    return row->to;
}

Song scrGetSong() {
    const Departure* row = departureFromHere();
    // An existing objLoadLevel silences the music; otherwise the current room is treated as a
    // screen and looked up as one.
    if (!row)
        return exists<objLoadLevel>() ? withoutNewSong(true) : songOfScreen();
    if (row->extras.music == Music::ChangesOnArrival)
        return row->song;
    // Leaving rmPizzaPlace stores musDiner here, while the last line tells the effector that there
    // is no new song yet.
    if (row->extras.music == Music::AfterReturnCard)
        global.song = row->song;
    return withoutNewSong(row->extras.music == Music::Stops);
}

void requestNextStoryRoom() {
    requestRoom(scrGetNextRoom());
    // Where the song is to carry on, as from rmCrimeScene3Floor1, the effector's song and flags
    // are left untouched.
    if (objEffector* controller = effector(); controller && scrCheckNewSong()) {
        // Has to be set before scrGetSong runs, since that call may lower it again through
        // withoutNewSong. In the reverse order an empty song would be announced as a new one.
        controller->newsong = true;
        controller->song = scrGetSong();
    }
}

} // namespace palmora
