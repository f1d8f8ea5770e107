#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/chapter12/mask_handout.hpp"

// The death wish with its story, played by the automatic player from the chapter select: the last night in the shed,
// the van to the tower, and the foot of the tower up to the lift.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using State = objFansHQScene5::State;

constexpr int deathWish = 12;
constexpr int framesForTheShed = 9'000;
constexpr int framesForTheFloor = 12'000;

using playthrough::whereabouts;

bool isRidingUp() {
    const objEffector* controller = effector();
    return inRoom(rmFansLevel5Floor1) && controller && controller->fade && controller->nextroom == rmFansLevel5Floor2;
}

struct DeathWishStory : testing::TestWithParam<int> {
    Stage game{{.seed = 140U + GetParam()}};
    Autoplayer player{game};

    void start() {
        game.chapter(deathWish, true);
        ASSERT_TRUE(player.playUntil(rmFansHeadQuarters5, framesForTheShed));
    }
};

TEST_P(DeathWishStory, TheHeadsAreHandedOutAndAshTakesTheVanToTheTower) {
    start();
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
    EXPECT_TRUE(player.playUntil(isRidingUp, framesForTheFloor)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeathWishStory, testing::Range(0, 2));

} // namespace
} // namespace palmora
