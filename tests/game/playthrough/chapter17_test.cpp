#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The rat's three houses, played by the automatic player from the chapter select: each level on through its score
// screen and the title card of the next, and the last one on to the son's second hideout.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForALevel = 40'000;

struct Level {
    int chapter;
    Room first;
    Room second;
    Room after; ///< Where its score screen leads.
    std::string_view cardAfter;
};

constexpr Level levels[] = {
    {17, rmRatLevel1Floor1, rmRatLevel1Floor2, rmRatLevel2Floor1, "STAY DOWN"},
    {18, rmRatLevel2Floor1, rmRatLevel2Floor2, rmRatLevel3Floor1, "HOUSE CALL"},
    {19, rmRatLevel3Floor1, rmRatLevel3Floor2, rmSonHideout2, ""},
};

/// The hideout is another floor's work; until it is laid out, being sent to it is as good as arriving.
bool hasArrivedAfter(const Stage& game, const Level& level) {
    return inRoom(level.after) || game.logged("no layout for " + std::string(nameOf(level.after)));
}

void expectNothingElseMissing(const Stage& game) {
    for (const char* complaint : {"no such kind", "asked for no room", "does not go on"})
        EXPECT_FALSE(game.logged(complaint)) << complaint;
}

/// One of the levels, from the chapter select with or without its story.
struct Playing {
    const Level& level;
    bool withStory;
    Stage game;
    Autoplayer player{game};

    Playing(int index, bool story) : level(levels[index]), withStory(story), game({.seed = 170U + 2 * index + story}) {}

    void start() {
        game.chapter(level.chapter, withStory);
        ASSERT_TRUE(player.playUntil(level.first, framesForALevel)) << whereabouts();
    }

    void finish() {
        ASSERT_TRUE(player.playUntil(rmScore, framesForALevel)) << whereabouts();
        if (!level.cardAfter.empty()) {
            ASSERT_TRUE(player.playUntil(rmScene, framesForALevel)) << whereabouts();
            EXPECT_EQ(global.currentsong, musRatLevels); // The score screen leaves it playing for the card.
        }
        EXPECT_TRUE(player.playUntil([&] { return hasArrivedAfter(game, level); }, framesForALevel)) << whereabouts();
        if (!level.cardAfter.empty()) {
            EXPECT_EQ(global.title, level.cardAfter);
        }
        expectNothingElseMissing(game);
    }

    void onEveryFloor(const std::function<void()>& mishap) {
        const auto floors = playthrough::onEveryFloor(
            player, [] { return inRoom(rmScore); }, 2 * framesForALevel, mishap);
        EXPECT_EQ(floors, (std::vector<Room>{level.first, level.second}));
        finish();
    }
};

struct EachLevel : testing::TestWithParam<std::tuple<int, bool>> {
    Playing play{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

/// The first floor's banner says the floor is cleared, the second's that the level is.
TEST_P(EachLevel, IsFinishedFromTheChapterSelect) {
    play.start();
    ASSERT_TRUE(play.player.playUntil([] { return exists(kindOf<objFloorCleared>); }, framesForALevel))
        << whereabouts();
    EXPECT_TRUE(inRoom(play.level.first));
    ASSERT_TRUE(play.player.playUntil(play.level.second, framesForALevel)) << whereabouts();
    ASSERT_TRUE(play.player.playUntil([] { return exists(kindOf<objLevelCleared>); }, framesForALevel))
        << whereabouts();
    EXPECT_TRUE(inRoom(play.level.second));
    EXPECT_FALSE(exists(kindOf<objFloorCleared>));
    play.finish();
}

INSTANTIATE_TEST_SUITE_P(RatLevels, EachLevel, testing::Combine(testing::Range(0, 3), testing::Bool()));

/// The mishaps once a level, with the story on the first and the last.
struct EachLevelWithMishaps : testing::TestWithParam<int> {
    Playing play{GetParam(), GetParam() != 1};
};

TEST_P(EachLevelWithMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    play.start();
    play.onEveryFloor([&] { playthrough::dieAndRestart(play.player); });
}

TEST_P(EachLevelWithMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    play.start();
    play.onEveryFloor([&] { playthrough::rewindFromThePause(play.game); });
}

INSTANTIATE_TEST_SUITE_P(RatLevels, EachLevelWithMishaps, testing::Range(0, 3));

struct FirstBloodSeed : testing::TestWithParam<unsigned> {};

/// The whole stretch as one story: the bar, the three houses and their cards, to the hideout.
TEST_P(FirstBloodSeed, PlaysFromTheBarToTheSecondHideout) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(17, true);
    for (const Room room :
         {rmBikerBar, rmScene, rmRatLevel1Floor1, rmRatLevel1Floor2, rmScore, rmScene, rmRatLevel2Floor1,
          rmRatLevel2Floor2, rmScore, rmScene, rmRatLevel3Floor1, rmRatLevel3Floor2, rmScore})
        ASSERT_TRUE(player.playUntil(room, framesForALevel)) << nameOf(room) << ", " << whereabouts();
    EXPECT_TRUE(player.playUntil([&] { return hasArrivedAfter(game, levels[2]); }, framesForALevel));
    expectNothingElseMissing(game);
}

INSTANTIATE_TEST_SUITE_P(RatLevels, FirstBloodSeed, testing::Values(171U, 172U, 173U));

TEST(RatLevels, SurviveAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    Stage game({.seed = 174});
    Autoplayer player(game);
    game.chapter(17, true);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [&] { return hasArrivedAfter(game, levels[0]); }, framesBetweenPauses,
        2 * framesForALevel / framesBetweenPauses);
    EXPECT_TRUE(hasArrivedAfter(game, levels[0])) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in each room of the stretch, carried back by the automatic player between turns so that every room
/// sees some of it.
TEST(RatLevels, SurviveAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    Stage game({.seed = 175});
    Autoplayer player(game);
    game.chapter(17, true);
    ASSERT_TRUE(player.playUntil(rmBikerBar, framesForALevel));
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmBikerBar))
            break; // The cab, or the keys have found their way out.
    }
    for (const Level& level : levels) {
        for (const Room room : {level.first, level.second}) {
            SCOPED_TRACE(nameOf(room));
            game.chapter(level.chapter, false);
            ASSERT_TRUE(player.playUntil(room, framesForALevel));
            for (int played = 0; played < framesOfMonkey; played += turn) {
                playtest::monkey(game, turn, played / turn);
                if (!inRoom(room))
                    player.playUntil(room, 4 * turn);
            }
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
