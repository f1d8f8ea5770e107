#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The seizure of the club, played by the automatic player from the chapter select to Lev's drink before the bank, and
// on from that drink to the card of the bank.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int seizure = 21;
constexpr int bloodMoney = 22;
constexpr int framesForTheChapter = 60'000;
constexpr Room clubFloors[] = {rmStripClubEntrance, rmStripClubBackRoom, rmStripClubChangingRoom};

using playthrough::whereabouts;

bool hasReachedTheDrink() {
    return inRoom(rmSonHideout3);
}

/// The garage under the yacht club leads to the card of the bank, and the card to its hall.
bool hasLeftForTheBank() {
    return inRoom(rmBankEntrance) || (inRoom(rmScene) && global.level == rmBankEntrance);
}

struct Seizure : testing::TestWithParam<int> {
    Stage game{{.seed = 210U + GetParam()}};
    Autoplayer player{game};

    void start(bool withStory) {
        game.chapter(seizure, withStory);
        ASSERT_TRUE(player.playUntil([] { return effector() != nullptr; }, framesForTheChapter));
    }

    void finish() {
        EXPECT_TRUE(player.playUntil(hasReachedTheDrink, framesForTheChapter)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor of the club soon after arriving there.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done =
            playthrough::onEveryFloor(player, hasReachedTheDrink, framesForTheChapter, mishap);
        EXPECT_EQ(done.size(), std::size(clubFloors));
        finish();
    }
};

TEST_P(Seizure, CanBeFinishedWithItsStory) {
    start(true);
    EXPECT_EQ(currentRoom(), rmSonHideout2);
    ASSERT_TRUE(player.playUntil(rmStripClubEntrance, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.title, "SEIZURE");
    finish();
}

TEST_P(Seizure, CanBeFinishedWithoutItsStory) {
    start(false);
    EXPECT_EQ(currentRoom(), rmStripClubEntrance);
    finish();
}

TEST_P(Seizure, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(Seizure, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(true);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(Seizure, CanBeFinishedAfterAPauseOnEveryFloor) {
    start(false);
    onEveryFloor([&] {
        const Room floor = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 60));
        EXPECT_TRUE(player.playUntil(floor, 300));
    });
}

INSTANTIATE_TEST_SUITE_P(Seizure, Seizure, testing::Range(0, 3));

TEST(BloodMoney, LevDrinksWithHisHiredMenAndDrivesToTheBank) {
    Stage game({.seed = 220});
    Autoplayer player(game);
    game.chapter(bloodMoney, true);
    ASSERT_TRUE(player.playUntil(rmSonHideout3, framesForTheChapter));
    ASSERT_TRUE(player.playUntil(rmSonHideoutDownstairs3, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(count(kindOf<objRobberVodka>) + count(kindOf<objRobberVodkaBag>), 2) << "they came down with him";
    EXPECT_TRUE(player.playUntil(hasLeftForTheBank, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.title, "BLOODMONEY");
}

/// Random input in each room of the chapter, each in a game of its own, carried back by the automatic player between
/// turns so that the room sees all of it.
TEST(SeizureMonkey, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    constexpr Room rooms[] = {
        rmSonHideout2,           rmSonHideoutDownstairs2, rmStripClubEntrance,         rmStripClubBackRoom,
        rmStripClubChangingRoom, rmSonHideoutPart2,       rmSonHideoutDownstairsPart2, rmSonHideout3,
        rmSonHideoutDownstairs3};
    unsigned seed = 230;
    for (const Room room : rooms) {
        Stage game({.seed = seed++});
        Autoplayer player(game);
        SCOPED_TRACE(nameOf(room));
        game.chapter(room == rmSonHideout3 || room == rmSonHideoutDownstairs3 ? bloodMoney : seizure, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room))
                player.playUntil(room, 4 * turn);
        }
        EXPECT_FALSE(game.logged("no such kind"));
    }
}

} // namespace
} // namespace palmora
