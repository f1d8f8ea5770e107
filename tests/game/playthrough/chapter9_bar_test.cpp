#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/snapshot.hpp"

// The night before the ambush, played by the automatic player from the card of the third act: the squad's drink and
// the photograph at the bar, the jeep to camp, the general's briefing at the gun table, and out into the jungle.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int ambush = 9;
constexpr int framesForTheBar = 6'000;
constexpr int framesForTheCamp = 4'000;

int numberIn(KindId kind, const char* field) {
    Instance* thing = first(kind);
    return thing ? findField(*thing, field)->read().integer() : -1;
}

bool isPhotographTaken() {
    return numberIn(kindOf<objWarPhotographer>, "state") == 1;
}

struct BarAndCamp : testing::Test {
    explicit BarAndCamp(unsigned seed = 97) : game({.seed = seed}) {}

    Stage game;
    Autoplayer player{game};

    void reachTheBar() {
        game.chapter(ambush, true);
        ASSERT_EQ(currentRoom(), rmPart);
        EXPECT_EQ(global.parttitle, "CLIMAX");
        ASSERT_TRUE(player.playUntil(rmTikiBar, framesForTheBar)) << whereabouts();
    }

    void sitForThePicture() {
        ASSERT_TRUE(player.playUntil(isPhotographTaken, framesForTheBar)) << whereabouts();
        EXPECT_TRUE(livingPlayer() && livingPlayer()->active);
    }

    void driveToCamp() { ASSERT_TRUE(player.playUntil(rmCamp1, framesForTheBar)) << whereabouts(); }

    void goOutArmed() {
        ASSERT_TRUE(player.playUntil(rmJungleScene, framesForTheCamp)) << whereabouts();
        ASSERT_TRUE(player.playUntil(rmJungle1, framesForTheCamp)) << whereabouts();
        ASSERT_TRUE(livingPlayer());
        EXPECT_NE(livingPlayer()->sprite_index.get(), sprZazedWalkUnarmed);
        playthrough::expectNothingMissing(game);
    }
};

struct NightBeforeTheAmbush : BarAndCamp, testing::WithParamInterface<unsigned> {
    NightBeforeTheAmbush() : BarAndCamp(GetParam()) {}
};

TEST_P(NightBeforeTheAmbush, LeadsFromTheActCardThroughTheBarAndTheCampIntoTheJungle) {
    reachTheBar();
    sitForThePicture();
    driveToCamp();
    EXPECT_EQ(numberIn(kindOf<objWeaponTable>, "on"), 0);
    goOutArmed();
}

INSTANTIATE_TEST_SUITE_P(Seeds, NightBeforeTheAmbush, testing::Values(90U, 95U, 96U));

TEST_F(BarAndCamp, WithoutItsStoryStartsInTheCampAndStillGoesOutArmed) {
    game.chapter(ambush, false);
    EXPECT_EQ(currentRoom(), rmCamp1);
    goOutArmed();
}

TEST_F(BarAndCamp, ARewindInTheBarAndInTheCampLeavesBothToBeFinished) {
    reachTheBar();
    ASSERT_TRUE(player.playUntil([] { return numberIn(kindOf<objWarWriter>, "state") >= 4; }, framesForTheBar));
    playthrough::rewindFromThePause(game);
    sitForThePicture();
    driveToCamp();
    ASSERT_TRUE(player.playUntil([] { return numberIn(kindOf<objWeaponTable>, "on") == 1; }, framesForTheCamp));
    playthrough::rewindFromThePause(game);
    player.playUntil(rmCamp1, framesForTheBar);
    goOutArmed();
}

TEST_F(BarAndCamp, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 151;
    reachTheBar();
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmJungle1); }, framesBetweenPauses,
        (framesForTheBar + framesForTheCamp) / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmJungle1) << whereabouts();
    EXPECT_GT(pauses, 5);
}

/// Random input in the bar and in the camp, the automatic player carrying the story on between turns.
TEST_F(BarAndCamp, SurvivesAMonkeyInTheBarAndTheCamp) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room : {rmTikiBar, rmCamp1}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(ambush, true);
        ASSERT_TRUE(player.playUntil(room, 2 * framesForTheBar)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room, rmCamp1, rmJungleScene, rmJungle1))
                player.playUntil(room, 4 * turn);
        }
        EXPECT_TRUE(player.playUntil(rmJungle1, framesForTheBar + framesForTheCamp)) << whereabouts();
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
