/*
 * Bakes small plans of two adjoining rooms and checks the placed pieces, the baked form of each
 * value and the fault reports. bake writes the plan as rmDown, returns the reports and, on
 * success, loads the instances that the tests then look through. Pieces from `place` follow the
 * plan's own in that list, so the tests often read the last one.
 */
#include "bake/rooms/rooms.hpp"
#include "bake/stages.hpp"
#include "project.hpp"
#include "two_rooms.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace palmora::bake {
namespace {

using nlohmann::json;
using testing::HasSubstr;

struct Rooms : ProjectTest {
    Rooms() {
        for (const char* file : {"walls", "joints", "doors", "windows"})
            borrow(fmt::format("content/sprites/building/{}.svg", file));
        borrow("src/catalog/kinds.def");
        // The order matters: rmUp follows rmDown, so "next" means rmUp, and "previous" has no room
        // to name.
        write("src/catalog/rooms.def", "ROOM(rmDown)\nROOM(rmUp)\n");
        write("content/sprites/test/things.svg", R"(<svg>
            <sprite name="tilPlain" size="64 64"><rect at="0 0 64 64" fill="wood1"/></sprite>
            <sprite name="sprDesk" size="20 10" origin="center" mask="full" data-class="furniture"/>
            <sprite name="sprCup" size="4 4" origin="center" mask="full" data-class="litter"/></svg>)");
    }

    /// The faults, or nothing and the instances of rmDown in `placed`.
    std::string bake(const std::string& room) {
        write("content/rooms/test/rmDown.toml", room);
        Context context = open();
        bakeRooms(context, bakeSprites(context));
        if (!context.diagnostics.failed()) {
            context.output.commit(root / "build");
            placed = json::parse(readFile(root / "build/data/rooms/rmDown.json"))["instances"];
        }
        return faults(context);
    }

    std::vector<json> all(const std::string& kind) const {
        std::vector<json> found;
        std::ranges::copy_if(placed, std::back_inserter(found), [&](const json& one) { return one["kind"] == kind; });
        return found;
    }

    // Changes only when a bake succeeds and otherwise keeps the last good room, so assert an empty
    // result before reading it.
    json placed;
};

TEST_F(Rooms, APlanBecomesPiecesOnThePitchWithWallsBeforeGlass) {
    ASSERT_EQ(bake(twoRooms('G', "")), "");
    EXPECT_EQ(all("objEditorWallH").size(), 10U);
    EXPECT_EQ(all("objEditorWallV").size(), 5U);
    // A window takes its look from the nearest wall in its create, so the walls have to be there
    // first. That is why it ends the list although it stands in mid-plan.
    EXPECT_EQ(placed.back()["kind"], "objWoodWindowV");
    EXPECT_EQ(placed.back()["x"], 128);
    EXPECT_EQ(placed.back()["y"], 32);
}

TEST_F(Rooms, FurnishingsSlideIntoCornersAndCarryWhatStandsOnThem) {
    ASSERT_EQ(bake(twoRooms('D', "sprDesk 60 70 WN\nsprCup on 6 0")), "");
    const json desk = all("objFurniture").at(0);
    // W and N push the desk against the wall faces at 40. Turned to 90 it is 10 wide and 20 deep,
    // so its centre comes to 45, 50. The cup's offset of 6, 0 turns with the desk into 0, -6,
    // which gives 45, 44.
    EXPECT_EQ(json::array({desk["x"], desk["y"], desk["angle"]}), json::array({45, 50, 90}));
    EXPECT_EQ(json::array({placed.back()["x"], placed.back()["y"]}), json::array({45, 44}));
}

TEST_F(Rooms, ScatteredLitterKeepsClearOfWalls) {
    // The area runs from x 116 to 148, right across the dividing wall at 128 to 136, so cups
    // strewn blindly would land in it.
    ASSERT_EQ(bake(twoRooms('|', "scatter 12 116 50 32 30 sprCup")), "");
    ASSERT_EQ(all("objDecoration").size(), 12U);
    for (const json& cup : all("objDecoration"))
        EXPECT_TRUE(cup["x"] < 128 || cup["x"] > 136) << cup;
}

TEST_F(Rooms, EveryValueFormIsBaked) {
    // What is known during the bake folds into a number: the room is 320 wide, so 32-W becomes
    // -288. What belongs to the instance stays an expression: in H-y the 160 is folded, but y is
    // left as a field. An aim without a "from" starts at the instance's own x and y.
    const std::pair<const char*, const char*> cases[] = {
        {"angle=-90", R"({"set":"image_angle","to":-90})"},
        {R"(global.location="A // B")", R"({"set":"global.location","to":"A // B"})"},
        {"nextroom=next", R"({"set":"nextroom","to":"rmUp"})"},
        {"movex=32-W", R"({"set":"movex","to":-288})"},
        {"movey=H-y", R"({"set":"movey","to":{"plus":[160],"minus":[{"field":"y"}]}})"},
        {"sprite=global.loadout", R"({"set":"sprite_index","to":{"field":"global.loadout"}})"},
        {"angle=-5~10", R"({"set":"image_angle","to":{"jitter":[-5,10]}})"},
        {"angle=any", R"({"set":"image_angle","to":{"jitter":[0,360]}})"},
        {"sprite=sprCup|sprDesk", R"({"set":"sprite_index","to":{"choice":["sprCup","sprDesk"]}})"},
        {"a=aim(3,4)", R"({"set":"a","to":{"aim":[3,4],"from":[{"field":"x"},{"field":"y"}]}})"},
        {"a=aim(objDog,0,15)from(b,2)", R"({"set":"a","to":{"aim":[0,15],"from":[{"field":"b"},2],"kind":"objDog"}})"},
        {"areax1=[128,56]", R"({"set":"areax1","to":[128,56]})"},
        {"grow=0,-2", R"({"grow":[0,-2]})"},
        {"bleed", R"({"do":"bleed"})"},
    };
    for (const auto& [word, step] : cases) {
        ASSERT_EQ(bake(twoRooms('D', fmt::format("objRain 0 0 {}", word))), "") << word;
        // Comparing with an array of one step also shows that the word adds nothing else to the
        // setup.
        EXPECT_EQ(placed.back()["setup"], json::array({json::parse(step)})) << word;
    }
}

TEST_F(Rooms, FaultsNameTheirLineAndReason) {
    // The moves through nextroom are checked against this plan: 72 + 60 = 132 lies in its dividing
    // wall, and 72 + 200 = 272 is beyond its floor.
    write("content/rooms/test/rmUp.toml", twoRooms('D', ""));
    struct Case {
        char between;
        const char* place;
        const char* report;
    };
    const Case cases[] = {
        {'?', "", ":6: error: column 6: '?'"},
        {'D', "objNothing 1 1", ":11: error: there is no kind named objNothing"},
        {'D', "\nsprNothing 1 1", ":12: error: there is no sprite named sprNothing"},
        {'D', "objRain 1 1 nextroom=rmNowhere", "no room named rmNowhere"},
        {'D', "objRain 1 1 nextroom=previous", "no room comes before rmDown"},
        {'D', "objRain 1 1 x=3*4", "cannot read the value"},
        {'D', "objEditorWallH 192 32 sprite=sprTiledWallH", "changes its look at 192, 32"},
        {'D', "sprDesk 128 80", "it stands in the objEditorWallV"},
        {'D', "objCop 72 72\nobjEGangStatic 130 80", ":12: error: a figure at 130, 80 is inside the sprWallV"},
        {'L', "objCop 72 72\nobjEGangStatic 168 72", ":12: error: 168, 72 cannot be reached"},
        {'G', "objCop 72 72\nspot 168 72", ":12: error: 168, 72 cannot be reached"},
        {'D', "sprDesk 118 56 90\nobjCop 72 72\nobjDog 168 72", "cannot be reached"},
        {'D', "objNextroom 72 72", "needs a nextroom"},
        {'D', "objNextroom 72 72 nextroom=next move=60,0", "arrives at 132, 72 in rmUp, inside"},
        {'D', "objNextroom 72 72 nextroom=next move=200,0", "where there is no floor"},
    };
    for (const Case& bad : cases)
        EXPECT_THAT(bake(twoRooms(bad.between, bad.place)), HasSubstr(bad.report)) << bad.place;
    // The counterparts that must pass: with a free D the dog can be reached and 72 + 96 = 168
    // lands on floor, and behind an L "unchecked" waives the test of reach.
    EXPECT_EQ(bake(twoRooms('D', "objCop 72 72\nobjDog 168 72\nobjNextroom 72 72 nextroom=next move=96,0")), "");
    EXPECT_EQ(bake(twoRooms('L', "objCop 72 72\nobjDog 168 72 unchecked")), "");
}

} // namespace
} // namespace palmora::bake
