#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/sister.hpp"

// The fans' third job, from the chapter select to the coast road and on to the hideout; its playthroughs are the
// table of chapters' row "MovingUp".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheChapter = 40000;

using playthrough::whereabouts;

bool hasHeardDee() {
    const objSister* dee = first<objSister>();
    return dee && dee->state >= objSister::State::Watching;
}

TEST(MovingUp, DyingAfterDeeHasFiredStartsTheFloorAgain) {
    Stage game({.seed = 6});
    Autoplayer player(game);
    game.chapter(6, false);
    ASSERT_TRUE(player.playUntil(hasHeardDee, framesForTheChapter)) << whereabouts();
    // Back up to her, so that she turns to him, and then under her gun.
    objSister& dee = *first<objSister>();
    livingPlayer()->moveTo(dee.position() + Point{0, 62});
    game.step(30);
    EXPECT_FALSE(dee.restart);
    livingPlayer()->moveTo(dee.position() + Point{0, 44});
    ASSERT_TRUE(game.stepUntil([] { return exists<objPlayerDead>(); }, 60));
    EXPECT_TRUE(dee.restart);
    EXPECT_TRUE(player.playUntil(rmReturn, framesForTheChapter)) << whereabouts();
}

} // namespace
} // namespace palmora
