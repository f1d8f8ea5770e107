#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "player/player.hpp"
#include "playtest/monkey.hpp"

// Blood money: the bank's hall, where the robbers hand Lev his hood, the back offices and the strongroom, and then the
// third crime scene, the street and the flat, to Sarrow's drive home. Its playthroughs are the table of chapters' row
// "BloodMoney"; here, the story's way into the bank and random keys in each room.

namespace palmora {
namespace {

using playthrough::chapterNamed;
using playthrough::whereabouts;

constexpr int framesForARoom = 30'000;
constexpr int framesForTheChapter = 60'000;

/// The story's way in lands in the hall with the style that the chapter select gives it.
TEST(BloodMoneyWithItsStory, StartsTheBankAsTheStoryDoes) {
    playthrough::Playthrough run(chapterNamed("BloodMoney"), 225);
    run.begin(true);
    run.game.enter(rmBankEntrance);
    ASSERT_TRUE(run.player.playUntil(rmBankBackRoom, framesForARoom)) << whereabouts();
    EXPECT_EQ(global.style, SonStyle::Hood);
    EXPECT_TRUE(run.player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.level, rmCrimeScene3Floor1);
}

/// Random input in each room of the chapter, put back into the room whenever the keys have taken him out of it.
TEST(BloodMoneyMonkey, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    playthrough::Playthrough run(chapterNamed("BloodMoney"), 226);
    for (const Room room :
         {rmBankEntrance, rmBankSideRoom, rmBankBackRoom, rmBankVault, rmCrimeScene3Floor1, rmCrimeScene3Floor2}) {
        SCOPED_TRACE(nameOf(room));
        run.begin(false);
        run.game.enter(room);
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(run.game, turn, played / turn);
            if (!inRoom(room))
                run.game.enter(room);
        }
    }
    EXPECT_FALSE(run.game.logged("no such kind"));
}

} // namespace
} // namespace palmora
