#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/snapshot.hpp"

// The night before the ambush, from the card of the third act: the squad's drink and the photograph at the bar, the
// jeep to camp, the general's briefing at the gun table, and out into the jungle. Its playthroughs are the table of
// chapters' row "NightBeforeTheAmbush"; here are the rewinds and the random keys in its rooms.

namespace palmora {
namespace {

using playthrough::whereabouts;

constexpr int ambush = 9;
constexpr int framesForTheBar = 6'000;
constexpr int framesForTheCamp = 4'000;

int numberIn(KindId kind, const char* field) {
    Instance* thing = first(kind);
    return thing ? findField(*thing, field)->read().integer() : -1;
}

struct BarAndCamp : testing::Test {
    playthrough::Playthrough run{playthrough::chapterNamed("NightBeforeTheAmbush"), 97};
};

TEST_F(BarAndCamp, ARewindInTheBarAndInTheCampLeavesBothToBeFinished) {
    const std::vector<playthrough::Leg>& milestones = run.chapter.withStory.milestones;
    ASSERT_NO_FATAL_FAILURE(run.start(true));
    ASSERT_TRUE(run.player.playUntil([] { return numberIn(kindOf<objWarWriter>, "state") >= 4; }, framesForTheBar));
    playthrough::rewindFromThePause(run.game);
    ASSERT_NO_FATAL_FAILURE(run.play({milestones.front()})); // The photograph.
    ASSERT_TRUE(run.player.playUntil(rmCamp1, framesForTheBar)) << whereabouts();
    ASSERT_TRUE(run.player.playUntil([] { return numberIn(kindOf<objWeaponTable>, "on") == 1; }, framesForTheCamp));
    playthrough::rewindFromThePause(run.game);
    run.player.playUntil(rmCamp1, framesForTheBar);
    run.finish();
}

/// Random input in the bar and in the camp, the automatic player carrying the story on between turns.
TEST_F(BarAndCamp, SurvivesAMonkeyInTheBarAndTheCamp) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room : {rmTikiBar, rmCamp1}) {
        SCOPED_TRACE(nameOf(room));
        run.game.chapter(ambush, true);
        ASSERT_TRUE(run.player.playUntil(room, 2 * framesForTheBar)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(run.game, turn, played / turn);
            if (!inRoom(room, rmCamp1, rmJungleScene, rmJungle1))
                run.player.playUntil(room, 4 * turn);
        }
        EXPECT_TRUE(run.player.playUntil(rmJungle1, framesForTheBar + framesForTheCamp)) << whereabouts();
    }
    EXPECT_FALSE(run.game.logged("no such kind"));
}

} // namespace
} // namespace palmora
