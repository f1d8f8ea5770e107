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

TEST(TripWithoutItsStory, GoesFromTheCouchThroughEveryRoomToTheCreditsAndTheTitle) {
    Stage game({.seed = 5});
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

} // namespace
} // namespace palmora
