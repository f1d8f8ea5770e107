#include "enemies/enemy.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/playthrough/trip.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The son's trip as one chapter, started from the chapter select without its story and played by the automatic
// player from the couch through every floor and boss in their order to the roof, the credits and the title.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int apocalypse = 25;
constexpr int framesForARoom = 40'000;

struct TripWithoutItsStory : testing::TestWithParam<unsigned> {};

TEST_P(TripWithoutItsStory, GoesFromTheCouchThroughEveryRoomToTheCreditsAndTheTitle) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(apocalypse, false);
    for (const Room room : playthrough::tripRooms)
        ASSERT_TRUE(player.playUntil(room, framesForARoom))
            << nameOf(room) << ": " << whereabouts() << " with " << count<objEnemy>() << " enemies, " << player.deaths
            << " deaths";
    ASSERT_TRUE(player.playUntil(playthrough::areTheCreditsRolling, framesForARoom)) << whereabouts();
    EXPECT_TRUE(game.until(rmTitle, playthrough::framesOfCredits())) << whereabouts();
    playthrough::expectNothingMissing(game);
}

/// On 2502 the den sends him on from the foot of its west door, as the story's own run does.
INSTANTIATE_TEST_SUITE_P(Seeds, TripWithoutItsStory, testing::Values(5U, 2502U));

} // namespace
} // namespace palmora
