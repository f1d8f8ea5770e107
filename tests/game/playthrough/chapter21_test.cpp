#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/monkey.hpp"

// The seizure of the club, from the chapter select to Lev's drink before the bank, and on from that drink to the card
// of the bank: random keys in each of its rooms. Its playthroughs are the table of chapters' rows "Seizure" and
// "BloodMoneyStory".

namespace palmora {
namespace {

using playthrough::chapterNamed;
using playthrough::whereabouts;

/// Random input in each room of the chapter, each in a game of its own on a seed of its own, carried back by the
/// automatic player between turns so that the room sees all of it.
TEST(SeizureMonkey, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int framesForTheChapter = 60'000;
    constexpr int turn = 500;
    constexpr Room rooms[] = {
        rmSonHideout2,           rmSonHideoutDownstairs2, rmStripClubEntrance,         rmStripClubBackRoom,
        rmStripClubChangingRoom, rmSonHideoutPart2,       rmSonHideoutDownstairsPart2, rmSonHideout3,
        rmSonHideoutDownstairs3};
    unsigned seed = 230;
    for (const Room room : rooms) {
        // Lev's drink is where the next chapter begins.
        const bool isTheDrink = room == rmSonHideout3 || room == rmSonHideoutDownstairs3;
        playthrough::Playthrough run(chapterNamed(isTheDrink ? "BloodMoneyStory" : "Seizure"), seed++);
        SCOPED_TRACE(nameOf(room));
        run.begin(true);
        ASSERT_TRUE(run.player.playUntil(room, framesForTheChapter)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(run.game, turn, played / turn);
            if (!inRoom(room))
                run.player.playUntil(room, 4 * turn);
        }
        EXPECT_FALSE(run.game.logged("no such kind"));
    }
}

} // namespace
} // namespace palmora
