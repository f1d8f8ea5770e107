#include "assets/figures.hpp"
#include "enemies/corpse.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "world/trip_screen.hpp"

#include <functional>
#include <set>

// The trip's later floors, each played by input from where the son comes in to where he leaves: the ballroom the
// zebra left, the casino floor before the tiger's den and the counting floor after it. The rooms beyond each are
// other floors'; these end when the exit has taken him and asked for the room after.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForAFloor = 30'000;

/// How the son comes into a floor: where he stood in the room before, how that room's exit shifts him, and the
/// way he walks in.
struct Arrival {
    Room room;
    Point from;
    Point shift;
    Point walk;
    int rounds = 0; ///< Left in his count by a gun that is no longer in his hands.
};

/// The launcher leaves the zebra's hall with him where he stands, empty-handed, and the rounds of the magnum he shot
/// the zebra with still stand in his count.
constexpr Arrival fromTheZebraHall{rmZebraBossAftermath, {384, 288}, {0, 0}, {0, 0}, 4};
/// The ballroom's service stair, walking east.
constexpr Arrival fromTheBallroom{rmLSDFloor3, {733, 64}, {-576, 384}, {1, 0}};
/// The den's west door, walking west; where on that wall it lies is the den's, and the east hall takes him anywhere
/// along it.
constexpr Arrival fromTheDen{rmLSDFloor4, {24, 240}, {608, 384}, {-1, 0}};
/// The same door's foot, where the den's fight most often leaves him.
constexpr Arrival fromTheDensDoorFoot{rmLSDFloor4, {24, 276}, {608, 384}, {-1, 0}};
/// The den's east passage, walking east: it leads on to the same floor, and sets him down in the boardroom's
/// north-west corner, under the washroom's door.
constexpr Arrival fromTheDensPassage{rmLSDFloor4, {1392, 104}, {-1280, 64}, {1, 0}};

/// He has come on the trip from `arrival`'s room before it, with the trip on the screen and `holding` in his hands.
void arrive(Stage& game, const Arrival& arrival, Sprite holding) {
    game.arena();
    spawn(kindOf<objLSD>, {0, 0});
    auto& son = dynamic_cast<objPlayer&>(spawn(kindOf<objSonLSD>, arrival.from));
    son.sprite_index = holding;
    son.ammo = arrival.rounds;
    carryPlayer(son, arrival.walk, arrival.shift);
    requestRoom(arrival.room);
    ASSERT_TRUE(game.until(arrival.room, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100)) << whereabouts();
}

/// The floor's way on has taken him, toward `next` and shifted as the exit says.
std::function<bool()> isLeavingFor(Room next, Point shift) {
    return [=] {
        const objPlayer* son = livingPlayer();
        if (!son || !isLeavingRoom())
            return false;
        for (const objNextroom& zone : all<objNextroom>())
            if (zone.destination() == next && zone.movex == shift.x && zone.movey == shift.y && son->movex == shift.x &&
                son->movey == shift.y)
                return true;
        return false;
    };
}

struct Floor {
    const char* name;
    Arrival arrival;
    Sprite holding;
    Room next;
    Point shift;
};

const Floor floors[] = {
    {"Ballroom", fromTheZebraHall, sprSonWalkUnarmedLSD, rmLSDFloor3, {-576, 384}},
    {"CasinoFloor", fromTheBallroom, sprSonWalkUnarmedLSD, rmTigersDen, {1280, -64}},
    {"TopFloor", fromTheDen, sprSonWalkUnarmedLSD, rmSwanBoss, {256, 736}},
    {"TopFloorFromTheDoorsFoot", fromTheDensDoorFoot, sprSonWalkUnarmedLSD, rmSwanBoss, {256, 736}},
};

void PrintTo(const Floor& floor, std::ostream* out) {
    *out << floor.name;
}

struct TripFloor : testing::TestWithParam<std::tuple<Floor, unsigned>> {
    const Floor& floor = std::get<0>(GetParam());
    Stage game{{.seed = std::get<1>(GetParam())}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(palmora::arrive(game, floor.arrival, floor.holding)); }
};

TEST_P(TripFloor, IsFoughtThroughToTheWayOn) {
    arrive();
    EXPECT_TRUE(player.playUntil(isLeavingFor(floor.next, floor.shift), framesForAFloor))
        << whereabouts() << ", " << count<objEnemy>() << " enemies left after " << stepCount() << " frames, "
        << player.deaths << " deaths";
    EXPECT_FALSE(game.logged("no such kind"));
}

TEST_P(TripFloor, CanBeFinishedAfterDyingRewindingAndPausing) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    EXPECT_EQ(currentRoom(), floor.arrival.room);
    playthrough::rewindFromThePause(game);
    const auto isOver = isLeavingFor(floor.next, floor.shift);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOver, 97, 20);
    EXPECT_TRUE(player.playUntil(isOver, framesForAFloor))
        << whereabouts() << ", " << count<objEnemy>() << " enemies left";
    EXPECT_GT(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(Floors, TripFloor, testing::Combine(testing::ValuesIn(floors), testing::Values(261U, 262U)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

/// Wherever he comes in, the den's east passage too, a son who only stands there lives two seconds.
struct TripArrival : testing::TestWithParam<Arrival> {};

TEST_P(TripArrival, GivesAStillSonTwoSeconds) {
    Stage game({.seed = 261});
    ASSERT_NO_FATAL_FAILURE(arrive(game, GetParam(), sprSonWalkUnarmedLSD));
    EXPECT_FALSE(game.stepUntil([] { return livingPlayer() == nullptr; }, 2 * stepsPerSecond)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Doors, TripArrival,
                         testing::Values(fromTheZebraHall, fromTheBallroom, fromTheDen, fromTheDensDoorFoot,
                                         fromTheDensPassage),
                         [](const auto& info) { return std::to_string(info.index); });

/// Random input on each floor, brought back to its way in whenever the keys have taken him off it.
TEST(TripFloorsMonkey, SurviveAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    for (const Floor& floor : floors) {
        Stage game({.seed = 264});
        ASSERT_NO_FATAL_FAILURE(arrive(game, floor.arrival, floor.holding));
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(floor.arrival.room)) {
                game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
                ASSERT_NO_FATAL_FAILURE(arrive(game, floor.arrival, floor.holding));
            }
        }
        EXPECT_FALSE(game.logged("no such kind")) << floor.name;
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
        Stage game({.seed = seed});
        ASSERT_NO_FATAL_FAILURE(arrive(game, fromTheZebraHall, sprSonWalkUnarmedLSD));
        game.step(); // The dead lay their pools on their first step.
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
