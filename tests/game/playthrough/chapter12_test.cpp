#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "presentation/conversation.hpp"

// The death wish, played by the automatic player from the chapter select: the break-in at the foot of the tower, by
// input alone, up to the lift that leaves it, is the table of chapters' row "DeathWish"; the upper floors, from the
// third up to the roof and on through the morning after to the act card, are its row "DeathWishTower".

namespace palmora {
namespace {

constexpr int framesForTheFloor = 12'000;

struct DeathWish : testing::TestWithParam<int> {
    playthrough::Playthrough run{playthrough::chapterNamed("DeathWish"), 120U + GetParam()};
};

TEST_P(DeathWish, RewindingDuringTheTalkLeavesAFloorThatCanStillBeCrossed) {
    ASSERT_NO_FATAL_FAILURE(run.start(false));
    ASSERT_TRUE(run.player.playUntil([] { return exists<objConversation>(); }, framesForTheFloor));
    playthrough::rewindFromThePause(run.game);
    run.finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeathWish, testing::Range(0, 2), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
