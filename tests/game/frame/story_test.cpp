/*
 * Checks how the story moves from one room to the next: which room, level, song, quota and title
 * follow a chapter choice or a drive away. The tests enter a floor, trigger the move and read the
 * globals it leaves behind. Several cases run in one game on purpose, so a value left over from
 * the previous case is noticed.
 */
#include "assets/songs.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "game/frame/frame_test.hpp"

namespace palmora {
namespace {

using Story = FrameTest;

TEST_F(Story, ChaptersWithoutARowBorrowOne) {
    // The row order matters. The last case sets no title and so sees the one from the row before,
    // and the -1 quotas show that the 3 of chapter 20 is not carried along.
    const struct {
        int chapter;
        bool story;
        Room next;
        int quota;
    } cases[] = {
        {20, true, rmSonHideout2, 3},
        {20, false, rmScene, 3},
        {27, true, rmIntro, -1},
        {-1, false, rmTutorialFloor1, -1},
    };
    for (const auto& [chapter, story, next, quota] : cases) {
        scrStartLevel(chapter, story);
        EXPECT_EQ(global.next, next) << chapter;
        EXPECT_EQ(global.rooms_quote, quota) << chapter;
        EXPECT_EQ(global.title, "SEIZURE"); // The tutorial sets no card.
    }
}

TEST_F(Story, AChapterStartsOnFreshFloors) {
    enterFloor(rmTutorialFloor1, {bystander()});
    // The floor is left without enemies. If starting the chapter reused it as it stood, none would
    // be there.
    destroyAll<objEnemy>();
    enterFloor();
    game.chapter(0, false);
    EXPECT_TRUE(exists<objEnemy>());
    EXPECT_TRUE(isPlaying(musTutorial));
}

TEST_F(Story, DrivingAwayChoosesRoomAndMusic) {
    const struct {
        Room from, to, level;
        Song playing;
    } cases[] = {
        {rmDiner, rmScene, rmMallFloor1, musMall},
        {rmPizzaPlace, rmReturn, rmDiner, musBar},
        {rmCrimeScene3Floor1, rmReturn, rmCopApartment3Floor1, musBar},
        {rmTattoo, rmTalkShow, rmPoliceStationFloor1, {}},
        {rmLodge1, rmScore, rmTitle, musScoreScreen},
        {rmLodge2, rmScore, rmTitle, {}},
        {rmSonHideoutDownstairs2, rmScene, rmStripClubEntrance, musStripClub},
    };
    for (const auto& [from, to, level, playing] : cases) {
        SCOPED_TRACE(nameOf(from));
        defineRoom(to, {});
        enterFloor(from);
        scrPlaySong(musBar);
        requestNextStoryRoom();
        ASSERT_TRUE(game.until(to, 13));
        EXPECT_EQ(global.level, level);
        // currentsong may still name a song that has stopped, so it counts only while playing; an
        // empty Song in the table means silence.
        EXPECT_EQ(isPlaying(global.currentsong) ? global.currentsong : Song{}, playing);
    }
    EXPECT_EQ(global.song, musDiner); // Left for the return card.
    // This is what stands after the last row, the one that leads to the strip club.
    EXPECT_EQ(global.rooms_quote, 3);
    EXPECT_FALSE(game.logged("does not go on from rmLodge1"));
    EXPECT_TRUE(game.logged("does not go on from rmLodge2"));
}

TEST_F(Story, StartSettingsApplyOnlyWhenARoomIsBuilt) {
    global.myscore = 500;
    global.done = true;
    enterFloor(rmHenchmanLevel1Floor1, {bystander()});
    EXPECT_EQ(global.myscore, 0);
    EXPECT_FALSE(global.done);
    EXPECT_TRUE(global.maskon);

    global.myscore = 500;
    enterFloor(rmFansHeadQuarters);
    game.enter(rmHenchmanLevel1Floor1);
    EXPECT_EQ(global.myscore, 500);
    // The test doesn't set done a second time; it turned true on the way through the rooms, and
    // applying the start settings again would have cleared it.
    EXPECT_TRUE(global.done);
}

TEST_F(Story, EveryScreenSetsAllFourLinks) {
    enterFloor(rmJungle3);
    EXPECT_EQ(global.left, rmJungle4);
    EXPECT_EQ(global.down, rmJunglePlace2);
    // Entered straight after a screen with left and down links, so a link this screen failed to
    // set would still hold the jungle's room.
    enterFloor(rmCamp1);
    EXPECT_FALSE(global.left || global.down || global.up);
    EXPECT_EQ(global.right, rmJungleScene);
    EXPECT_EQ(global.title, "THE AMBUSH");
}

} // namespace
} // namespace palmora
