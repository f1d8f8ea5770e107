#include "combat/weapon.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

#include <set>

// The abyss, played by the automatic player from the chapter select: Lev's car on the Lodge's drive, the front hall,
// the bar floor, the library floor and the lodge room, and back down to the car, the score screen and the title.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int theAbyss = 26;
constexpr int framesForARoom = 40'000;
constexpr int framesForTheChapter = 120'000;

/// The rooms in the order that the automatic player walks them, from the car and back to it.
constexpr Room mainRoad[] = {rmLodge1, rmLodge2, rmLodge3, rmLodge4, rmLodge3, rmLodge2, rmLodge1, rmScore, rmTitle};

bool isOver() {
    return inRoom(rmTitle);
}

struct TheAbyss : testing::TestWithParam<bool> {
    Stage game{{.seed = GetParam() ? 261U : 262U}};
    Autoplayer player{game};
};

/// The floors clear one by one, the lodge room clears the level, and the car takes Lev to the score screen, which
/// leads to the title.
TEST_P(TheAbyss, GoesFromTheDriveToTheTitle) {
    game.chapter(theAbyss, GetParam());
    for (const Room room : mainRoad)
        ASSERT_TRUE(player.playUntil(room, framesForARoom)) << nameOf(room) << ": " << whereabouts();
    EXPECT_EQ(global.level, rmTitle);
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, TheAbyss, testing::Bool());

/// Each floor of the Lodge is a fight of its own: seven to eighteen men of several kinds, and a gun lying for Lev to
/// find. The radio man keeps to his desk in the porter's lodge whatever happens in the hall.
TEST(TheAbyssFloors, EachHoldsAMixedGarrisonAndAGunToFind) {
    constexpr int fewestMen = 7;
    constexpr int mostMen = 18;
    constexpr int fewestKindsOfMan = 4;
    Stage game({.seed = 265});
    game.chapter(theAbyss, false);
    for (const Room room : {rmLodge1, rmLodge2, rmLodge3, rmLodge4}) {
        SCOPED_TRACE(nameOf(room));
        game.enter(room);
        std::set<int> kindsOfMan;
        for (objEnemy& man : all<objEnemy>())
            kindsOfMan.insert(man.kind().index);
        EXPECT_GE(count<objEnemy>(), fewestMen);
        EXPECT_LE(count<objEnemy>(), mostMen);
        EXPECT_GE(kindsOfMan.size(), fewestKindsOfMan);
        int guns = 0;
        for (objWeapon& item : all<objWeapon>())
            guns += scrIsGun(item.kind()) ? 1 : 0;
        EXPECT_GE(guns, 1);
        EXPECT_EQ(count(kindOf<objLodgeNerd>), room == rmLodge1 ? 1 : 0);
    }
}

struct TheAbyssMishaps : testing::TestWithParam<bool> {
    Stage game{{.seed = GetParam() ? 267U : 263U}};
    Autoplayer player{game};

    void onEveryFloor(const std::function<void()>& mishap) {
        game.chapter(theAbyss, GetParam());
        const std::vector<Room> floors = playthrough::onEveryFloor(player, isOver, framesForTheChapter, mishap);
        EXPECT_TRUE(isOver()) << whereabouts();
        EXPECT_EQ(floors, (std::vector<Room>{rmLodge1, rmLodge2, rmLodge3, rmLodge4}));
    }
};

TEST_P(TheAbyssMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(TheAbyssMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(TheAbyssMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(theAbyss, GetParam());
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOver, framesBetweenPauses,
                                                        framesForTheChapter / framesBetweenPauses);
    EXPECT_TRUE(isOver()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, TheAbyssMishaps, testing::Bool());

/// Random input in each room of the chapter, carried on by the automatic player between turns.
TEST(TheAbyssMonkey, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 5000; // Four rooms: 20,000 frames in the chapter.
    constexpr int turn = 500;
    Stage game({.seed = 264});
    for (const Room room : {rmLodge1, rmLodge2, rmLodge3, rmLodge4}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(theAbyss, false);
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
