#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/monkey.hpp"

// The rat's three houses: random keys in the biker bar and on each of their floors, in one game. Their playthroughs
// are the table of chapters' rows "RatHouses", "FirstBlood", "StayDown" and "HouseCall".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForALevel = 40'000;

/// Random input in each room of the stretch, carried back by the automatic player between turns so that every room
/// sees some of it.
TEST(RatLevels, SurviveAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    playthrough::Playthrough run{playthrough::chapterNamed("FirstBlood"), 175};
    Stage& game = run.game;
    Autoplayer& player = run.player;
    run.begin(true);
    ASSERT_TRUE(player.playUntil(rmBikerBar, framesForALevel));
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmBikerBar))
            break; // The cab, or the keys have found their way out.
    }
    for (const char* house : {"FirstBlood", "StayDown", "HouseCall"}) {
        const playthrough::Chapter& level = playthrough::chapterNamed(house);
        for (const Room room : level.floors) {
            SCOPED_TRACE(nameOf(room));
            game.chapter(level.number, false);
            ASSERT_TRUE(player.playUntil(room, framesForALevel));
            for (int played = 0; played < framesOfMonkey; played += turn) {
                playtest::monkey(game, turn, played / turn);
                if (!inRoom(room))
                    player.playUntil(room, 4 * turn);
            }
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
