#include "game/playthrough/mishaps.hpp"
#include "game/playthrough/trip.hpp"
#include "world/trip_screen.hpp"

// The automatic player plays the finale through as one story from the chapter select: the mansion, the son's whole
// trip, the credits and the cast over the rainbow, and back to the title; and the trip alone from its own start.

namespace palmora {
namespace {

using playthrough::tripRooms;
using playthrough::whereabouts;

constexpr Room theMansion[] = {rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4};

/// The roll names the studio on its cards and then the cast, and the trip is over when the title comes up.
void playOnThroughTheCreditsToTheTitle(playthrough::Stage& game, playthrough::Autoplayer& player, int frames) {
    bool named = false, cast = false;
    const bool atTheTitle = player.playUntil(
        [&] {
            named |= game.drewText("BRASSMOTH");
            cast |= game.drewText("KESTRUNE");
            return inRoom(rmTitle);
        },
        frames);
    ASSERT_TRUE(atTheTitle) << whereabouts();
    EXPECT_TRUE(named) << "the credits";
    EXPECT_TRUE(cast) << "the cast roll";
    EXPECT_FALSE(exists<objLSD>()) << "the trip is over";
    EXPECT_LE(stepCount(), frames);
}

struct Finale : testing::TestWithParam<unsigned> {
    playthrough::Stage game{{.seed = GetParam()}};
    playthrough::Autoplayer player{game};
};

TEST_P(Finale, PlaysFromTheMansionThroughTheTripToTheTitle) {
    constexpr int frames = 100'000;
    std::vector<Room> milestones(std::begin(theMansion), std::end(theMansion));
    milestones.insert(milestones.end(), std::begin(tripRooms), std::end(tripRooms));
    ASSERT_NO_FATAL_FAILURE(playthrough::playStoryThrough(game, player, 24, milestones, frames));
    playOnThroughTheCreditsToTheTitle(game, player, frames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Finale, testing::Values(5U, 1U, 7U), testing::PrintToStringParamName());

TEST(Trip, PlaysFromItsStartToTheTitle) {
    constexpr int frames = 100'000;
    playthrough::Stage game({.seed = 5});
    playthrough::Autoplayer player(game);
    ASSERT_NO_FATAL_FAILURE(
        playthrough::playStoryThrough(game, player, 25, {std::begin(tripRooms), std::end(tripRooms)}, frames));
    playOnThroughTheCreditsToTheTitle(game, player, frames);
}

} // namespace
} // namespace palmora
