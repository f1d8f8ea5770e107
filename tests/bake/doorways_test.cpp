/*
 * Checks that the room bake reports a doorway or wall gap that leaves the 14-pixel player no lane,
 * and stays silent where one is left. Each case is a room text that is written, baked and turned
 * into the collected reports, so an empty string means that the room passed.
 */
#include "bake/rooms/rooms.hpp"
#include "bake/stages.hpp"
#include "project.hpp"
#include "two_rooms.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace palmora::bake {
namespace {

using testing::HasSubstr;

/// Two rooms one above the other, with a gap left in the wall between them from 64,64 to 96,64, on line 7.
std::string aboveAGap(std::string_view place) {
    return fmt::format(R"(size = [192, 160]
origin = [32, 32]
legend = "a tilPlain"
plan = '''
+-+-+-+
|a a a|
+-+ +-+
|a a a|
+-+-+-+'''
place = '''
{}
''')",
                       place);
}

struct Doorways : ProjectTest {
    Doorways() {
        for (const char* file : {"walls", "joints", "doors", "windows"})
            borrow(fmt::format("content/sprites/building/{}.svg", file));
        borrow("src/catalog/kinds.def");
        write("src/catalog/rooms.def", "ROOM(rmDown)\n");
        write("content/sprites/test/things.svg", R"(<svg>
            <sprite name="tilPlain" size="64 64"><rect at="0 0 64 64" fill="wood1"/></sprite>
            <sprite name="sprDesk" size="20 10" origin="center" mask="full" data-class="furniture"/>
            <sprite name="sprRug" size="20 10" origin="center" mask="full" data-class="rug"/></svg>)");
    }

    std::string bake(const std::string& room) {
        // Each call replaces the same room and opens a new context, so no report carries over from
        // one case to the next.
        write("content/rooms/test/rmDown.toml", room);
        Context context = open();
        bakeRooms(context, bakeSprites(context));
        return faults(context);
    }
};

// A desk turned by 90 covers 10 pixels across and 20 down: at 143 it spans x 138 to 148, at 160 it
// spans x 155 to 165.
TEST_F(Doorways, ADoorwayPassesWhileALaneOfThePlayersWidthStaysFree) {
    struct Case {
        char between;
        const char* place;
    };
    // The wall over the doorway leaves 24 pixels, from y 40 to 64.
    const Case free[] = {
        {'D', ""},
        {'L', ""},
        {'D', "sprDesk 143 70 90"}, // Beside the doorway, down to y 60: 20 pixels are left.
        {'D', "sprRug 131 56 90"},  // Flat on the floor.
        {'D', "sprDesk 160 56 90"}, // Far enough from the wall to stand between.
        {'|', "sprDesk 143 56 90"}, // There is no doorway.
        {' ', "objEditorDoorV 128 32 unchecked\nsprDesk 143 56 90"},
    };
    for (const Case& room : free)
        EXPECT_EQ(bake(twoRooms(room.between, room.place)), "") << room.place;
    EXPECT_EQ(bake(aboveAGap("sprDesk 60 84")), ""); // 26 pixels are left beside it.
}

TEST_F(Doorways, ABlockedDoorwayIsReportedOnItsLineWithWhatBlocksItAndWhere) {
    struct Case {
        std::string room;
        std::vector<const char*> report;
    };
    const Case blocked[] = {
        {twoRooms('D', "sprDesk 143 56 90"),
         {":6: error: the player (14 px) cannot pass the doorway of the objEditorDoorV at 128, 32:",
          "the sprWallH of line 5 takes x 128 to 150, y 32 to 40",
          "the sprDesk of line 11 takes x 138 to 148, y 46 to 64",
          "the widest lane free from 14 px before the wall to 14 px beyond it is 6 px"}},
        {twoRooms('L', "\nsprDesk 118 58 90"), {":6: error:", "objEditorDoorV at 128, 32", "sprDesk of line 12"}},
        {twoRooms(' ', "objEditorDoorV 128 32\nsprDesk 143 56 90"), {":11: error:", "sprDesk of line 12"}},
        {aboveAGap("sprDesk 80 70"),
         {":7: error: the player (14 px) cannot pass the gap in the wall at 64, 64:",
          "the sprDesk of line 11 takes x 70 to 90, y 65 to 75", "is 6 px"}},
    };
    for (const Case& room : blocked) {
        const std::string faults = bake(room.room);
        for (const char* part : room.report)
            EXPECT_THAT(faults, HasSubstr(part)) << room.room;
    }
}

} // namespace
} // namespace palmora::bake
