#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter16/bomb.hpp"

// The casualties, played by the automatic player from the chapter select: the camp by night and by evening, the jungle
// road and the yard of the power plant, the turbine hall, the offices, the reactor hall, the two caves, the cave
// mouth, the score screen and the soldier's store. With the story the blast at the store leads on to the biker bar
// and the card of the seventeenth scene; without it, R starts the game again.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int casualties = 16;
constexpr int framesForAScreen = 12'000;
constexpr int framesForTheChapter = 90'000;
constexpr int framesOfTheWhiteOut = 600;

/// The rooms of the chapter from the evening camp on, in the order that the story walks them.
constexpr Room mainRoad[] = {rmCamp3Day,
                             rmJungleEveningScene,
                             rmPowerPlant1,
                             rmPowerPlant2,
                             rmPowerPlantBuilding1,
                             rmPowerPlantBuilding2,
                             rmPowerPlantBuilding3,
                             rmPowerPlantCave1,
                             rmPowerPlantCave2,
                             rmPowerPlantOutro,
                             rmScore,
                             rmZazedStore};

/// The floors with enemies on them.
constexpr Room floors[] = {rmPowerPlant1, rmPowerPlant2, rmPowerPlantBuilding1, rmPowerPlantBuilding2,
                           rmPowerPlantBuilding3};

/// The store's blast is leading on to the seventeenth scene.
bool isOnToTheBikerBar() {
    const objEffector* controller = effector();
    return inRoom(rmBikerBar) || (inRoom(rmZazedStore) && controller && controller->next && controller->fade &&
                                  controller->nextroom == rmBikerBar);
}

struct Casualties : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void walkTheMainRoad() {
        for (const Room room : mainRoad)
            ASSERT_TRUE(player.playUntil(room, framesForAScreen)) << nameOf(room) << ": " << whereabouts();
        ASSERT_TRUE(player.playUntil(objNuclearBomb::isRunning, framesForAScreen)) << whereabouts();
    }
};

TEST_P(Casualties, IsPlayedThroughWithItsStoryToTheCardOfTheNextScene) {
    game.chapter(casualties, true);
    ASSERT_TRUE(player.playUntil(rmCamp3Night, framesForAScreen)) << whereabouts();
    walkTheMainRoad();
    ASSERT_TRUE(player.playUntil(isOnToTheBikerBar, framesOfTheWhiteOut)) << whereabouts();
    EXPECT_EQ(global.title, "FIRST BLOOD");
    EXPECT_EQ(global.subtitle, "17TH SCENE");
    EXPECT_EQ(global.level, rmRatLevel1Floor1);
    playthrough::expectNothingMissing(game);
}

TEST_P(Casualties, IsPlayedThroughWithoutItsStoryToAWhiteOutThatRStartsAgain) {
    game.chapter(casualties, false);
    walkTheMainRoad();
    game.step(framesOfTheWhiteOut);
    EXPECT_FALSE(isOnToTheBikerBar()) << whereabouts();
    game.tap(Key::R);
    ASSERT_TRUE(game.stepUntil([] { return !inRoom(rmZazedStore); }, 60)) << whereabouts();
    EXPECT_FALSE(isOnToTheBikerBar());
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Casualties, testing::Values(161U, 162U, 163U));

bool hasReachedTheStore() {
    return inRoom(rmZazedStore);
}

/// Plays on to the store, and does the mishap once on each floor with enemies.
void onEveryFloor(Autoplayer& player, const std::function<void()>& mishap, int frames = framesForTheChapter) {
    const std::vector<Room> reached = playthrough::onEveryFloor(player, hasReachedTheStore, frames, mishap);
    EXPECT_EQ(reached, std::vector<Room>(std::begin(floors), std::end(floors))) << whereabouts();
    EXPECT_TRUE(hasReachedTheStore()) << whereabouts();
}

struct CasualtiesMishaps : testing::Test {
    Stage game{{.seed = 164}};
    Autoplayer player{game};
};

TEST_F(CasualtiesMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    game.chapter(casualties, false);
    onEveryFloor(player, [&] { playthrough::dieAndRestart(player); });
}

/// The level's checkpoint lies on the jungle road, so each rewind walks him back there.
TEST_F(CasualtiesMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    game.chapter(casualties, true);
    onEveryFloor(
        player, [&] { playthrough::rewindFromThePause(game); }, 4 * framesForTheChapter);
}

TEST_F(CasualtiesMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(casualties, true);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, hasReachedTheStore, framesBetweenPauses,
                                                        framesForTheChapter / framesBetweenPauses);
    EXPECT_TRUE(hasReachedTheStore()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// After a rewind the automatic player's sergeant may stand with his knife drawn over an empty gun and a clip to spare;
/// he puts the knife away so that the gun is reloaded, rather than walking the rest of the chapter with the clip
/// unused.
TEST(CasualtiesRounds, AKnifeOverAnEmptyGunIsPutAwayToReload) {
    constexpr int framesToReload = 300;
    constexpr int clip = 20;
    Stage game{{.seed = 166}};
    Autoplayer player{game};
    game.arena();
    global.xbox = false; // On the mouse, whose right button the automatic player uses.
    auto& sergeant = dynamic_cast<objPlayer&>(spawn(kindOf<objZazed>, {320, 240}));
    sergeant.sprite_index = sprZazedWalkKnifeMachinegun;
    sergeant.ammo = 0;
    global.magammo = clip;
    ASSERT_TRUE(player.playUntil([&] { return sergeant.ammo == clip; }, framesToReload))
        << nameOf(sergeant.sprite_index) << " with " << sergeant.ammo << " rounds and " << global.magammo
        << " to spare";
    EXPECT_EQ(global.magammo, 0);
}

/// Random input in each room of the chapter, carried back by the automatic player between turns.
TEST(CasualtiesMonkey, SurvivesInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room :
         {rmCamp3Night, rmCamp3Day, rmPowerPlant1, rmPowerPlant2, rmPowerPlantBuilding1, rmPowerPlantBuilding2,
          rmPowerPlantBuilding3, rmPowerPlantCave1, rmPowerPlantCave2, rmPowerPlantOutro, rmZazedStore}) {
        Stage game{{.seed = 165}};
        Autoplayer player{game};
        SCOPED_TRACE(nameOf(room));
        game.chapter(casualties, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room) && !isOnToTheBikerBar())
                player.playUntil(room, 4 * turn);
        }
        EXPECT_FALSE(game.logged("no such kind"));
    }
}

} // namespace
} // namespace palmora
