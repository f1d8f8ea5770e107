/*
 * Checks how the text files of a custom level are parsed: header, floor objects, tiles, cutscene,
 * actors and items. The texts are built in memory, a value a line, and handed to the readers, so
 * no level is written to disk. The formats carry no record separators, and many tests therefore
 * place a known record or line after the one in question to show that it was read to its exact
 * end. Bad input has to raise LevelRefused, and for headers and floors the reported line is
 * checked too.
 */
#include "assets/building.hpp"
#include "assets/floors.hpp"
#include "assets/frame.hpp"
#include "assets/furnishings.hpp"
#include "editor/cutscene_files.hpp"
#include "editor/level_files.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

/// One value a line, as the editor writes them.
std::string lines(std::initializer_list<std::string_view> values) {
    // Each value ends in a newline, the last one too, so results can be joined with + and the line
    // numbers simply add up.
    std::string text;
    for (std::string_view value : values)
        text += std::string(value) + "\n";
    return text;
}

// Needs the game fixture because object and sprite numbers come from the global asset-order lists;
// the cutscene tests further down do without it.
struct LevelFiles : GameTest {
    // Numbers are looked up by name, so the records stay right if the order of the list changes.
    std::string kind(std::string_view name) const { return std::to_string(global.asset_order0.numberOf(name).value()); }
    std::string sprite(std::string_view name) const {
        return std::to_string(global.asset_order1.numberOf(name).value());
    }
    FloorObjects floor(const std::string& records) const {
        return readFloorObjects("level0.play", "0\n0\n" + records, global.asset_order0, global.asset_order1);
    }
    /// The line of the refusal, or 0 if the floor was read.
    int refusedLine(const std::string& records) const {
        try {
            floor(records);
        } catch (const LevelRefused& refused) {
            // A refusal must also name the file it was given, checked here once for each floor
            // case.
            EXPECT_EQ(refused.fault.file, "level0.play");
            return refused.fault.line;
        }
        // Lines count from 1, so 0 cannot be mistaken for a refusal.
        return 0;
    }
};

std::string header(std::string_view floors, std::string_view song, std::string_view end) {
    return fmt::format("ROOFTOPS\n{}\nVERA\n4\n5\n6\n7\n8\n{}\n10\n11\n{}\n", floors, song, end);
}

TEST_F(LevelFiles, TheHeaderGivesNameFloorsSongAndSize) {
    const LevelHeader oneFloor = readHeader("level.kst", header("0", "3", "1000\n700"));
    EXPECT_EQ(oneFloor.name, "ROOFTOPS");
    EXPECT_EQ(oneFloor.author, "VERA");
    EXPECT_EQ(oneFloor.lastFloor, 0);
    EXPECT_EQ(oneFloor.song, 3);
    EXPECT_EQ(oneFloor.endX, 1000);
    EXPECT_EQ(oneFloor.endY, 700);
    // Width and height may share a line or take one each; both forms give the same size.
    const LevelHeader sameLine = readHeader("level.kst", header("2", "3", "1000 700"));
    EXPECT_EQ(sameLine.endX, 1000);
    EXPECT_EQ(sameLine.endY, 700);
    EXPECT_EQ(sameLine.lastFloor, 2);
    // The browser reads no further than the author.
    EXPECT_EQ(readHeaderSummary("level.kst", "ROOFTOPS\n1\nVERA").lastFloor, 1);
}

TEST_F(LevelFiles, AHeaderItCannotTrustIsRefusedWithItsLine) {
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {header("-1", "3", "1000\n700"), 2},  // no floor at all
        {header("2.5", "3", "1000\n700"), 2}, // a quota that is never met
        {header("many", "3", "1000\n700"), 2},
        {header("99", "3", "1000\n700"), 2},
        {header("1", "loud", "1000\n700"), 9},
        {header("1", "3", "1000\n-5"), 12},
        {header("1", "3", "1000.5\n700"), 12},
        {header("1", "3", "100000\n700"), 12},
        {header("1", "3", "1000"), 13}, // ends where the height should stand
        {"ROOFTOPS\n1\n", 3},
    };
    for (const auto& c : cases) {
        try {
            readHeader("level.kst", c.text);
            // Carries on with the next case, and prints the text that got through.
            ADD_FAILURE() << "read " << c.text;
        } catch (const LevelRefused& refused) {
            EXPECT_EQ(refused.fault.line, c.line) << c.text << refused.what();
        }
    }
}

TEST_F(LevelFiles, EachKindReadsItsOwnRecordLength) {
    // Every record is followed by a plain one, which lines up only if the one before it was read to its end.
    const std::string plain = lines({kind("objChairWood"), "40", "50", sprite("sprTable"), "90", "1"});
    const std::string records = lines({kind("objDarkness"), "1", "2", "3", "4"}) + plain +
                                lines({kind("objRain"), "0"}) + plain +
                                lines({kind("objRain"), "2", "0", "10", "0", "10", "20", "30", "20", "30"}) + plain +
                                lines({kind("objJungleEveningOverlay"), "1"}) + plain +
                                lines({kind("objEditorBarrier"), "10", "20", "3", "90"}) + plain +
                                lines({kind("objVBorder"), "10", "20", "1", "2", "-1"}) + plain +
                                lines({kind("objNextroom"), "-32", "64", "2", "1", "0", "-4", "1", "0", "-300"}) +
                                plain + lines({kind("objElevator"), "100", "200", "180", "1", "10", "-20"}) + plain +
                                lines({kind("objEditorDoorV"), "64", "96", sprite("sprDoorV"), "7", "1", "7"}) + plain;
    const FloorObjects objects = floor(records);
    // Nine records under test, each with its plain one, make 18: those under test have even
    // indexes, the plain ones odd. The assert guards the indexing below.
    ASSERT_EQ(objects.records.size(), 18u);
    for (std::size_t i = 1; i < objects.records.size(); i += 2) {
        EXPECT_EQ(objects.records[i].kind, kindOf<objChairWood>) << "after record " << i - 1;
        EXPECT_EQ(objects.records[i].sprite, sprTable);
        EXPECT_EQ(objects.records[i].frame, 1);
    }
    const auto& r = objects.records;
    EXPECT_EQ(r[0].layout, RecordLayout::Darkness);
    // The fields 1, 2, 3, 4 are read as x1, x2, y1, y2, both x values first and not corner by
    // corner.
    EXPECT_EQ(r[0].area.x2, 2);
    EXPECT_EQ(r[0].area.y1, 3);
    // Rain states how many dry areas follow, so its record varies in length: 0 has nothing after
    // it, while 2 takes eight more values.
    EXPECT_TRUE(r[2].dryAreas.empty());
    EXPECT_EQ(r[4].dryAreas.size(), 2u);
    EXPECT_EQ(r[4].dryAreas[1].y2, 30);
    EXPECT_TRUE(r[6].sunset);
    EXPECT_EQ(r[8].angle, 90);
    // The side is the last of the five border fields, and -1 must keep its sign.
    EXPECT_EQ(r[10].side, -1);
    EXPECT_EQ(r[10].yscale, 2);
    EXPECT_EQ(r[12].position, (Point{32, 64})); // stored at -32: the reader takes the distance
    EXPECT_EQ(r[12].xscale, 2);
    EXPECT_EQ(r[12].nextFloor, 1);
    EXPECT_EQ(r[12].movey, -300);
    // The elevator stores an offset but the record holds the target: 100 + 10 = 110 and 200 - 20 =
    // 180.
    EXPECT_EQ(r[14].movex, 110);
    EXPECT_EQ(r[14].movey, 180);
    EXPECT_TRUE(r[16].solid);
    EXPECT_EQ(r[16].sprite, sprDoorV);
}

TEST_F(LevelFiles, MarkersBecomeTheLevelsOwnKindsAndWhatNamesNothingThePlaceholder) {
    // The same five fields follow each kind number, so the differences checked below come from the
    // kind alone.
    const std::string anyKind = lines({"40", "50", sprite("sprTable"), "0", "0"});
    const FloorObjects objects =
        floor(lines({"2387"}) + anyKind + lines({"2345"}) + anyKind + lines({"-1"}) + anyKind + lines({"999999"}) +
              anyKind + lines({kind("objLoadLevel")}) + anyKind + lines({kind("obj_mobilecontroller")}) + anyKind);
    ASSERT_EQ(objects.records.size(), 6u);
    // The two marker numbers are swapped for fixed places in the kind list, and their sprite is
    // replaced as well: the sprTable in the record is ignored.
    EXPECT_EQ(objects.records[0].kind, findKind(global.asset_order0.names[763]));
    EXPECT_EQ(objects.records[0].sprite, findSprite(global.asset_order1.names[1243]));
    EXPECT_EQ(objects.records[1].kind, findKind(global.asset_order0.names[764]));
    EXPECT_EQ(objects.records[1].sprite, findSprite(global.asset_order1.names[1258]));
    // Records 2 and 3 carry numbers outside the list. Records 4 and 5 name kinds that are in the
    // list, yet a level may not place them, so they turn into placeholders too. All four keep the
    // sprite they were given.
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(objects.records[i].kind, kindOf<objPlaceholder>) << i;
        EXPECT_EQ(objects.records[i].sprite, sprTable) << i; // read as a plain record, so the next lines up
    }
}

TEST_F(LevelFiles, AFloorItCannotTrustIsRefusedAtTheLine) {
    const std::string table = kind("objChairWood");
    const struct {
        std::string records;
        int line;
    } cases[] = {
        {lines({table, "40", "50", sprite("sprTable"), "0"}), 8}, // cut short
        {lines({table, "40", "fifty", sprite("sprTable"), "0", "0"}), 5},
        {lines({table, "40", "50", "99999", "0", "0"}), 6}, // beyond the sprite list
        {lines({table, "40", "50", "-2", "0", "0"}), 6},
        {lines({table, "40", "50", "1.5", "0", "0"}), 6},
        {lines({kind("objRain"), "100000"}), 4},                // more dry patches than any rain has
        {lines({kind("objRain"), "3", "0", "1", "2", "3"}), 9}, // the file ends where the rest should stand
        {lines({table, "99999999", "50", "-1", "0", "0"}), 4},
        {lines({table, "nan", "50", "-1", "0", "0"}), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusedLine(c.records), c.line) << c.records;
    // Blank lines after the last record end the file; a floor without records is empty.
    EXPECT_EQ(floor(lines({table, "40", "50", "-1", "0", "0", "", "  ", ""})).records.size(), 1u);
    // Only the two lead lines are left here, and that is a valid floor.
    EXPECT_TRUE(floor("").records.empty());
    // A sprite of -1 means none and gives the default Sprite, while -2 above is refused.
    EXPECT_EQ(floor(lines({table, "40", "50", "-1", "0", "0"})).records[0].sprite, Sprite{});
}

TEST_F(LevelFiles, TilesTakeTheirSizeFromTheirLayer) {
    const std::string set = std::to_string(global.asset_order2.numberOf("tilAsphalt").value());
    // Three tiles that differ in depth, the sixth value: -99 gives a size of 8, while its
    // neighbour -98 and the far-off 1000 give 16.
    const auto tiles =
        readFloorTiles("level0.tls",
                       lines({set, "16", "32", "64", "96", "-99"}) + lines({set, "0", "0", "0", "0", "-98"}) +
                           lines({set, "0", "0", "0", "0", "1000"}),
                       global.asset_order2);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].tileSet, tilAsphalt);
    EXPECT_EQ(tiles[0].source, (Point{16, 32}));
    EXPECT_EQ(tiles[0].position, (Point{64, 96}));
    EXPECT_EQ(tiles[0].size, 8);
    EXPECT_EQ(tiles[1].size, 16);
    EXPECT_EQ(tiles[2].size, 16);
    // A tile set number past the end of the list is refused, unlike an object kind, which would
    // become a placeholder.
    EXPECT_THROW(readFloorTiles("level0.tls", lines({"100000", "0", "0", "0", "0", "0"}), global.asset_order2),
                 LevelRefused);
    // Three of the six values: a tile cut short refuses the file rather than being dropped.
    EXPECT_THROW(readFloorTiles("level0.tls", lines({set, "0", "0"}), global.asset_order2), LevelRefused);
}

TEST(FloorFileNames, OnlyTheEndingChanges) {
    // The floor number goes between the name and its ending.
    EXPECT_EQ(floorFileName("MINE/level.play", 2, ".tls"), "MINE/level2.tls");
    // The folder here has endings of its own, so only the last one in the whole path may be
    // replaced.
    EXPECT_EQ(floorFileName("a.kst.play/level.play", 12, ".csf"), "a.kst.play/level12.csf");
}

TEST(CutsceneFiles, ReadsTriggersFramesAndDialogues) {
    // The second count is the index of the last frame, so 1 stands for two frames, while triggers,
    // actions and dialogues are given as plain counts.
    const std::string text = lines({
        "2", // triggers
        "100",
        "100",
        "200",
        "200",
        "0",
        "0",
        "1440",
        "768",
        "1", // frames 0 and 1
        "2", // frame 0: a walk and a dialogue
        "0",
        "1",
        "2",
        "0",
        "0",
        "100",
        "0",
        "Guard",
        "Player",
        "1",
        "2",
        "0",
        "1",
        "0",
        "0",
        "Guard",
        "0", // frame 1: nothing
        "1", // one dialogue entry
        "WHO GOES THERE",
        "",
        "-1",
        "Guard",
    });
    const CutsceneFile cutscene = readCutscene("level0.csf", text);
    ASSERT_EQ(cutscene.triggers.size(), 2u);
    // A trigger of exactly 0, 0, 1440, 768 stands for one set off by an actor. One less in height,
    // 767, is an ordinary area again.
    EXPECT_FALSE(cutscene.triggers[0].byActor());
    EXPECT_TRUE(cutscene.triggers[1].byActor());
    EXPECT_FALSE((CutsceneTrigger{0, 0, 1440, 767}.byActor()));
    ASSERT_EQ(cutscene.frames.size(), 2u);
    ASSERT_EQ(cutscene.frames[0].size(), 2u);
    // A frame without actions keeps its place, so the frames after it hold their index.
    EXPECT_TRUE(cutscene.frames[1].empty());
    const CutsceneAction& walk = cutscene.frames[0][0];
    EXPECT_EQ(walk.type, CutsceneStep::Walk);
    EXPECT_EQ(walk.points, (std::vector<Point>{{0, 0}, {100, 0}}));
    EXPECT_EQ(walk.actor, "Guard");
    EXPECT_EQ(walk.focus, "Player");
    const CutsceneAction& talk = cutscene.frames[0][1];
    EXPECT_EQ(talk.pages, 2);
    EXPECT_EQ(talk.lastPage, 1);
    EXPECT_EQ(talk.firstPage, 0);
    ASSERT_EQ(cutscene.dialogues.size(), 1u);
    EXPECT_EQ(cutscene.dialogues[0].portrait, -1);
    // A blank dialogue line is a value and is kept. Were it skipped, the portrait would be read as
    // text.
    EXPECT_EQ(cutscene.dialogues[0].line2, "");
}

TEST(CutsceneFiles, EveryActionReadsToItsFocusLine) {
    // Each action is followed by a wait, whose focus line tells that the action before it was read to its end.
    const struct {
        CutsceneStep type;
        // The values between the action's type and its focus line. The views point at string
        // literals, so they outlive the table.
        std::vector<std::string_view> after;
    } actions[] = {
        {CutsceneStep::ChangeSprite, {"12", "Guard"}},
        {CutsceneStep::Animate, {"Guard", "1", "5", "0", "0"}},
        {CutsceneStep::Attack, {"Guard", "0", "90", "Player", "1", "10"}},
        {CutsceneStep::Die, {"Guard", "1", "2", "180"}},
        {CutsceneStep::PlaySound, {"0", "4"}},
        {CutsceneStep::PlayMusic, {"0", "musRain.mp3"}},
        {CutsceneStep::StopMusic, {"0", "1", "30", "0"}},
        {CutsceneStep::SequenceEnd, {"1"}},
        {CutsceneStep::NextLevel, {"1", "5"}},
        {CutsceneStep::ActivateItem, {"Key", "1", "1"}},
        {CutsceneStep::Rotate, {"Guard", "90", "1"}},
    };
    for (const auto& a : actions) {
        // No triggers, last frame 0, two actions, then the type of the first.
        std::string text = lines({"0", "0", "2", std::to_string(static_cast<int>(a.type))});
        for (std::string_view line : a.after)
            text += std::string(line) + "\n";
        // The focus ends the action under test; then come a wait of 3 with its own focus and a
        // dialogue count of 0. A reader one value short or long would put something other than
        // FOCUS in the first focus or fail on the wait.
        text += lines({"FOCUS", "5", "3", "0", "WAITED", "0"});
        const CutsceneFile cutscene = readCutscene("level0.csf", text);
        ASSERT_EQ(cutscene.frames[0].size(), 2u);
        EXPECT_EQ(cutscene.frames[0][0].focus, "FOCUS") << static_cast<int>(a.type);
        EXPECT_EQ(cutscene.frames[0][1].wait, 3);
        EXPECT_EQ(cutscene.frames[0][1].focus, "WAITED");
        if (a.type == CutsceneStep::PlayMusic) {
            // The file ending is dropped: musRain.mp3 is held as musRain.
            EXPECT_EQ(cutscene.frames[0][0].music, "musRain");
        }
    }
}

TEST(CutsceneFiles, RefusesUnknownActionsAndCountsBeyondTheFile) {
    // A count is held against what follows it: five triggers need twenty values and find four, and
    // a dialogue takes four lines, so HELLO and a blank do not fill even the first.
    const std::string cases[] = {
        lines({"0", "0", "1", "14", "x"}), // no such action
        lines({"0", "0", "1", "-1", "x"}),
        lines({"5", "0", "0", "10", "10"}),       // five triggers, one there
        lines({"0", "3", "0", "0"}),              // four frames, two there
        lines({"0", "0", "0", "2", "HELLO", ""}), // two dialogue entries, half of one there
        lines({"0", "999999", "0"}),
    };
    for (const std::string& text : cases)
        EXPECT_THROW(readCutscene("level0.csf", text), LevelRefused) << text;
}

TEST(CutsceneFiles, ActorsAndItemsHaveTheirRecordLengths) {
    // Fourteen values without the path count, which is added per actor below so that one record
    // can serve with and without paths.
    const std::string actor =
        lines({"Guard", "-1", "180", "-40", "50", "0", "skip", "skip", "1", "0", "0", "24", "1", "0"});
    const auto actors =
        readActors("level0.npc", lines({"2"}) + actor + lines({"0"}) + actor + lines({"2", "1", "2", "3", "4"}));
    ASSERT_EQ(actors.size(), 2u);
    // Stored as -40: as with room exits, the distance from zero is taken.
    EXPECT_EQ(actors[0].position, (Point{40, 50}));
    EXPECT_TRUE(actors[0].paths.empty());
    // The path count is in points, so 2 is followed by four numbers.
    EXPECT_EQ(actors[1].paths, (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(actors[1].dir, 180);
    EXPECT_TRUE(actors[1].triggerUsed);
    EXPECT_EQ(actors[1].triggerType, 0);
    // The count promises two actors and the text ends after the first, so nothing is returned, not
    // even the one that was whole.
    EXPECT_THROW(readActors("level0.npc", lines({"2"}) + actor + lines({"0"})), LevelRefused);

    // The flags alternate 1, 0, 1, 0, so a reader that slipped by one field would turn them round.
    // The two texts at the end belong to the record.
    const auto items =
        readItems("level0.itm", lines({"1", "Key", "-1", "45", "10", "20", "1", "0", "1", "0", "a", "b"}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].angle, 45);
    EXPECT_TRUE(items[0].on);
    EXPECT_FALSE(items[0].show);
    EXPECT_TRUE(items[0].finish);
}

} // namespace
} // namespace palmora
