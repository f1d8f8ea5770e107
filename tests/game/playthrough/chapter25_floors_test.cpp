#include "assets/figures.hpp"
#include "enemies/corpse.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip_arrivals.hpp"
#include "playtest/monkey.hpp"

#include <array>
#include <set>

// The trip's later floors, each played by input from where the son comes in to where he leaves: the ballroom the
// zebra left, the casino floor before the tiger's den and the counting floor after it. The rooms beyond each are
// other floors'; these end when the exit has taken him and asked for the room after. The rest of their playthroughs
// are the table of chapters' rows "TripBallroom", "TripCasinoFloor", "TripTopFloor" and
// "TripTopFloorFromTheDoorsFoot".

namespace palmora {
namespace {

using playtest::Stage;
using playthrough::Arrival;
using playthrough::whereabouts;

/// Wherever he comes in, the den's east passage too, a son who only stands there lives two seconds.
struct TripArrival : testing::TestWithParam<Arrival> {};

TEST_P(TripArrival, GivesAStillSonTwoSeconds) {
    Stage game({.seed = 261});
    ASSERT_NO_FATAL_FAILURE(playthrough::arrive(game, GetParam(), sprSonWalkUnarmedLSD));
    EXPECT_FALSE(game.stepUntil([] { return livingPlayer() == nullptr; }, 2 * stepsPerSecond)) << whereabouts();
}

/// In the order of the doors below.
std::string nameOfTheDoor(const testing::TestParamInfo<Arrival>& info) {
    constexpr std::array doors{"FromTheZebraHall", "FromTheBallroom", "FromTheDen", "FromTheDensDoorFoot",
                               "FromTheDensPassage"};
    return doors.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Doors, TripArrival,
                         testing::Values(playthrough::fromTheZebraHall, playthrough::fromTheBallroom,
                                         playthrough::fromTheDen, playthrough::fromTheDensDoorFoot,
                                         playthrough::fromTheDensPassage),
                         nameOfTheDoor);

/// Random input on each floor, brought back to its way in whenever the keys have taken him off it; each floor in a
/// game of its own.
TEST(TripFloorsMonkey, SurviveAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    for (const char* floor : {"TripBallroom", "TripCasinoFloor", "TripTopFloor", "TripTopFloorFromTheDoorsFoot"}) {
        playthrough::Playthrough run(playthrough::chapterNamed(floor), 264);
        ASSERT_NO_FATAL_FAILURE(run.begin(false));
        const Room wayIn = currentRoom();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(run.game, turn, played / turn);
            if (!inRoom(wayIn)) {
                ASSERT_NO_FATAL_FAILURE(run.beginAgain(false));
            }
        }
        EXPECT_FALSE(run.game.logged("no such kind")) << floor;
    }
}

/// The ballroom is built with the dead the zebra's fight left: seven of the mob's men, each with a death of its own
/// drawn as the room is built, in blood, and the acrobat's striped head among them.
TEST(Ballroom, IsBuiltWithItsDeadAndTheZebrasHead) {
    constexpr Sprite deaths[] = {sprEMafiaDeadBlunt, sprEMafiaDeadCut, sprEMafiaDeadMachinegun, sprEMafiaDeadShotgun};
    constexpr double zebrasHead = 3;
    std::set<std::string_view> seen;
    std::set<double> angles;
    for (const unsigned seed : {271U, 272U, 273U}) {
        playthrough::Playthrough run(playthrough::chapterNamed("TripBallroom"), seed);
        ASSERT_NO_FATAL_FAILURE(run.begin(false));
        run.game.step(); // The dead lay their pools on their first step.
        EXPECT_EQ(count(kindOf<objDeadBody>), 7);
        for (const objDeadBody& body : all<objDeadBody>()) {
            EXPECT_TRUE(contains(deaths, body.sprite_index)) << nameOf(body.sprite_index);
            seen.insert(nameOf(body.sprite_index));
            angles.insert(body.image_angle);
        }
        constexpr int splatsOfTwoBursts = 2 * 2;
        EXPECT_EQ(count(kindOf<objBloodPool>), 7) << "every body lies in a pool of its own";
        EXPECT_GE(count(kindOf<objSplat>), 7 * splatsOfTwoBursts);
        const Instance* mask = first(kindOf<objMaskDrop>);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->image_index, zebrasHead);
    }
    EXPECT_GT(seen.size(), 2U);
    EXPECT_GT(angles.size(), 7U);
}

} // namespace
} // namespace palmora
