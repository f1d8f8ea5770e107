#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/playthrough/trip.hpp"
#include "game/playthrough/ways_on_watch.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "runtime/room.hpp"
#include "runtime/snapshot.hpp"

#include <chrono>
#include <iostream>
#include <sstream>

// The whole story as one game: booted as a player boots it, NEW GAME chosen on the title, and then the automatic
// player alone, by input, through every chapter in the story's order, the son's trip, the credits and back to the
// title. On the way, no floor leaves him free to walk with nothing in view that leads him on.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

/// The first room of each chapter as the story reaches it, and the first floor of its level where rooms that lead in
/// come before it; the trip's rooms follow.
constexpr Room chapters[] = {
    rmTutorialFloor1, rmFansLevel1Floor1, rmMallFloor1,       rmNewsPaperFloor1,      rmPoliceStationFloor1,
    rmCourt,          rmCasinoFloor1,     rmFansLevel3Floor1, rmHenchmanLevel1Floor1, rmFansLevel2Floor1,
    rmJungle1,        rmSewersEntrance,   rmBoatDock,         rmFansLevel5Floor1,     rmSubwayPlatform,
    rmOceanSide,      rmDayJungle1,       rmMethLabFloor1,    rmCamp3Night,           rmPowerPlant1,
    rmBikerBar,       rmRatLevel1Floor1,  rmRatLevel2Floor1,  rmRatLevel3Floor1,      rmStripClubEntrance,
    rmBankEntrance,   rmNightmareFloor1,  rmSonMansionFloor1,
};

/// Several times what the longest chapter takes from the one milestone to the next, dying and rewinding on the way.
constexpr int framesBetweenMilestones = 120'000;
/// The whole story, at about three times what the automatic player needs for it.
constexpr int framesForTheGame = 1'000'000;
/// The boot room stands five seconds before the title.
constexpr int framesOfTheOpening = 5 * stepsPerSecond + 10;
/// The title fades in before it takes a key.
constexpr int framesOfTheTitleFadingIn = 2 * stepsPerSecond;

int titleSelection() {
    Instance* title = first(kindOf<objTitleScreen>);
    return title ? findField(*title, "select")->read().integer() : -1;
}

struct WholeGame : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};
    playthrough::WaysOnWatch waysOn;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    std::string progress(std::string_view missed, Room reached) const {
        std::ostringstream text;
        text << "missed " << missed << " after " << nameOf(reached) << ", " << playthrough::whereabouts() << ", frame "
             << stepCount() << ", " << player.deaths << " deaths";
        return text.str();
    }

    void report(std::string_view reached) const {
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "[ seed " << GetParam() << " ] " << reached << " at frame " << stepCount() << " with "
                  << player.deaths << " deaths, " << static_cast<int>(seconds) << " s\n";
    }

    /// The opening stands its time without a key, and the title's cursor moves by the keys onto NEW GAME.
    void chooseNewGame() {
        EXPECT_EQ(currentRoom(), Room186);
        ASSERT_TRUE(game.until(rmTitle, framesOfTheOpening)) << "the opening, " << playthrough::whereabouts();
        game.step(framesOfTheTitleFadingIn);
        ASSERT_EQ(titleSelection(), 0);
        game.tap(Key::S);
        game.step(5);
        EXPECT_EQ(titleSelection(), 1) << "CONTINUE";
        game.tap(Key::W);
        game.step(5);
        ASSERT_EQ(titleSelection(), 0) << "NEW GAME";
        game.tap(Key::Z);
        ASSERT_TRUE(game.until(rmIntro, framesOfTheOpening)) << "NEW GAME, " << playthrough::whereabouts();
        EXPECT_TRUE(global.storyrun);
    }
};

TEST_P(WholeGame, PlaysFromBootThroughEveryChapterAndTheTripToTheCreditsAndTheTitle) {
    ASSERT_NO_FATAL_FAILURE(chooseNewGame());
    std::vector<Room> milestones(std::begin(chapters), std::end(chapters));
    milestones.insert(milestones.end(), std::begin(playthrough::tripRooms), std::end(playthrough::tripRooms));
    Room reached = rmIntro;
    for (const Room milestone : milestones) {
        ASSERT_TRUE(player.playUntil(
            [&] {
                waysOn.look(game);
                return currentRoom() == milestone;
            },
            framesBetweenMilestones))
            << progress(nameOf(milestone), reached);
        reached = milestone;
        report(nameOf(milestone));
    }
    ASSERT_TRUE(player.playUntil(
        [&] {
            waysOn.look(game);
            return playthrough::areTheCreditsRolling();
        },
        framesBetweenMilestones))
        << progress("the credits", reached);
    report("the credits");
    // Nobody has to press anything while the credits roll: they end at the title by themselves.
    ASSERT_TRUE(game.until(rmTitle, playthrough::framesOfCredits())) << progress("the title", reached);
    report("the title");
    EXPECT_LE(stepCount(), framesForTheGame) << player.deaths << " deaths";
    playthrough::expectNothingMissing(game);
    waysOn.finish();
    EXPECT_TRUE(waysOn.searched().empty()) << "left searching for the way on:\n" << waysOn.describe();
}

INSTANTIATE_TEST_SUITE_P(OneSeed, WholeGame, testing::Values(1U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
