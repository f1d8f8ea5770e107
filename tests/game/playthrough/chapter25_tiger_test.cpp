#include "frame/checkpoint.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip.hpp"

// The tiger's den of the son's trip, played by the automatic player from his arrival to the way on into the dark.
// The rest of its playthroughs are the table of chapters' row "TigersDen".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::isOnHisWayOutOfTheTigersDen;
using playthrough::whereabouts;

constexpr int framesForTheDen = 3000;

struct TigersDen : testing::TestWithParam<unsigned> {
    playthrough::Playthrough run{playthrough::chapterNamed("TigersDen"), GetParam()};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    void arrive() { ASSERT_NO_FATAL_FAILURE(run.begin(false)); }
};

TEST_P(TigersDen, CanBeFinishedAfterBeingTornApart) {
    arrive();
    // He walks in, and then stands and lets it come.
    game.hold(Key::A);
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 600)) << whereabouts();
    game.release(Key::A);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheDen)) << whereabouts();
    EXPECT_TRUE(exists(kindOf<objTigerAttack>));
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmTigersDen);
    EXPECT_TRUE(exists(kindOf<objTigerHead>));
    EXPECT_TRUE(player.playUntil(isOnHisWayOutOfTheTigersDen, framesForTheDen)) << whereabouts();
}

TEST_P(TigersDen, CanBeFinishedAfterRewindingWhileTheHeadAndTheTigerAreOut) {
    arrive();
    custom_game_save(levelSlot); // As if the level had begun here.
    ASSERT_TRUE(canRewind());
    for (const KindId out : {kindOf<objTigerHead>, kindOf<objTigerAttack>}) {
        const auto isOut = [&] {
            const Instance* thing = first(out);
            return thing && thing->image_alpha > 0;
        };
        ASSERT_TRUE(player.playUntil(isOut, framesForTheDen)) << nameOf(out) << whereabouts();
        playthrough::rewindFromThePause(game);
        EXPECT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 200));
        const Instance* head = first(kindOf<objTigerHead>);
        ASSERT_TRUE(head) << "back to his arrival, with the head waiting again";
        EXPECT_EQ(head->image_alpha, 0);
        EXPECT_FALSE(exists(kindOf<objTigerAttack>));
    }
    EXPECT_TRUE(player.playUntil(isOnHisWayOutOfTheTigersDen, framesForTheDen)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TigersDen, testing::Values(261U, 262U, 263U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
