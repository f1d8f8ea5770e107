#include "frame/story.hpp"
#include "game/frame/frame_test.hpp"
#include "presentation/dates.hpp"

namespace palmora {
namespace {

constexpr std::string_view warStamp = "APR 17TH, 1985\nHONOLULU, HAWAII";

struct WarDate : FrameTest {
    /// Opens a date card on the stamps as they stand and lets it roll through.
    bool cardReads(std::string_view text) {
        game.arena(640, 480, rmLevelTest, {{kindOf<objPlayerZebra>, {100, 100}}, {kindOf<objDate>, {}}});
        game.step(146);
        return game.drewText(text);
    }
};

// The second act ends in the autumn of 1991; the war the third act opens on is years before it.
TEST_F(WarDate, TheStoryCrossesIntoTheWarOnItsOwnDate) {
    setDate(earlyNovember);
    defineRoom(rmScore, {});
    enterFloor(rmFansLevel2Floor1);
    requestNextStoryRoom();
    ASSERT_TRUE(game.until(rmScore, 13));
    EXPECT_EQ(global.parttitle, "CLIMAX");
    EXPECT_EQ(global.year1, 1985);
    EXPECT_TRUE(cardReads(warStamp));
    EXPECT_FALSE(game.drewText("1991"));
}

TEST_F(WarDate, TheChapterSelectDatesTheWarWithAndWithoutTheStory) {
    for (const bool story : {true, false}) {
        SCOPED_TRACE(story);
        setDate(halloween);
        scrStartLevel(9, story);
        EXPECT_EQ(global.year1, 1985);
        EXPECT_EQ(global.year2, 1985);
        EXPECT_TRUE(cardReads(warStamp));
    }
}

} // namespace
} // namespace palmora
