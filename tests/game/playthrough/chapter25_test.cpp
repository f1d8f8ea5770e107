#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/playthrough/trip.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The son's trip as one chapter, played by the automatic player from the chapter select: the flat, every floor and
// boss in their order, the roof, the credits and the title.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int apocalypse = 25;
constexpr int framesForARoom = 40'000;

struct TheTrip : testing::TestWithParam<bool> {
    Stage game{{.seed = GetParam() ? 2501U : 2502U}};
    Autoplayer player{game};
};

TEST_P(TheTrip, GoesFromTheFlatThroughEveryRoomToTheCreditsAndTheTitle) {
    game.chapter(apocalypse, GetParam());
    for (const Room room : playthrough::tripRooms)
        ASSERT_TRUE(player.playUntil(room, framesForARoom))
            << nameOf(room) << ": " << whereabouts() << ", " << player.deaths << " deaths";
    ASSERT_TRUE(player.playUntil(playthrough::areTheCreditsRolling, framesForARoom)) << whereabouts();
    EXPECT_TRUE(game.until(rmTitle, playthrough::framesOfCredits())) << whereabouts();
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, TheTrip, testing::Bool());

} // namespace
} // namespace palmora
