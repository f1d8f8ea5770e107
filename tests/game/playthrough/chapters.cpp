#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "enemies/corpse.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "frame/story.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip.hpp"
#include "game/playthrough/trip_arrivals.hpp"
#include "game/story/bear_den.hpp"
#include "game/story/swan_hall.hpp"
#include "game/story/tigers_den.hpp"
#include "game/story/trip_roof.hpp"
#include "game/story/zebra_hall.hpp"
#include "player/death.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter12/break_in.hpp"
#include "story/chapter16/bomb.hpp"
#include "story/chapter25/swan.hpp"
#include "story/chapter25/zebra.hpp"
#include "story/sister.hpp"

#include <algorithm>
#include <span>

// The table of chapters: a row for each stretch that the automatic player plays through from the chapter select (or
// from wherever its row begins it) to where the next one takes over. What a row leaves empty, its chapter does not do.

namespace palmora::playthrough {
namespace {

/// The level has come up on the screen.
const Goal aPicture{"a picture", [] { return effector() != nullptr; }};

/// Before the pauses of the trip's floors and halls: he stands still a moment, then dies, comes back with R and
/// rewinds.
constexpr int aMoment = 30;
const std::vector<Mishap> aDeathAndARewind{Mishap::dying, Mishap::rewinding};

/// The same frames for each of `rooms`.
std::vector<Leg> legs(std::initializer_list<Room> rooms, int frames) {
    std::vector<Leg> played;
    for (const Room room : rooms)
        played.push_back({room, frames});
    return played;
}

bool isLeaving(Room floor, Room to) {
    const objEffector* controller = effector();
    return inRoom(floor) && controller && controller->fade && controller->nextroom == to;
}

int numberIn(KindId kind, const char* field) {
    Instance* thing = first(kind);
    return thing ? findField(*thing, field)->read().integer() : -1;
}

// FIRST TRIAL: the court, the casino and the bar, to the return card and the mascots' headquarters after it.
Chapter firstTrial() {
    return {
        .name = "FirstTrial",
        .number = 5,
        .withStory = {.seeds = {50, 51, 52},
                      .arrival = {{aPicture, 2000}},
                      .milestones =
                          legs({rmCourt, rmCourtExit, rmScene, rmCasinoFloor1, rmCasinoFloor2, rmScore, rmHipsterBar},
                               60'000)},
        .without = {.seeds = {50, 51, 52}, .arrival = {{aPicture, 2000}, {rmCasinoFloor1, 0}}},
        .end = {{rmReturn, 60'000, [] { EXPECT_EQ(global.level, rmFansHeadQuarters2); }}, {rmFansHeadQuarters2, 2000}},
        .floors = {rmCasinoFloor1, rmCasinoFloor2},
        .floorsUntil = rmReturn,
        .framesForTheFloors = 60'000,
        .mishaps = {{Mishap::dying, {61}, {false}}, {Mishap::rewinding, {61}, {false}}},
        .pauses =
            {{.seeds = {61}, .start = {true}, .between = 307, .most = 60'000 / 307, .fewer = 10, .until = rmReturn}},
        .monkeys = {{61, {true}, rmReturn}},
    };
}

// The fans' third job: the shed, Dee's attic, the coast road and on to the hideout.
Chapter movingUp() {
    constexpr int frames = 40'000;
    const Goal hasHeardDee{"Dee watching", [] {
                               const objSister* dee = first<objSister>();
                               return dee && dee->state >= objSister::State::Watching;
                           }};
    const Start fromTheSelect{.withStory = false, .toTheArrival = false};
    return {
        .name = "MovingUp",
        .number = 6,
        .withStory = {.seeds = {60, 61, 62},
                      .milestones = {{rmFansHeadQuarters2, frames},
                                     {rmScene, frames},
                                     {rmFansLevel3Floor1, frames},
                                     {rmFansLevel3Floor3, frames},
                                     {hasHeardDee, frames},
                                     {rmHighwayNight, frames}}},
        .without = {.seeds = {60, 61, 62}, .arrival = {{rmFansLevel3Floor1, 600}}},
        .end = {{rmReturn, frames, [] { EXPECT_EQ(global.level, rmSonHideout1); }}, {rmSonHideout1, 2000}},
        .floors = {rmFansLevel3Floor1, rmFansLevel3Floor2, rmFansLevel3Floor3},
        .floorsUntil = rmScore,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, {60, 61, 62}, fromTheSelect},
                    {Mishap::pausingAndRewinding, {60, 61, 62}, fromTheSelect}},
        .monkeys = {{61, {.withStory = true, .toTheArrival = false}, rmReturn}},
    };
}

// Osip's last collection, to the card of the execution.
Chapter noMercy() {
    constexpr int frames = 60'000;
    /// The morning after leads to the card of the execution, and the card to its first floor.
    const Goal hasLeftForTheExecution{"the execution", [] {
                                          return inRoom(rmFansLevel2Floor1) ||
                                                 (inRoom(rmScene) && global.level == rmFansLevel2Floor1);
                                      }};
    const std::vector<unsigned> seeds{70, 71, 72};
    return {
        .name = "NoMercy",
        .number = 7,
        .withStory = {.seeds = seeds, .arrival = {{aPicture, frames}, {rmSonHideout1, 0}}},
        .without = {.seeds = seeds, .arrival = {{aPicture, frames}, {rmHenchmanLevel1Floor1, 0}}},
        .end = {{hasLeftForTheExecution, frames, [] { EXPECT_EQ(global.title, "EXECUTION"); }}},
        .floors = {rmHenchmanLevel1Floor1, rmHenchmanLevel1Floor2, rmHenchmanLevel1Floor3},
        .floorsUntil = hasLeftForTheExecution,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, seeds, {false}},
                    {Mishap::rewinding, seeds, {false}},
                    {Mishap::pausing, seeds, {false}}},
        .monkeys = {{70, {true}, hasLeftForTheExecution},
                    {71, {false}, hasLeftForTheExecution},
                    {72, {true}, hasLeftForTheExecution}},
    };
}

// The execution, to the card of the third act.
Chapter execution() {
    constexpr int frames = 60'000;
    return {
        .name = "Execution",
        .number = 8,
        .withStory = {.arrival = {{rmFansLevel2Floor1, frames}}},
        .without = {.seeds = {81}, .arrival = {{rmFansLevel2Floor1, frames}}},
        .end = {{rmPart, frames,
                 [] {
                     EXPECT_EQ(global.parttitle, "CLIMAX");
                     EXPECT_EQ(global.nextlevel, rmTikiBar);
                 }}},
        .floors = {rmFansLevel2Floor1, rmFansLevel2Floor2},
        .floorsUntil = rmPart,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, {81}, {false}}, {Mishap::rewinding, {81}, {true}}},
        .pauses = {{.seeds = {81},
                    .start = {.withStory = true, .toTheArrival = false},
                    .between = 173,
                    .most = frames / 173,
                    .fewer = 10,
                    .until = rmPart}},
        .monkeysInEachRoom = {{{81},
                               true,
                               {rmFansLevel2Floor1, rmFansLevel2Floor2},
                               3000,
                               frames,
                               MonkeyInEachRoom::oneGameStartedForEachRoom}},
    };
}

// The night before the ambush, from the card of the third act: the squad's drink and the photograph at the bar, the
// jeep to camp, the general's briefing at the gun table, and out into the jungle.
Chapter nightBeforeTheAmbush() {
    constexpr int framesForTheBar = 6'000;
    constexpr int framesForTheCamp = 4'000;
    const Goal isPhotographTaken{"the photograph", [] { return numberIn(kindOf<objWarPhotographer>, "state") == 1; }};
    return {
        .name = "NightBeforeTheAmbush",
        .number = 9,
        .withStory = {.seeds = {90, 95, 96},
                      .arrival = {{rmPart, 0, [] { EXPECT_EQ(global.parttitle, "CLIMAX"); }},
                                  {rmTikiBar, framesForTheBar}},
                      .milestones = {{isPhotographTaken, framesForTheBar,
                                      [] { EXPECT_TRUE(livingPlayer() && livingPlayer()->active); }},
                                     {rmCamp1, framesForTheBar,
                                      [] { EXPECT_EQ(numberIn(kindOf<objWeaponTable>, "on"), 0); }}}},
        .without = {.seeds = {97}, .arrival = {{rmCamp1, 0}}},
        .end = {{rmJungleScene, framesForTheCamp},
                {rmJungle1, framesForTheCamp,
                 [] {
                     ASSERT_TRUE(livingPlayer());
                     EXPECT_NE(livingPlayer()->sprite_index.get(), sprZazedWalkUnarmed);
                 }}},
        .pauses = {{.seeds = {97},
                    .start = {true},
                    .between = 151,
                    .most = (framesForTheBar + framesForTheCamp) / 151,
                    .fewer = 5,
                    .until = rmJungle1}},
    };
}

// The ambush over the screens of the island's jungle: the landing trail, the hamlet, the supply dump, the burnt
// village, the creek, the wreck and the last post, then the squad's camp, where Biscuit's story winds the tape on to
// the mascots' shed in 1991. It begins ashore, with the machine gun the camp's table hands out.
Chapter ambush() {
    /// The hamlet's way on (rmJungle2) is the longest screen: on seed 91 the automatic player needs about 18,500
    /// frames and some fifty deaths there.
    constexpr int framesForAScreen = 20'000;
    constexpr int framesForTheChapter = 80'000;
    const std::vector<Room> jungle{rmJungle1, rmJunglePlace1, rmJungle2,     rmJunglePlace2,
                                   rmJungle3, rmJungle4,      rmJunglePlace3};
    const std::vector<unsigned> seeds{91, 92, 93, 94};
    std::vector<Leg> crossing;
    for (const Room screen : std::span(jungle).subspan(1))
        crossing.push_back({screen, framesForAScreen});
    crossing.push_back({rmScore, framesForAScreen, [] { EXPECT_EQ(global.level, rmEndCamp1); }});
    crossing.push_back({rmEndCamp1, framesForAScreen});
    crossing.push_back({rmVHS, framesForAScreen, [] {
                            EXPECT_EQ(global.title, "INTO THE PIT");
                            EXPECT_EQ(global.level, rmFansHeadQuarters3);
                        }});
    return {
        .name = "Ambush",
        .number = 9,
        .without = {.seeds = seeds, .milestones = crossing},
        .end = {{rmFansHeadQuarters3, framesForAScreen}},
        .floors = jungle,
        .floorsUntil = rmFansHeadQuarters3,
        .framesForTheFloors = framesForTheChapter,
        .mishaps = {{Mishap::dying, seeds, {false}}},
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 700,
                    .most = 40,
                    .fewer = 9,
                    .until = rmFansHeadQuarters3,
                    .framesToPlayOn = framesForTheChapter}},
        .monkeysInEachRoom = {{seeds, false, jungle, 2000, framesForTheChapter, MonkeyInEachRoom::oneGame}},
        .begin =
            [](Stage& game, bool) {
                global.loadout = sprZazedWalkMachinegun;
                game.enter(rmJungle1);
            },
    };
}

// Into the pit: the pumping station's yard, down the manhole, up through the tunnels to the Wreckers' village and back
// to the ladder, and the van to the twins' flat.
Chapter intoThePit() {
    constexpr int frames = 60'000;
    const std::vector<Room> floors{rmSewersEntrance, rmSewersFloor1, rmSewersFloor2};
    return {
        .name = "IntoThePit",
        .number = 10,
        .withStory = {.arrival = {{rmSewersEntrance, frames}}},
        .without = {.seeds = {101}, .arrival = {{rmSewersEntrance, frames}}},
        .end = {{rmScore, frames, [] { EXPECT_EQ(global.level, rmSwanApartment); }}},
        .floors = floors,
        .floorsUntil = rmScore,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, {101}, {false}}, {Mishap::rewinding, {101}, {true}}},
        .pauses = {{.seeds = {101},
                    .start = {.withStory = true, .toTheArrival = false},
                    .between = 173,
                    .most = frames / 173,
                    .fewer = 10,
                    .until = rmScore}},
        .monkeysInEachRoom = {{{101}, false, floors, 3000, frames, MonkeyInEachRoom::oneGameStartedForEachRoom}},
    };
}

// The raid on the freighter: up the pier, across both decks, down through the hold to the strongroom aft, and back to
// the car, which leaves for the mascots' den.
Chapter deadAhead() {
    constexpr int frames = 60'000;
    return {
        .name = "DeadAhead",
        .number = 11,
        .withStory = {.seeds = {111},
                      .arrival = {{rmBoatDock, frames}},
                      .milestones = {{{"the detective", [] { return livingPlayer() != nullptr; }},
                                      600,
                                      [] {
                                          EXPECT_TRUE(livingPlayer()->is<objCop>());
                                          EXPECT_EQ(count<objWaves>(), 1);
                                      }}}},
        .without = {.seeds = {111}, .arrival = {{rmBoatDock, frames}}},
        .end = {{rmScore, frames, [] { EXPECT_EQ(global.level, rmFansHeadQuarters5); }}},
        .floors = {rmBoatDock, rmBoatDeck1, rmBoatDeck2, rmBoatBelow1, rmBoatBelow2, rmBoatBelow3},
        .floorsUntil = rmScore,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, {111}, {false}}, {Mishap::rewinding, {111}, {true}}},
        .pauses = {{.seeds = {111},
                    .start = {.withStory = true, .toTheArrival = false},
                    .between = 173,
                    .most = frames / 173,
                    .fewer = 10,
                    .until = rmScore}},
    };
}

// The death wish's break-in at the foot of the tower, by input alone, up to the lift that leaves it.
Chapter deathWish() {
    constexpr int framesForTheFloor = 12'000;
    const Goal isRidingUp{"the lift", [] { return isLeaving(rmFansLevel5Floor1, rmFansLevel5Floor2); }};
    return {
        .name = "DeathWish",
        .number = 12,
        .without = {.seeds = {120, 121}, .arrival = {{rmFansLevel5Floor1, framesForTheFloor}}},
        .end = {{isRidingUp, framesForTheFloor,
                 [] {
                     const objDeathWishFloor1* scene = first<objDeathWishFloor1>();
                     ASSERT_NE(scene, nullptr);
                     EXPECT_EQ(scene->state, objDeathWishFloor1::free);
                 }}},
        .pauses = {{.seeds = {120, 121},
                    .start = {false},
                    .between = 173,
                    .most = framesForTheFloor / 173,
                    .fewer = 3,
                    .until = isRidingUp}},
    };
}

// The death wish with its story: the last night in the shed and the van to the tower, the foot of the tower, the lift,
// and the second floor up to the radio call that fades it out.
Chapter deathWishStory() {
    constexpr int framesForTheShed = 9'000;
    constexpr int framesForTheTower = 24'000;
    /// The radio call on the cleared second floor sends him on to the third.
    const Goal isCalledUpstairs{"the radio call", [] { return isLeaving(rmFansLevel5Floor2, rmFansLevel5Floor3); }};
    return {
        .name = "DeathWishStory",
        .number = 12,
        .withStory = {.arrival = {{rmFansHeadQuarters5, framesForTheShed}}},
        .without = {.arrival = {{rmFansLevel5Floor1, framesForTheShed}}},
        .end = {{isCalledUpstairs, framesForTheTower}},
        .pauses = {{.seeds = {140, 141},
                    .start = {true},
                    .between = 211,
                    .most = framesForTheTower / 211,
                    .fewer = 10,
                    .until = isCalledUpstairs}},
        .monkeys = {{140, {.withStory = true, .toTheArrival = false}, isCalledUpstairs},
                    {141, {.withStory = true, .toTheArrival = false}, isCalledUpstairs}},
    };
}

// The death wish's upper floors, from the third, where the zebra comes up, to the roof and on through the morning after
// to the card of the fourth act.
Chapter deathWishTower() {
    constexpr int framesForTheFloor = 12'000;
    constexpr int framesToTheCard = 40'000;
    return {
        .name = "DeathWishTower",
        .number = 12,
        .without = {.seeds = {1200, 1201},
                    .milestones = {{rmFansLevel5Outro, framesToTheCard},
                                   {{"the trooper's body", [] { return exists<objDeadBody>(); }},
                                    framesForTheFloor,
                                    [] { EXPECT_FALSE(exists(kindOf<objTigerGiveUp>)); }},
                                   {rmFansLevel5Outro2, framesForTheFloor,
                                    [] { EXPECT_TRUE(global.done) << "the trooper has had his say"; }}}},
        .end = {{rmPart, framesToTheCard, [] { EXPECT_EQ(global.nextlevel, rmSubway1); }}},
        .floors = {rmFansLevel5Floor3, rmFansLevel5Floor4, rmFansLevel5Floor5},
        .floorsUntil = rmPart,
        .framesForTheFloors = framesToTheCard,
        .mishaps = {{Mishap::dying, {1212}, {false}}, {Mishap::rewinding, {1212}, {false}}},
        .pauses = {{.seeds = {1212},
                    .start = {false},
                    .between = 173,
                    .most = framesToTheCard / 173,
                    .fewer = 10,
                    .until = rmPart}},
        .monkeys = {{1212, {false}, rmPart}},
        .begin = [](Stage& game, bool) { game.enter(rmFansLevel5Floor3); },
    };
}

// The subway: the writer's ride on the last train, then the platform, the ticket hall and the concourse, and up the
// stairs to the score screen. The coast beyond it is the next chapter's.
Chapter subway() {
    constexpr int framesForTheRide = 12'000;
    constexpr int framesForTheFloors = 40'000;
    /// The stairs have been climbed and the score screen is on its way to the coast.
    const Goal isOutOnTheStreet{"the street", [] { return inRoom(rmScore) && global.level == rmOceanSide; }};
    const std::vector<unsigned> seeds{130, 131};
    return {
        .name = "Subway",
        .number = 13,
        .withStory = {.seeds = seeds,
                      .milestones = {{rmPart, framesForTheRide, [] { EXPECT_EQ(global.parttitle, "FALLING"); }},
                                     {rmSubway1, framesForTheRide},
                                     {rmScene, framesForTheRide, [] { EXPECT_EQ(global.level, rmSubwayPlatform); }},
                                     {rmSubwayPlatform, framesForTheRide},
                                     {isOutOnTheStreet, framesForTheFloors}}},
        .without = {.seeds = seeds,
                    .arrival = {{rmSubwayPlatform, framesForTheRide}},
                    .milestones = {{isOutOnTheStreet, framesForTheFloors}}},
        /// The floors and the ways go on to the street, and no further.
        .end = {{isOutOnTheStreet, 0}},
        .floors = {rmSubwayPlatform, rmSubwayUpstairs1, rmSubwayUpstairs2},
        .floorsUntil = isOutOnTheStreet,
        .framesForTheFloors = framesForTheFloors,
        .mishaps = {{Mishap::dying, seeds, {false}}, {Mishap::rewinding, seeds, {false}}},
        /// A rewind on the way costs time that the pauses leave him no room for: he plays on once they are over.
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 173,
                    .most = framesForTheFloors / 173,
                    .fewer = 10,
                    .until = isOutOnTheStreet,
                    .framesToPlayOn = framesForTheFloors}},
        .monkeysInEachRoom = {{{130},
                               true,
                               {rmSubway1, rmSubwayPlatform, rmSubwayUpstairs1, rmSubwayUpstairs2},
                               3000,
                               framesForTheFloors,
                               MonkeyInEachRoom::oneGameStartedForEachRoom}},
    };
}

// The stronghold: the beach, the three screens of the day jungle, the hotel's pool, lobby and first floor, the lawn
// and the dock, to the score screen that leads on to the cobra's flat.
Chapter stronghold() {
    constexpr int framesForAScreen = 12'000;
    constexpr int framesForTheChapter = 80'000;
    const Goal isPastTheHotel{"past the hotel", [] { return inRoom(rmScore) && global.level == rmCobraApartment2; }};
    /// With its story or without, he walks the rooms in the same order.
    const Way mainRoad{.seeds = {141, 142, 143},
                       .milestones = legs({rmOceanSide, rmJungleDayScene, rmDayJungle1, rmDayJungle2, rmDayJungle3,
                                           rmHotelPool, rmHotelLobby, rmHotelUpstairs, rmHotelLobby, rmHotelOutside,
                                           rmScore, rmHotelAftermath, rmScore},
                                          framesForAScreen)};
    return {
        .name = "Stronghold",
        .number = 14,
        .withStory = mainRoad,
        .without = mainRoad,
        /// The floors and the ways end past the hotel, and no further.
        .end = {{isPastTheHotel, 0}},
        .floors = {rmDayJungle1, rmDayJungle2, rmDayJungle3, rmHotelPool, rmHotelLobby, rmHotelUpstairs},
        .floorsUntil = isPastTheHotel,
        .framesForTheFloors = framesForTheChapter,
        /// The level's checkpoint lies at the first screen of the jungle, so each rewind walks him back there.
        .mishaps = {{Mishap::dying, {144}, {false}}, {Mishap::rewinding, {144}, {true}, 4 * framesForTheChapter}},
        .pauses = {{.seeds = {144},
                    .start = {true},
                    .between = 173,
                    .most = framesForTheChapter / 173,
                    .fewer = 10,
                    .until = isPastTheHotel}},
        .monkeysInEachRoom = {{{145},
                               true,
                               {rmOceanSide, rmDayJungle1, rmDayJungle2, rmDayJungle3, rmHotelPool, rmHotelLobby,
                                rmHotelUpstairs, rmHotelOutside, rmHotelAftermath},
                               2000,
                               framesForTheChapter,
                               MonkeyInEachRoom::aGameForEachRoom}},
    };
}

// The repo man's last job: the telephone in his flat, the truck from his block to the Lodge's shelter, the laundry's
// three floors, and then either the drag off the top floor or the van, the score screen and Voss's office. Both ways
// end where the story goes on to the camp. Dying on every floor is the chapter's own test: a death on the top floor is
// not undone.
Chapter withdrawal() {
    constexpr int framesForTheStory = 12'000;
    constexpr int framesForTheLaundry = 60'000;
    /// The story has left for the camp: by the score screen after the drag, or by the cut out of the office.
    const Goal isOnToTheCamp{"on to the camp", [] {
                                 if (inRoom(rmCamp3Night) || (inRoom(rmScore) && global.level == rmCamp3Night))
                                     return true;
                                 const objEffector* controller = effector();
                                 return inRoom(rmLodgeOffice) && controller && controller->next &&
                                        controller->nextroom == rmCamp3Night;
                             }};
    const std::vector<unsigned> seeds{151, 152, 154};
    std::vector<Leg> story = legs({rmCobraApartment2, rmCobraApartmentExit2, rmLodgeCobra, rmScene}, framesForTheStory);
    story.push_back({rmMethLabFloor1, framesForTheStory, [] { EXPECT_EQ(global.level, rmMethLabFloor1); }});
    story.push_back({isOnToTheCamp, framesForTheLaundry});
    return {
        .name = "Withdrawal",
        .number = 15,
        .withStory = {.seeds = seeds, .milestones = story},
        .without = {.seeds = seeds,
                    .arrival = {{rmMethLabFloor1, framesForTheStory}},
                    .milestones = {{isOnToTheCamp, framesForTheLaundry}}},
        /// The floors and the ways end on the way to the camp, and no further.
        .end = {{isOnToTheCamp, 0}},
        .floors = {rmMethLabFloor1, rmMethLabFloor2, rmMethLabFloor3},
        .floorsUntil = isOnToTheCamp,
        .framesForTheFloors = framesForTheLaundry,
        /// The level's checkpoint lies on the ground floor, so each rewind walks him back up from there.
        .mishaps = {{Mishap::rewinding, {155}, {true}, 3 * framesForTheLaundry}},
        .pauses = {{.seeds = {158},
                    .start = {true},
                    .between = 173,
                    .most = framesForTheLaundry / 173,
                    .fewer = 10,
                    .until = isOnToTheCamp}},
        .monkeysInEachRoom = {{{156},
                               true,
                               {rmCobraApartment2, rmCobraApartmentExit2, rmLodgeCobra, rmMethLabFloor1,
                                rmMethLabFloor2, rmMethLabFloor3},
                               2000,
                               framesForTheLaundry,
                               MonkeyInEachRoom::aGameForEachRoom,
                               isOnToTheCamp.reached}},
    };
}

// The casualties: the camp by night and by evening, the jungle road and the yard of the power plant, the turbine
// hall, the offices, the reactor hall, the two caves, the cave mouth, the score screen and the soldier's store, whose
// blast leads on to the biker bar and the card of the seventeenth scene. Without the story the blast whites out and R
// starts the game again: that is the chapter's own test, which walks the row's way without the story.
Chapter casualties() {
    constexpr int framesForAScreen = 12'000;
    constexpr int framesForTheChapter = 90'000;
    constexpr int framesOfTheWhiteOut = 600;
    const Goal isOnToTheBikerBar{"on to the biker bar", [] {
                                     const objEffector* controller = effector();
                                     return inRoom(rmBikerBar) ||
                                            (inRoom(rmZazedStore) && controller && controller->next &&
                                             controller->fade && controller->nextroom == rmBikerBar);
                                 }};
    std::vector<Leg> mainRoad = legs({rmCamp3Day, rmJungleEveningScene, rmPowerPlant1, rmPowerPlant2,
                                      rmPowerPlantBuilding1, rmPowerPlantBuilding2, rmPowerPlantBuilding3,
                                      rmPowerPlantCave1, rmPowerPlantCave2, rmPowerPlantOutro, rmScore, rmZazedStore},
                                     framesForAScreen);
    mainRoad.push_back({{"the bomb", objNuclearBomb::isRunning}, framesForAScreen});
    std::vector<Leg> story{{rmCamp3Night, framesForAScreen}};
    story.insert(story.end(), mainRoad.begin(), mainRoad.end());
    story.push_back({isOnToTheBikerBar, framesOfTheWhiteOut, [] {
                         EXPECT_EQ(global.title, "FIRST BLOOD");
                         EXPECT_EQ(global.subtitle, "17TH SCENE");
                         EXPECT_EQ(global.level, rmRatLevel1Floor1);
                     }});
    return {
        .name = "Casualties",
        .number = 16,
        .withStory = {.seeds = {161, 162, 163}, .milestones = story},
        .without = {.milestones = mainRoad},
        /// The floors end in the store, and the story no further than the blast's way out of it.
        .end = {{{"the store", [] { return inRoom(rmZazedStore) || inRoom(rmBikerBar); }}, 0}},
        .floors = {rmPowerPlant1, rmPowerPlant2, rmPowerPlantBuilding1, rmPowerPlantBuilding2, rmPowerPlantBuilding3},
        .floorsUntil = rmZazedStore,
        .framesForTheFloors = framesForTheChapter,
        /// The level's checkpoint lies on the jungle road, so each rewind walks him back there.
        .mishaps = {{Mishap::dying, {164}, {false}}, {Mishap::rewinding, {164}, {true}, 4 * framesForTheChapter}},
        .pauses = {{.seeds = {164},
                    .start = {true},
                    .between = 173,
                    .most = framesForTheChapter / 173,
                    .fewer = 10,
                    .until = rmZazedStore}},
        .monkeysInEachRoom = {{{165},
                               true,
                               {rmCamp3Night, rmCamp3Day, rmPowerPlant1, rmPowerPlant2, rmPowerPlantBuilding1,
                                rmPowerPlantBuilding2, rmPowerPlantBuilding3, rmPowerPlantCave1, rmPowerPlantCave2,
                                rmPowerPlantOutro, rmZazedStore},
                               2000,
                               framesForTheChapter,
                               MonkeyInEachRoom::aGameForEachRoom,
                               isOnToTheBikerBar.reached}},
    };
}

constexpr int framesForARatHouse = 40'000;

/// Where a rat's house's score screen leads. Being sent to a room that has no layout yet counts as arriving, as it did
/// while the hideout was another floor's work; the end of the playthrough still finds the layout missing.
Goal arrivalIn(Room after) {
    return {"where the score screen leads",
            [after] { return inRoom(after) || hasLogged("no layout for " + std::string(nameOf(after))); }};
}

void expectTheStoryToGoOn() {
    EXPECT_FALSE(hasLogged("does not go on"));
}

// One of the rat's three houses, from the chapter select on through its score screen and the title card of the next,
// or the last one on to the son's second hideout. The mishaps are played on one seed, with the story or without.
Chapter ratHouse(const char* name, int number, Room first, Room second, Room after, const char* cardAfter,
                 unsigned without, unsigned with, bool mishapsWithStory) {
    /// The first floor's banner says the floor is cleared, the second's that the level is.
    const std::vector<Leg> clearing{
        {{"the floor cleared", [] { return exists(kindOf<objFloorCleared>); }},
         framesForARatHouse,
         [first] { EXPECT_TRUE(inRoom(first)); }},
        {second, framesForARatHouse},
        {{"the level cleared", [] { return exists(kindOf<objLevelCleared>); }}, framesForARatHouse, [second] {
             EXPECT_TRUE(inRoom(second));
             EXPECT_FALSE(exists(kindOf<objFloorCleared>));
         }}};
    std::vector<Leg> end{{rmScore, framesForARatHouse}};
    if (cardAfter) {
        // The score screen leaves its song playing for the card.
        end.push_back({rmScene, framesForARatHouse, [] { EXPECT_EQ(global.currentsong, musRatLevels); }});
        end.push_back({arrivalIn(after), framesForARatHouse, [cardAfter] {
                           EXPECT_EQ(global.title, std::string_view(cardAfter));
                           expectTheStoryToGoOn();
                       }});
    } else {
        end.push_back({arrivalIn(after), framesForARatHouse, expectTheStoryToGoOn});
    }
    const unsigned mishapSeed = mishapsWithStory ? with : without;
    return {
        .name = name,
        .number = number,
        .withStory = {.seeds = {with}, .arrival = {{first, framesForARatHouse}}, .milestones = clearing},
        .without = {.seeds = {without}, .arrival = {{first, framesForARatHouse}}, .milestones = clearing},
        .end = end,
        .floors = {first, second},
        .floorsUntil = rmScore,
        .framesForTheFloors = 2 * framesForARatHouse,
        .mishaps = {{Mishap::dying, {mishapSeed}, {mishapsWithStory}},
                    {Mishap::rewinding, {mishapSeed}, {mishapsWithStory}}},
    };
}

// The first blood, the stay down and the house call as one story: the biker bar, the rat's three houses and their
// cards, to the son's second hideout.
Chapter ratHouses() {
    return {
        .name = "RatHouses",
        .number = 17,
        .withStory = {.seeds = {171, 172, 173},
                      .milestones = legs({rmBikerBar, rmScene, rmRatLevel1Floor1, rmRatLevel1Floor2, rmScore, rmScene,
                                          rmRatLevel2Floor1, rmRatLevel2Floor2, rmScore, rmScene, rmRatLevel3Floor1,
                                          rmRatLevel3Floor2, rmScore},
                                         framesForARatHouse)},
        .end = {{arrivalIn(rmSonHideout2), framesForARatHouse, expectTheStoryToGoOn}},
    };
}

// The first of the rat's houses, which the story reaches from the biker bar.
Chapter firstBlood() {
    Chapter row = ratHouse("FirstBlood", 17, rmRatLevel1Floor1, rmRatLevel1Floor2, rmRatLevel2Floor1, "STAY DOWN", 170,
                           171, true);
    row.pauses = {{.seeds = {174},
                   .start = {.withStory = true, .toTheArrival = false},
                   .between = 173,
                   .most = 2 * framesForARatHouse / 173,
                   .fewer = 10,
                   .until = arrivalIn(rmRatLevel2Floor1)}};
    return row;
}

Chapter stayDown() {
    return ratHouse("StayDown", 18, rmRatLevel2Floor1, rmRatLevel2Floor2, rmRatLevel3Floor1, "HOUSE CALL", 172, 173,
                    false);
}

Chapter houseCall() {
    return ratHouse("HouseCall", 19, rmRatLevel3Floor1, rmRatLevel3Floor2, rmSonHideout2, nullptr, 174, 175, true);
}

// The seizure of the club: from the chapter select through the club's three floors to Lev's drink before the bank.
Chapter seizure() {
    constexpr int frames = 60'000;
    const std::vector<unsigned> seeds{210, 211, 212};
    return {
        .name = "Seizure",
        .number = 21,
        .withStory = {.seeds = seeds,
                      .arrival = {{aPicture, frames}, {rmSonHideout2, 0}},
                      .milestones = {{rmStripClubEntrance, frames, [] { EXPECT_EQ(global.title, "SEIZURE"); }}}},
        .without = {.seeds = seeds, .arrival = {{aPicture, frames}, {rmStripClubEntrance, 0}}},
        .end = {{rmSonHideout3, frames}},
        .floors = {rmStripClubEntrance, rmStripClubBackRoom, rmStripClubChangingRoom},
        .floorsUntil = rmSonHideout3,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, seeds, {false}},
                    {Mishap::rewinding, seeds, {true}},
                    {Mishap::pausing, seeds, {false}}},
    };
}

/// The garage under the yacht club leads to the card of the bank, and the card to its hall.
bool hasLeftForTheBank() {
    return inRoom(rmBankEntrance) || (inRoom(rmScene) && global.level == rmBankEntrance);
}

// Blood money with its story: Lev's drink with his hired men at the hideout, and the drive to the card of the bank.
Chapter bloodMoneyStory() {
    constexpr int frames = 60'000;
    return {
        .name = "BloodMoneyStory",
        .number = 22,
        .withStory = {.seeds = {220},
                      .arrival = {{rmSonHideout3, frames}},
                      .milestones = {{rmSonHideoutDownstairs3, frames,
                                      [] {
                                          EXPECT_EQ(count(kindOf<objRobberVodka>) + count(kindOf<objRobberVodkaBag>), 2)
                                              << "they came down with him";
                                      }}}},
        .end = {{{"the bank", hasLeftForTheBank}, frames, [] { EXPECT_EQ(global.title, "BLOODMONEY"); }}},
    };
}

// Blood money from the bank's hall, where the robbers hand Lev his hood, through the back offices and the strongroom,
// the third crime scene, the street and the flat, to Sarrow's drive home.
Chapter bloodMoney() {
    constexpr int framesForARoom = 30'000;
    constexpr int framesForTheChapter = 60'000;
    const Goal isHome{"home", [] {
                          return inRoom(rmCopApartment3Floor1) ||
                                 (inRoom(rmReturn) && global.level == rmCopApartment3Floor1);
                      }};
    const std::vector<unsigned> seeds{224};
    return {
        .name = "BloodMoney",
        .number = 22,
        .without = {.seeds = {221, 222, 223},
                    .arrival = {{rmBankEntrance, framesForARoom,
                                 [] {
                                     // Lev comes in peaceful, and takes his hood in the middle of the hall.
                                     ASSERT_TRUE(livingPlayer());
                                     EXPECT_EQ(livingPlayer()->style, SonStyle::Peaceful);
                                 }}},
                    .milestones = legs({rmBankEntrance, rmBankBackRoom, rmBankVault, rmScore, rmCrimeScene3Floor1,
                                        rmCrimeScene3Floor2, rmCrimeScene3Floor1, rmReturn},
                                       framesForARoom)},
        .end = {{isHome, framesForARoom, [] { EXPECT_EQ(global.level, rmCopApartment3Floor1); }}},
        .floors = {rmBankEntrance, rmBankBackRoom},
        .floorsUntil = isHome,
        .framesForTheFloors = framesForTheChapter,
        .mishaps = {{Mishap::dying, seeds, {false}}, {Mishap::rewinding, seeds, {false}}},
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 173,
                    .most = framesForTheChapter / 173,
                    .fewer = 10,
                    .until = isHome}},
    };
}

/// The card of the nightmare, after the search of Sarrow's house.
void expectTheNightmaresCard() {
    EXPECT_EQ(global.level, rmNightmareFloor1);
}

// Sarrow's house from the street door, as the return card leaves him there, up to bed and on through the search to the
// card of the nightmare.
Chapter comingHome() {
    constexpr int frames = 8'000;
    return {
        .name = "ComingHome",
        .number = 23,
        .without = {.seeds = {230, 231, 232},
                    .milestones =
                        legs({rmCopApartment3Floor2, rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2}, frames)},
        .end = {{rmScene, frames,
                 [] {
                     expectTheNightmaresCard();
                     EXPECT_EQ(global.title, "CAUGHT");
                     EXPECT_EQ(global.subtitle, "23RD SCENE");
                 }}},
        .pauses = {{.seeds = {233},
                    .start = {false},
                    .between = 97,
                    .most = frames / 97,
                    .fewer = 10,
                    .until = rmScene,
                    .check = expectTheNightmaresCard}},
        .begin = [](Stage& game, bool) { game.enter(rmCopApartment3Floor1); },
    };
}

// Caught with its story from the chapter select: it starts with the search and goes on to the card of the nightmare.
Chapter caught() {
    constexpr int frames = 8'000;
    return {
        .name = "Caught",
        .number = 23,
        .withStory = {.seeds = {233},
                      .arrival = {{{"a story", [] { return global.storyrun; }}, 0}},
                      .milestones = {{rmCopApartment3Floor2Part2, frames}}},
        .end = {{rmScene, frames, expectTheNightmaresCard}},
    };
}

// The detective's nightmare. Without the story it starts on the chief's stage; with the story's settings, from the
// card that opens the dream (the apartment before it is not part of the stretch), it starts in the front hall and goes
// up the lift to Mr. Pell, through the glass onto the set, and by the cart to the chief's stage. Either way it ends
// when the static takes him back to his apartment.
Chapter nightmare() {
    constexpr int caught = 23;
    constexpr int framesForTheCard = 2'000;
    constexpr int framesForTheDream = 40'000;
    /// The static has begun and the dream is on its way back to the apartment, or is there.
    const Goal isWakingUp{"waking up", [] {
                              if (inRoom(rmCopApartment3Floor2Part3))
                                  return true;
                              const objEffector* controller = effector();
                              return controller && controller->fade &&
                                     controller->nextroom == rmCopApartment3Floor2Part3;
                          }};
    const std::vector<unsigned> seeds{230};
    return {
        .name = "Nightmare",
        .number = caught,
        .withStory = {.seeds = {230, 231},
                      .arrival = {{rmNightmareFloor1, framesForTheCard}},
                      .milestones = legs({rmNightmareFloor2, rmNightmareFloor2MovieSet, rmNightmarePoliceOffice},
                                         framesForTheDream)},
        .without = {.seeds = {230, 231}, .arrival = {{rmNightmarePoliceOffice, framesForTheCard}}},
        .end = {{isWakingUp, framesForTheDream}},
        .floors = {rmNightmareFloor4, rmNightmareFloor5},
        .floorsUntil = isWakingUp,
        .framesForTheFloors = framesForTheDream,
        .mishaps = {{Mishap::dying, seeds, {false}}, {Mishap::rewinding, seeds, {false}}},
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 173,
                    .most = framesForTheDream / 173,
                    .fewer = 10,
                    .until = isWakingUp}},
        .monkeysInEachRoom = {{{239},
                               true,
                               {rmNightmareFloor1, rmNightmareFloor2, rmNightmareFloor2MovieSet,
                                rmNightmarePoliceOffice, rmNightmareFloor4, rmNightmareFloor5, rmNightmareFloor6},
                               3000,
                               framesForTheDream,
                               MonkeyInEachRoom::oneGameStartedForEachRoom,
                               [isWakingUp] { return isWakingUp.isReached(); }}},
        .begin =
            [](Stage& game, bool withStory) {
                if (withStory) {
                    scrStartLevel(caught, true);
                    game.enter(rmScene);
                } else {
                    game.chapter(caught, false);
                }
            },
    };
}

// Lev's takeover of Bastidas's house: up through the floors to the meeting at the top, and the score screen, which is
// to lead on to the trip.
Chapter takeOver() {
    constexpr int frames = 40'000;
    const std::vector<Room> house{rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4};
    const Goal isMeetingOver{"the meeting", [] { return !exists<objColombianNPC>() && !exists<objColombianBoss>(); }};
    std::vector<Leg> upTheHouse = legs({rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4}, frames);
    // The meeting ends with nobody of Bastidas's left standing.
    upTheHouse.push_back({isMeetingOver, frames, [] { EXPECT_FALSE(exists<objColombianHenchman>()); }});
    return {
        .name = "TakeOver",
        .number = 24,
        .withStory = {.seeds = {240, 2401, 24024}, .arrival = {{rmSonMansionFloor1, frames}}, .milestones = upTheHouse},
        .without = {.seeds = {241}, .arrival = {{rmSonMansionFloor1, frames}}},
        .end = {{rmScore, frames, [] { EXPECT_EQ(global.level, rmLSDIntro); }}},
        .floors = {rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3},
        .floorsUntil = rmScore,
        .framesForTheFloors = frames,
        .mishaps = {{Mishap::dying, {241}, {false}}, {Mishap::rewinding, {241}, {true}}},
        .pauses = {{.seeds = {241},
                    .start = {.withStory = true, .toTheArrival = false},
                    .between = 173,
                    .most = frames / 173,
                    .fewer = 10,
                    .until = rmScore}},
        .monkeysInEachRoom = {{{241},
                               true,
                               house,
                               5000, // Four rooms: 20,000 frames in the chapter.
                               frames,
                               MonkeyInEachRoom::oneGameStartedForEachRoom,
                               [] { return inRoom(rmScore); }}},
    };
}

// The son's trip without its story, from the couch through every floor and boss in their order to the roof, the
// credits and the title. On 2502 the den sends him on from the foot of its west door, as the story's own run does.
Chapter trip() {
    constexpr int framesForARoom = 40'000;
    std::vector<Leg> rooms;
    for (const Room room : tripRooms)
        rooms.push_back({room, framesForARoom});
    return {
        .name = "Trip",
        .number = 25,
        .without = {.seeds = {5, 2502}, .milestones = rooms},
        .end = {{{"the credits", areTheCreditsRolling}, framesForARoom},
                // The roof keeps the game's own view, so the credits last as long as they are reckoned here.
                {.goal = rmTitle, .frames = framesOfCredits(), .byItself = true}},
    };
}

// The son's trip from the stairs up out of his flat: the club's first floor, the bear's cold store, and the stash room
// where the gate takes him on to the zebras.
Chapter tripToTheGate() {
    const Goal isTaken{"the gate", isTakenByTheGate};
    return {
        .name = "TripToTheGate",
        .number = 25,
        .pauses = {{.seeds = {261, 262, 263},
                    .start = {false},
                    .between = 211,
                    .most = 12,
                    .fewer = 2,
                    .until = isTaken,
                    .framesToPlayOn = 20'000,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .begin = [](Stage& game, bool) { arriveOnTheFirstFloor(game); },
    };
}

// The bear's den, from the son's arrival in its upper passage to the way on to the gate.
Chapter bearDen() {
    constexpr int framesForTheDen = 3000;
    const Goal isOnHisWay{"the way to the gate", isOnHisWayToTheGate};
    return {
        .name = "BearDen",
        .number = 25,
        .without = {.seeds = {251, 252, 253}, .withoutDying = true},
        .end = {{isOnHisWay, framesForTheDen}},
        .pauses = {{.seeds = {251, 252, 253},
                    .start = {false},
                    .between = 97,
                    .most = 40,
                    .fewer = 2,
                    .until = isOnHisWay,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .monkeysInEachRoom = {{.seeds = {254},
                               .withStory = false,
                               .rooms = {rmBearBoss},
                               .framesOfMonkey = 3000,
                               .framesToReach = 0,
                               .games = MonkeyInEachRoom::oneGame,
                               .bringing = MonkeyInEachRoom::begunAgain}},
        .begin = [](Stage& game, bool) { arriveInTheDen(game); },
    };
}

/// One of the trip's later floors, played from where he comes in (empty-handed) to where its way on takes him: the
/// ballroom the zebra left, the casino floor before the tiger's den, and the counting floor after it.
Chapter tripFloor(const char* name, const Arrival& arrival, Room next, Point shift) {
    constexpr int framesForAFloor = 30'000;
    const Goal isLeaving{"the way on", isLeavingFor(next, shift)};
    return {
        .name = name,
        .number = 25,
        .without = {.seeds = {261, 262}},
        .end = {{isLeaving, framesForAFloor}},
        .pauses = {{.seeds = {261, 262},
                    .start = {false},
                    .between = 97,
                    .most = 20,
                    .fewer = 2,
                    .until = isLeaving,
                    .framesToPlayOn = framesForAFloor,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .begin = [arrival](Stage& game, bool) { arrive(game, arrival, sprSonWalkUnarmedLSD); },
    };
}

// The end of the trip: up the roof, through the gates, up the rainbow, the credits, and back to the title.
Chapter tripRoof() {
    return {
        .name = "TripRoof",
        .number = 25,
        .pauses = {{.seeds = {261, 262, 263},
                    .start = {false},
                    .between = 401,
                    .most = 30,
                    .fewer = 10,
                    .until = rmTitle,
                    .mishapsFirst = {Mishap::rewinding}}},
        .monkeysInEachRoom = {{.seeds = {264},
                               .withStory = false,
                               .rooms = {rmLSDRoof},
                               .framesOfMonkey = 3000,
                               .framesToReach = 0,
                               .games = MonkeyInEachRoom::oneGame,
                               .bringing = MonkeyInEachRoom::begunAgain}},
        .begin = [](Stage& game, bool) { arriveOnTheRoof(game); },
    };
}

// The night of Lev's trip, in his flat: the call and the pills on his couch, the basin, and Osip, who leaves him the
// shotgun and the flat in pieces, and out by the front door.
Chapter tripIntro() {
    constexpr int framesForTheFlat = 4'000;
    const Goal holdsTheShotgun{"the shotgun", playthrough::holdsTheShotgun};
    const Goal isOutOfTheFlat{"out of the flat", [] { return !inRoom(rmLSDIntro); }};
    return {
        .name = "TripIntro",
        .number = 25,
        .withStory = {.seeds = {250, 251, 252},
                      .arrival = {{rmLSDIntro, framesForTheFlat, {}, true}},
                      .milestones = {{holdsTheShotgun, framesForTheFlat, expectTheFlatInPieces}}},
        .without = {.seeds = {253},
                    .arrival = {{{"the start", [] { return true; }}, 0, [] { EXPECT_FALSE(global.storyrun); }},
                                {rmLSDIntro, framesForTheFlat, [] { EXPECT_TRUE(exists(kindOf<objSonTakeLSD>)); },
                                 true}},
                    .milestones = {{holdsTheShotgun, framesForTheFlat}}},
        .end = {{isOutOfTheFlat, framesForTheFlat}},
        .pauses = {{.seeds = {253},
                    .start = {.withStory = true, .toTheArrival = false},
                    .between = 97,
                    .most = framesForTheFlat / 97,
                    .fewer = 10,
                    .until = holdsTheShotgun}},
    };
}

/// Random input in a hall of the son's trip, the hall begun again whenever the keys have found their way out of it.
MonkeyInEachRoom aMonkeyIn(Room hall) {
    return {.seeds = {264},
            .withStory = false,
            .rooms = {hall},
            .framesOfMonkey = 3000,
            .framesToReach = 0, // The row begins in it.
            .games = MonkeyInEachRoom::oneGame,
            .bringing = MonkeyInEachRoom::begunAgain};
}

// The hall of panes on the son's trip, from his landing to the white flash that carries him on.
Chapter zebraHall() {
    constexpr int framesForTheHall = 3000;
    const Goal isCarriedOn{"carried on", isCarriedOnFromTheHall};
    const std::vector<unsigned> seeds{261, 262, 263};
    return {
        .name = "ZebraHall",
        .number = 25,
        .without = {.seeds = seeds, .withoutDying = true},
        .end = {{isCarriedOn, framesForTheHall, [] { EXPECT_FALSE(first<objZebraLauncher>()->on); }}},
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 97,
                    .most = 40,
                    .fewer = 2,
                    .until = isCarriedOn,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .monkeysInEachRoom = {aMonkeyIn(rmZebraBoss)},
        .begin = [](Stage& game, bool) { arriveInTheHall(game); },
    };
}

// The tiger's den on the son's trip, from his arrival to the way on into the dark.
Chapter tigersDen() {
    constexpr int framesForTheDen = 3000;
    const Goal isOnHisWayOut{"into the dark", isOnHisWayOutOfTheTigersDen};
    const std::vector<unsigned> seeds{261, 262, 263};
    return {
        .name = "TigersDen",
        .number = 25,
        .without = {.seeds = seeds, .withoutDying = true},
        .end = {{isOnHisWayOut, framesForTheDen, [] { EXPECT_FALSE(exists(kindOf<objTigerAttack>)); }}},
        // Some of the pauses come while the head and the tiger are out.
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 37,
                    .most = 40,
                    .fewer = 4,
                    .until = isOnHisWayOut,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .monkeysInEachRoom = {aMonkeyIn(rmTigersDen)},
        .begin = [](Stage& game, bool) { arriveInTheTigersDen(game); },
    };
}

// The swan's ballroom at the top of the son's trip, from his arrival on the stairs to the way up to the roof.
Chapter swansHall() {
    constexpr int framesForTheSwan = 6000;
    const Goal isOnHisWayUp{"the way to the roof", isOnHisWayToTheRoof};
    const std::vector<unsigned> seeds{261, 262, 263};
    return {
        .name = "SwansHall",
        .number = 25,
        .without = {.seeds = seeds},
        .end = {{isOnHisWayUp, framesForTheSwan,
                 [] {
                     EXPECT_FALSE(exists<objSwanBossBody>());
                     const SwanHead* saw = first<objSwanChainsawHead>();
                     const SwanHead* gun = first<objSwanGunHead>();
                     EXPECT_TRUE(saw && gun && saw->dead && gun->dead) << "the heads are never taken away";
                 }}},
        .pauses = {{.seeds = seeds,
                    .start = {false},
                    .between = 131,
                    .most = 60,
                    .fewer = 2,
                    .until = isOnHisWayUp,
                    .framesStill = aMoment,
                    .mishapsFirst = aDeathAndARewind}},
        .monkeysInEachRoom = {aMonkeyIn(rmSwanBoss)},
        .begin = [](Stage& game, bool) { arriveInTheSwansHall(game); },
    };
}

// The abyss: Lev's car on the Lodge's drive, the front hall, the bar floor, the library floor and the lodge room, and
// back down to the car, the score screen and the title.
Chapter theAbyss() {
    constexpr int framesForARoom = 40'000;
    constexpr int framesForTheChapter = 120'000;
    const std::vector<Room> floors{rmLodge1, rmLodge2, rmLodge3, rmLodge4};
    /// The rooms in the order that the automatic player walks them, from the car and back to it.
    const std::vector<Leg> mainRoad =
        legs({rmLodge1, rmLodge2, rmLodge3, rmLodge4, rmLodge3, rmLodge2, rmLodge1, rmScore, rmTitle}, framesForARoom);
    const auto pauses = [](unsigned seed, bool withStory) {
        return Pauses{.seeds = {seed},
                      .start = {withStory},
                      .between = 173,
                      .most = framesForTheChapter / 173,
                      .fewer = 10,
                      .until = rmTitle};
    };
    return {
        .name = "TheAbyss",
        .number = 26,
        .withStory = {.seeds = {261}, .milestones = mainRoad},
        .without = {.seeds = {262}, .milestones = mainRoad},
        .end = {{rmTitle, 0, [] { EXPECT_EQ(global.level, rmTitle); }}},
        .floors = floors,
        .floorsUntil = rmTitle,
        .framesForTheFloors = framesForTheChapter,
        .mishaps = {{Mishap::dying, {263}, {false}},
                    {Mishap::dying, {267}, {true}},
                    {Mishap::rewinding, {263}, {false}},
                    {Mishap::rewinding, {267}, {true}}},
        .pauses = {pauses(263, false), pauses(267, true)},
        .monkeysInEachRoom = {{.seeds = {264},
                               .withStory = false,
                               .rooms = floors,
                               .framesOfMonkey = 5000, // Four rooms: 20,000 frames in the chapter.
                               .framesToReach = 0,     // He is put in each.
                               .games = MonkeyInEachRoom::oneGameStartedForEachRoom,
                               .bringing = MonkeyInEachRoom::entered}},
    };
}

} // namespace

const std::vector<Chapter>& chapters() {
    static const std::vector<Chapter> table{
        firstTrial(),

        movingUp(),

        noMercy(),

        execution(),

        nightBeforeTheAmbush(),
        ambush(),

        intoThePit(),

        deadAhead(),

        deathWish(),
        deathWishStory(),
        deathWishTower(),

        subway(),

        stronghold(),

        withdrawal(),

        casualties(),

        ratHouses(),
        firstBlood(),

        stayDown(),

        houseCall(),

        seizure(),

        bloodMoneyStory(),
        bloodMoney(),

        comingHome(),
        caught(),
        nightmare(),

        takeOver(),

        tripIntro(),
        trip(),
        tripToTheGate(),
        bearDen(),
        tripFloor("TripBallroom", fromTheZebraHall, rmLSDFloor3, {-576, 384}),
        tripFloor("TripCasinoFloor", fromTheBallroom, rmTigersDen, {1280, -64}),
        tripFloor("TripTopFloor", fromTheDen, rmSwanBoss, {256, 736}),
        tripFloor("TripTopFloorFromTheDoorsFoot", fromTheDensDoorFoot, rmSwanBoss, {256, 736}),
        tripRoof(),
        zebraHall(),
        tigersDen(),
        swansHall(),

        theAbyss(),
    };
    return table;
}

const Chapter& chapterNamed(std::string_view name) {
    const auto row = std::ranges::find_if(chapters(), [&](const Chapter& chapter) { return chapter.name == name; });
    if (row == chapters().end())
        throw std::invalid_argument("no chapter named " + std::string(name));
    return *row;
}

} // namespace palmora::playthrough
