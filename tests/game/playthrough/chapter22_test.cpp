#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// Blood money, played by the automatic player from the chapter select: the bank's hall, where the robbers hand Lev his
// hood, the back offices and the strongroom, and then the third crime scene, the street and the flat, to Sarrow's
// drive home.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int bloodMoney = 22;
constexpr int framesForARoom = 30'000;
constexpr int framesForTheChapter = 60'000;

/// The rooms in the order that the automatic player walks them.
constexpr Room mainRoad[] = {rmBankEntrance,      rmBankBackRoom,      rmBankVault,         rmScore,
                             rmCrimeScene3Floor1, rmCrimeScene3Floor2, rmCrimeScene3Floor1, rmReturn};

bool isHome() {
    return inRoom(rmCopApartment3Floor1) || (inRoom(rmReturn) && global.level == rmCopApartment3Floor1);
}

struct BloodMoney : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void startInTheBank() {
        game.chapter(bloodMoney, false);
        ASSERT_TRUE(player.playUntil(rmBankEntrance, framesForARoom)) << whereabouts();
    }
};

/// Lev comes in peaceful, takes his hood in the middle of the hall, and the rest is fighting and the vault; then
/// Sarrow's night at the flat.
TEST_P(BloodMoney, GoesFromTheBankToSarrowsDriveHome) {
    startInTheBank();
    ASSERT_TRUE(livingPlayer());
    EXPECT_EQ(livingPlayer()->style, SonStyle::Peaceful);
    for (const Room room : mainRoad)
        ASSERT_TRUE(player.playUntil(room, framesForARoom)) << nameOf(room) << ": " << whereabouts();
    EXPECT_TRUE(player.playUntil(isHome, framesForARoom)) << whereabouts();
    EXPECT_EQ(global.level, rmCopApartment3Floor1);
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(BloodMoneySeeds, BloodMoney, testing::Values(221U, 222U, 223U));

struct BloodMoneyMishaps : BloodMoney {
    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> floors = playthrough::onEveryFloor(player, isHome, framesForTheChapter, mishap);
        EXPECT_TRUE(isHome()) << whereabouts();
        EXPECT_EQ(floors, (std::vector<Room>{rmBankEntrance, rmBankBackRoom}));
    }
};

TEST_P(BloodMoneyMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    startInTheBank();
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(BloodMoneyMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    startInTheBank();
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(BloodMoneyMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    startInTheBank();
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isHome, framesBetweenPauses,
                                                        framesForTheChapter / framesBetweenPauses);
    EXPECT_TRUE(isHome()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

INSTANTIATE_TEST_SUITE_P(BloodMoneySeed, BloodMoneyMishaps, testing::Values(224U));

/// The story's way in lands in the hall with the style that the chapter select gives it.
TEST(BloodMoneyWithItsStory, StartsTheBankAsTheStoryDoes) {
    Stage game({.seed = 225});
    Autoplayer player(game);
    game.chapter(bloodMoney, true);
    game.enter(rmBankEntrance);
    ASSERT_TRUE(player.playUntil(rmBankBackRoom, framesForARoom)) << whereabouts();
    EXPECT_EQ(global.style, SonStyle::Hood);
    EXPECT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.level, rmCrimeScene3Floor1);
}

/// Random input in each room of the chapter, carried on by the automatic player between turns.
TEST(BloodMoneyMonkey, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    Stage game({.seed = 226});
    Autoplayer player(game);
    for (const Room room :
         {rmBankEntrance, rmBankSideRoom, rmBankBackRoom, rmBankVault, rmCrimeScene3Floor1, rmCrimeScene3Floor2}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(bloodMoney, false);
        game.enter(room);
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room))
                game.enter(room);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
