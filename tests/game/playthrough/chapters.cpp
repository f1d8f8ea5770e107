#include "assets/figures.hpp"
#include "enemies/corpse.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip.hpp"
#include "game/story/swan_hall.hpp"
#include "game/story/tigers_den.hpp"
#include "game/story/zebra_hall.hpp"
#include "player/death.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter12/break_in.hpp"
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
                    .afterDyingAndRewinding = true}},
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
                    .afterDyingAndRewinding = true}},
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
                    .afterDyingAndRewinding = true}},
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
        // 13: chapter13_test.cpp

        // 14: chapter14_test.cpp

        // 15: chapter15_test.cpp

        // 16: chapter16_test.cpp

        // 17 to 19: chapter17_test.cpp

        // 21: chapter21_test.cpp

        // 22: chapter22_test.cpp

        // 23: chapter23_test.cpp, chapter23_apartment_test.cpp

        // 24: chapter24_test.cpp

        // 25: chapter25_*_test.cpp
        tripIntro(),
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
