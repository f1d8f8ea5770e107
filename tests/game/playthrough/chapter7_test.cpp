#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The automatic player plays Osip's last collection, from the chapter select to the card of the next scene.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheChapter = 60'000;
constexpr Room garageFloors[] = {rmHenchmanLevel1Floor1, rmHenchmanLevel1Floor2, rmHenchmanLevel1Floor3};

/// The morning after leads to the card of the execution, and the card to its first floor.
bool hasLeftForTheExecution() {
    return inRoom(rmFansLevel2Floor1) || (inRoom(rmScene) && global.level == rmFansLevel2Floor1);
}

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump() + " holding " +
           std::string(nameOf(playerSprite())) + ", with " + std::to_string(count<objEnemy>()) + " enemies and " +
           std::to_string(count<objMoneyBag>()) + " bags about";
}

struct NoMercy : testing::TestWithParam<int> {
    Stage game{{.seed = 70U + GetParam()}};
    Autoplayer player{game};

    void start(bool withStory) {
        game.chapter(7, withStory);
        player.playUntil([] { return effector() != nullptr; }, framesForTheChapter);
    }

    void finish() {
        EXPECT_TRUE(player.playUntil(hasLeftForTheExecution, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.title, "EXECUTION");
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor of the garage soon after arriving there.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done =
            playthrough::onEveryFloor(player, hasLeftForTheExecution, framesForTheChapter, mishap);
        EXPECT_EQ(done.size(), std::size(garageFloors));
        finish();
    }
};

TEST_P(NoMercy, CanBeFinishedWithItsStory) {
    start(true);
    EXPECT_EQ(currentRoom(), rmSonHideout1);
    finish();
}

TEST_P(NoMercy, CanBeFinishedWithoutItsStory) {
    start(false);
    EXPECT_EQ(currentRoom(), rmHenchmanLevel1Floor1);
    finish();
}

TEST_P(NoMercy, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(NoMercy, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(NoMercy, CanBeFinishedAfterAPauseOnEveryFloor) {
    start(false);
    onEveryFloor([&] {
        const Room floor = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 60));
        EXPECT_TRUE(player.playUntil(floor, 300));
    });
}

TEST_P(NoMercy, SurvivesAMonkey) {
    // Left alone it would soon wander off to the title, so the automatic player carries it on between its turns.
    start(GetParam() % 2 == 0);
    playthrough::monkeyAlong(game, player, hasLeftForTheExecution, [&](int turn) { start(turn % 2 == 0); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoMercy, testing::Range(0, 3));

} // namespace
} // namespace palmora
