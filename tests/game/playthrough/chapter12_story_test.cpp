#include "assets/figures.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/chapter12/mask_handout.hpp"

// The death wish played by the automatic player from the chapter select: with its story, the last night in the shed
// and the van to the tower; then the foot of the tower, the lift, and the second floor up to the radio call that
// fades it out. The second floor's other plan, which no lift leads to, is cleared on its own. Its pauses and random
// keys are the table of chapters' row "DeathWishStory".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using State = objFansHQScene5::State;

constexpr int framesForTheShed = 9'000;
constexpr int framesForTheTower = 24'000;

using playthrough::whereabouts;

bool isLeaving(Room floor, Room to) {
    const objEffector* controller = effector();
    return inRoom(floor) && controller && controller->fade && controller->nextroom == to;
}

bool isRidingUp() {
    return isLeaving(rmFansLevel5Floor1, rmFansLevel5Floor2);
}

struct DeathWishStory : testing::TestWithParam<int> {
    playthrough::Playthrough run{playthrough::chapterNamed("DeathWishStory"), 140U + GetParam()};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    void start(bool withStory) { ASSERT_NO_FATAL_FAILURE(run.start(withStory)); }
    void finish() { run.finish(); }
};

TEST_P(DeathWishStory, TheHeadsAreHandedOutAndAshTakesTheVanToTheTower) {
    start(true);
    State reached = State::WaitingForTheBox;
    const bool arrived = player.playUntil(
        [&] {
            if (const objFansHQScene5* scene = first<objFansHQScene5>())
                reached = scene->state;
            return inRoom(rmFansLevel5Floor1);
        },
        framesForTheShed);
    ASSERT_TRUE(arrived) << whereabouts() << " with the scene at " << static_cast<int>(reached);
    EXPECT_EQ(reached, State::Over);
    ASSERT_TRUE(player.playUntil(isRidingUp, framesForTheTower)) << whereabouts();
    finish();
}

TEST_P(DeathWishStory, WithoutTheStoryTheBearClearsTheSecondFloor) {
    start(false);
    ASSERT_TRUE(player.playUntil(rmFansLevel5Floor2, framesForTheTower)) << whereabouts();
    EXPECT_EQ(count<objEnemy>(), 12);
    int kalashnikovs = 0;
    for (const objEnemy& enemy : all<objEnemy>())
        if (enemy.sprite_index == sprEMafiaWalkKalashnikov) {
            ++kalashnikovs;
            EXPECT_EQ(enemy.ammo, 24) << "a full magazine each";
        }
    EXPECT_EQ(kalashnikovs, 8);
    finish();
}

TEST_P(DeathWishStory, DyingAndRestartingOnTheSecondFloorLeavesItClearable) {
    start(false);
    ASSERT_TRUE(player.playUntil(rmFansLevel5Floor2, framesForTheTower)) << whereabouts();
    game.step(60); // He has stepped out of the lift, and the floor is saved.
    playthrough::dieAndRestart(player);
    EXPECT_TRUE(inRoom(rmFansLevel5Floor2)) << whereabouts();
    finish();
}

TEST_P(DeathWishStory, RewindingOnTheSecondFloorLeavesItClearable) {
    start(false);
    ASSERT_TRUE(player.playUntil(rmFansLevel5Floor2, framesForTheTower)) << whereabouts();
    game.step(60);
    playthrough::rewindFromThePause(game);
    EXPECT_TRUE(inRoom(rmFansLevel5Floor1, rmFansLevel5Floor2)) << whereabouts();
    finish();
}

TEST_P(DeathWishStory, TheOtherPlanOfTheSecondFloorCanBeCleared) {
    constexpr Point inTheLift{132, 452};
    game.enter(rmFansLevel5Floor2Alternate);
    spawn(kindOf<objPlayerBear>, inTheLift);
    EXPECT_EQ(count<objEnemy>(), 10);
    EXPECT_TRUE(player.playUntil([] { return !exists<objEnemy>(); }, framesForTheTower)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeathWishStory, testing::Range(0, 2), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
