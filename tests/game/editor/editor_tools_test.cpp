/*
 * Drives the editor's tools through simulated mouse and keys and checks what they lay, erase,
 * choose and preview. A few tests call the lookup tables and geometry functions directly, with no
 * room open. The others mostly build on EditorTest, which opens the editor and cancels its
 * settings window, so a test that needs another character spawns that window again. Expected
 * positions follow from two grids: tiles lie on 16 px cells and walls on 32 px cells. Input takes
 * effect as frames are stepped, so a check follows the frames that its clicks and keys need.
 */
#include "assets/building.hpp"
#include "assets/editor.hpp"
#include "assets/figures.hpp"
#include "assets/vehicles.hpp"
#include "editor/editor_files.hpp"
#include "editor/tile_tools.hpp"
#include "game/editor/editor_fixture.hpp"

#include <algorithm>

namespace palmora {
namespace {

using editor::cornerLayer;
using editor::floorLayer;
using editor::overlayLayer;

// Each row gives a character and the enemy groups open to him, indexed as in global.available.
// Character 4 has groups 2 and 5, the pair that the group arrows step between further down.
// Characters 9 and -1 must give an answer too, with every group shut.
TEST(EditorTables, EveryCharacterMeetsHisOwnGroupsAndNoOneElseDoes) {
    using Groups = std::array<bool, editor::groupCount>;
    const struct {
        int character;
        Groups groups;
    } cases[] = {
        {0, {0, 1, 0, 0, 0, 0}}, {1, {0, 1, 0, 0, 0, 0}}, {2, {1, 1, 0, 0, 0, 0}},  {3, {0, 0, 0, 0, 1, 0}},
        {4, {0, 0, 1, 0, 0, 1}}, {5, {1, 0, 0, 0, 0, 0}}, {6, {1, 0, 0, 0, 0, 0}},  {7, {0, 0, 0, 1, 0, 0}},
        {8, {0, 1, 0, 0, 0, 0}}, {9, {0, 0, 0, 0, 0, 0}}, {-1, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrEnemiesAvailable(c.character), c.groups) << "character " << c.character;
    EXPECT_EQ(scrEditorInitWeapons(0, 0)[2].label, "Double Barrel");
    // A pair of arguments with no weapons to offer gives an empty list.
    EXPECT_TRUE(scrEditorInitWeapons(6, 0).empty());
    EXPECT_TRUE(scrEditorInitWeapons(0, 2).empty());
}

// One ending is taken off, once, and just from the very end. A folder called levels.kst keeps its
// name, and rooftops.kst.kst still ends in .kst afterwards.
TEST(EditorTables, KstIsTakenOnlyFromTheEndOfAName) {
    EXPECT_EQ(editor::withoutKst("/home/vera/levels.kst/rooftops.kst"), "/home/vera/levels.kst/rooftops");
    EXPECT_EQ(editor::withoutKst("/home/vera/levels.kst/rooftops"), "/home/vera/levels.kst/rooftops");
    EXPECT_EQ(editor::withoutKst("rooftops.kst.kst"), "rooftops.kst");
}

// The rectangle is 48 px square, so each side takes three 16 px strips and four sides make twelve.
// Whether a strip counts as inside is judged by its centre, 8 px in from its corner. The first
// outer strip lies at 48,64 with its centre at 56,72, left of the edge at 64.
TEST(EditorTables, EdgeStripsLieOutsideForTheUpperRowsAndInsideForTheLower) {
    const std::vector<EdgeTile> outer = edgeStrips({64, 64}, {112, 112}, {16, 0});
    const std::vector<EdgeTile> inner = edgeStrips({64, 64}, {112, 112}, {0, 128});
    ASSERT_EQ(outer.size(), 12u);
    ASSERT_EQ(inner.size(), 12u);
    for (const EdgeTile& tile : outer)
        EXPECT_FALSE(Box(64, 64, 112, 112).contains(tile.at + Point{8, 8})) << tile.at.x << "," << tile.at.y;
    for (const EdgeTile& tile : inner)
        EXPECT_TRUE(Box(64, 64, 112, 112).contains(tile.at + Point{8, 8})) << tile.at.x << "," << tile.at.y;
    EXPECT_EQ(outer[0].source, (Point{16, 0})) << "the left strip is the group's second cell";
    EXPECT_EQ(outer[0].at, (Point{48, 64}));
}

// Built on GameTest because EditorTest would already have cancelled the settings window that is
// looked for here.
TEST_F(GameTest, AFreshEditorOpensOnLevelWithTheSettingsWindowUpAndOnlyTheGang) {
    game.enter(rmEditor);
    game.step(2);
    const objEditor& editor = *first<objEditor>();
    EXPECT_EQ(editor.select, EditorTab::Level);
    EXPECT_EQ(editor.currenttileset, 0);
    EXPECT_EQ(editor.tilex[0], 0);
    EXPECT_EQ(editor.currentwall, 0);
    EXPECT_EQ(editor.enemydir, 0);
    EXPECT_FALSE(global.level);
    EXPECT_EQ(count(kindOf<objSelectPlayer>), 1);
    // Only entry 1 is open, and the palette's current group agrees with it.
    EXPECT_EQ(global.available, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(editor.palette.currentetype, 1);
    EXPECT_EQ(editor.palette.current(), sprEGangWalkUzi);
    EXPECT_EQ(editor.palette.currentKind(), kindOf<objEGangStatic>);
    EXPECT_FALSE(game.drew(sprEditorCursor)) << "the editor draws nothing of its own";
}

TEST_F(EditorTest, TabsChangeOnTheStripAndWithCtrlDigitsButTheStripIsHeldOffByAWindow) {
    // Tabs on the strip are 58 px wide, so this lands 10 px into tab 2, counting from 0.
    clickAt({panel + 58 * 2 + 10, 24});
    EXPECT_EQ(editor().select, EditorTab::Enemy);
    // Controls belong to the tab that is open. Changing tabs has to remove the old ones as well as
    // make the new, which the counts below check.
    EXPECT_EQ(count(kindOf<objNextButton>), 2);
    chooseTab(0);
    EXPECT_EQ(editor().select, EditorTab::Build);
    EXPECT_EQ(count(kindOf<objCheckbox>), 10);
    EXPECT_EQ(count(kindOf<objButtons>), 4);
    chooseTab(4);
    EXPECT_EQ(count(kindOf<objCheckbox>) + count(kindOf<objButtons>), 0) << "the Level tab has no controls";

    game.press(Key::Escape);
    game.step();
    game.press(Key::Escape);
    game.step();
    EXPECT_EQ(count(kindOf<objQuery>), 1) << "Escape twice opens one box";
    // The click falls on tab 1 but the box is up, so the editor stays on Level.
    clickAt({panel + 58 + 10, 24});
    EXPECT_EQ(editor().select, EditorTab::Level);
    chooseTab(1);
    EXPECT_EQ(editor().select, EditorTab::Items) << "keys act while the mouse is held off";
}

// A click is rounded down to its 32 px cell, so 100,70 gives a wall at 96,64. A drag fills the
// cells from press to release: x 100 to 200 gives 96, 128, 160 and 192.
TEST_F(EditorTest, WallsAreLaidAsRunsOnePieceACellWithPostsAtTheirEnds) {
    chooseWall(0);
    clickAt({100, 70});
    EXPECT_EQ(placesOf(kindOf<objEditorWallV>), (std::vector<Point>{{96, 64}}));
    // The two posts are looked for at the wall's head and 24 px further down.
    EXPECT_NE(tileAt({97, 65}, cornerLayer), nullptr);
    EXPECT_NE(tileAt({97, 89}, cornerLayer), nullptr);
    EXPECT_EQ(tilesOn(cornerLayer), 2u);

    chooseWall(1);
    dragFrom({100, 230}, {200, 230});
    dragFrom({100, 230}, {200, 230});
    EXPECT_EQ(placesOf(kindOf<objEditorWallH>), (std::vector<Point>{{96, 224}, {128, 224}, {160, 224}, {192, 224}}))
        << "a run laid again over itself adds nothing";
    // The press is in the cell at 288 and the release in the one at 256, a single cell to the
    // left.
    dragFrom({300, 230}, {270, 230});
    EXPECT_EQ(count(kindOf<objEditorWallH>), 4) << "one cell back lays nothing";

    // Taking a piece out of the middle closes both new ends with posts.
    aimAt({140, 228});
    game.hold(Key::MouseRight);
    game.step();
    game.release(Key::MouseRight);
    game.step();
    EXPECT_EQ(count(kindOf<objEditorWallH>), 3);
    // The piece taken out ran from x 128 to 160. The left-hand part now ends at 128 and its post
    // is found at 121, just inside it, while the right-hand part begins at 160 and its post is
    // found at 161.
    EXPECT_NE(tileAt({121, 225}, cornerLayer), nullptr);
    EXPECT_NE(tileAt({161, 225}, cornerLayer), nullptr);
}

TEST_F(EditorTest, SewerWallsGetNoPostsAndTurningAKindKeepsItsMaterial) {
    chooseWall(9);
    dragFrom({100, 230}, {200, 230});
    EXPECT_EQ(count(kindOf<objSewerWallH>), 4);
    EXPECT_EQ(tilesOn(cornerLayer), 0u);
    // Walls come in pairs of a standing and a lying kind. The cases turn from the lower number to
    // the higher and the other way, so a rule that merely added one would fail.
    const struct { int from, to; } turns[] = {{6, 7}, {15, 14}, {0, 1}, {3, 2}};
    for (const auto& turn : turns) {
        chooseWall(turn.from);
        rightClickAt({400, 400}, {Key::Ctrl});
        EXPECT_EQ(editor().currentwall, turn.to) << "from " << turn.from;
    }
}

TEST_F(EditorTest, ADoorOrAWindowIsLaidOnceInItsCellHoweverOftenItIsClicked) {
    for (const int kind : {6, 7, 14, 15}) {
        chooseWall(kind);
        // Each kind gets a cell of its own: 96 for 6, 160 for 7, 608 for 14 and 672 for 15.
        const Point cell{96.0 + 64 * (kind - 6), 320};
        clickAt(cell + Point{5, 5});
        // A door moves 4 px off its grid point after it is laid. The second click therefore has to
        // recognise a door that no longer stands exactly at its cell.
        game.step(3);
        clickAt(cell + Point{9, 9});
        // The count is taken before the next kind is laid. Lying doors are also counted as
        // objEditorDoorV, so kind 6 would show two if it were counted after kind 7.
        EXPECT_EQ(count(editor::walls[kind].placed), 1) << "kind " << kind;
    }
    EXPECT_EQ(placesOf(kindOf<objWoodWindowV>), (std::vector<Point>{{608, 320}}));
    // doorCell undoes the shift: the lying door stands at 160,324 and its cell is 160,320.
    EXPECT_EQ(doorCell(*first(kindOf<objEditorDoorH>)), (Point{160, 320}));
    EXPECT_EQ(placesOf(kindOf<objEditorDoorV>), (std::vector<Point>{{100, 320}, {160, 324}}))
        << "the standing door has hung itself 4 px right, the lying one 4 px down";
}

TEST_F(EditorTest, ACapsuleDragWallsInItsBoxInThePlainMaterialForADoor) {
    chooseWall(6);
    clickAt({panel + 32 + 8, 492 + 8}); // the wall-capsule button
    EXPECT_TRUE(editor().wallcapsule);
    // Choosing another wall leaves the capsule mode on, so the drag below is made in brick.
    chooseWall(2);
    dragFrom({70, 70}, {130, 100});
    // The drag covers the columns 64, 96 and 128 and the rows 64 and 96. Three lying walls above
    // and three below make six, and two standing walls on either side make four.
    EXPECT_EQ(count(kindOf<objEditorBrickWallH>), 6);
    EXPECT_EQ(count(kindOf<objEditorBrickWallV>), 4);
    EXPECT_EQ(editor::materialOf(7).horizontal, kindOf<objEditorWallH>);
}

// Dragging forwards lays the columns of both press and release. Dragging backwards leaves out the
// release column, and litter, set 8, stops one column earlier still: from 10 to 7 the floor gets
// 8, 9 and 10, but litter gets 9 and 10.
TEST_F(EditorTest, FloorDragsReplaceWhatLayThereAndLitterStacks) {
    const struct {
        int set;
        double to;                 ///< The pointer's column at the release, the press being in column 10.
        std::vector<double> cells; ///< The columns laid.
    } cases[] = {
        {0, 12, {10, 11, 12}},
        {0, 7, {8, 9, 10}},
        {0, 9, {}},
        {8, 7, {9, 10}},
    };
    double row = 2;
    for (const auto& c : cases) {
        chooseTiles(c.set);
        const double layer = editor::layerOf(c.set);
        const std::size_t before = tilesOn(layer);
        dragFrom({10 * 16 + 5, row * 16 + 5}, {c.to * 16 + 5, row * 16 + 5});
        EXPECT_EQ(tilesOn(layer) - before, c.cells.size()) << "set " << c.set << " to " << c.to;
        for (const double cell : c.cells)
            EXPECT_NE(tileAt({cell * 16 + 1, row * 16 + 1}, layer), nullptr) << cell;
        // Every case has a row to itself, so the growth in tiles is not hidden by replacement.
        row += 2;
    }
    chooseTiles(0, {16, 16});
    // Column 10 of row 2 was covered by the first case. The cell changes its source from 0 to 16,
    // and the floor count stays at the six laid by the first two cases.
    clickAt({165, 37});
    EXPECT_EQ(tileAt({165, 37}, floorLayer)->source.left, 16) << "a floor tile is replaced";
    EXPECT_EQ(tilesOn(floorLayer), 6u);
    chooseTiles(8);
    const std::size_t litter = tilesOn(overlayLayer);
    clickAt({150, 101});
    EXPECT_EQ(tilesOn(overlayLayer), litter + 1) << "litter lies on litter";
}

TEST_F(EditorTest, TheWheelStepsThroughTheSetAndAFillRepaintsOnlyTheTouchingPatch) {
    chooseTiles(0);
    game.tap(Key::WheelUp);
    // Stepping back from the first cell wraps to the last, at 240,112, which makes the set 16
    // cells wide and 8 high.
    EXPECT_EQ(editor().tilex[0], 240);
    EXPECT_EQ(editor().tiley[0], 112);
    game.tap(Key::WheelDown);
    EXPECT_EQ(editor().tilex[0], 0);
    EXPECT_EQ(editor().tiley[0], 0);

    // The drag fills columns and rows 10 to 12, nine tiles. The click adds one at 13,13, which
    // meets the block diagonally, and the fill does not spread across a corner.
    dragFrom({165, 165}, {197, 197});
    clickAt({213, 213}); // touches the block at a corner only
    // The brush has to differ from the tiles already laid, or repainting could not be seen: it is
    // now the cell at 16, while the ten tiles show the cell at 0.
    game.tap(Key::WheelDown);
    ctrlKey(Key::F);
    ASSERT_TRUE(editor().fill);
    clickAt({181, 181});
    int repainted = 0;
    for (const Tile& tile : tilesOfLayer(floorLayer))
        repainted += tile.source.left == 16;
    EXPECT_EQ(repainted, 9);
    EXPECT_EQ(tileAt({213, 213}, floorLayer)->source.left, 0);
    EXPECT_EQ(tilesOn(floorLayer), 10u) << "a press while filling drags no rectangle";
}

TEST_F(EditorTest, ShiftSamplesATileAndTheEraserTakesOneAway) {
    chooseTiles(1, {32, 16});
    clickAt({100, 100});
    chooseTiles(0);
    // Sampling takes over the tile's set as well as its cell, so the editor goes from set 0 back
    // to set 1.
    clickAt({100, 100}, {Key::Shift});
    EXPECT_EQ(editor().currenttileset, 1);
    EXPECT_EQ(editor().tilex[1], 32);
    EXPECT_EQ(editor().tiley[1], 16);
    aimAt({100, 100});
    game.hold(Key::MouseRight);
    game.step();
    game.release(Key::MouseRight);
    game.step();
    EXPECT_EQ(tilesOn(floorLayer), 0u);
    // The list can therefore hold entries whose tile is gone, and code that walks it has to allow
    // for them.
    EXPECT_EQ(editor().tilelist.size(), 1u) << "an erased tile keeps its place in the list";
}

// Fill and sample shut each other out, and fill does not survive the choice of an overlay set,
// here 9.
TEST_F(EditorTest, SelectingAnOverlaySetSwitchesFillAndSampleOff) {
    chooseTiles(0);
    clickAt({panel + 64 + 8, 148}); // sample
    EXPECT_TRUE(editor().sample);
    clickAt({panel + 96 + 8, 148}); // fill, which turns sampling off
    EXPECT_TRUE(editor().fill);
    EXPECT_FALSE(editor().sample);
    chooseTiles(9);
    EXPECT_FALSE(editor().fill);
}

// The list holds bare names, and furnitureKind turns one into its kind. A name that has no kind
// gives an empty id, which tests as false.
TEST_F(EditorTest, TheFurnitureListNamesOnlyKindsThatExistAndPlacesTheChosenOne) {
    const std::vector<std::string> names = scrEditorSortFurniture();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(isWritten(furnitureKind(name))) << name;
    EXPECT_NE(std::ranges::find(names, "ArcadeFenwick"), names.end());
    EXPECT_EQ(furnitureKind("ArcadeFenwick"), kindOf<sprArcadeFenwick>);
    EXPECT_FALSE(furnitureKind("NoSuchFurnishing"));

    chooseTab(1);
    const objWindowList& window = *first<objWindowList>();
    EXPECT_TRUE(isWritten(window.myobject));
    clickAt({300, 300});
    const auto* piece = first<objEditorObjects>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->object, window.myobject);
    EXPECT_EQ(piece->sprite_index.get(), window.mysprite);

    for (int turn = 0; turn < 4; ++turn)
        rightClickAt({500, 500}, {Key::Ctrl});
    EXPECT_EQ(editor().enemydir, 0) << "four quarter turns come round";
    // A fifth turn leaves the direction off zero. The piece was placed at angle 0, so finding 0
    // again after the pick shows that the angle came from the piece.
    rightClickAt({500, 500}, {Key::Ctrl});
    clickAt({300, 300}, {Key::Ctrl}); // picks the piece, which lends it its angle
    EXPECT_EQ(editor().enemydir, 0);
    game.pointAt({400, 320});
    // Ctrl is down throughout the press and the moves, and such a press must not place a second
    // furnishing.
    game.hold(Key::Ctrl);
    game.hold(Key::MouseLeft);
    game.step();
    game.pointAt({420, 330});
    game.step(2);
    game.release(Key::MouseLeft);
    game.release(Key::Ctrl);
    game.step();
    EXPECT_EQ(count(kindOf<objEditorObjects>), 1);
}

TEST_F(EditorTest, AnEmptySearchChoosesNothingAndThenNothingIsPlaced) {
    chooseTab(1);
    objWindowList& window = *first<objWindowList>();
    clickAt({window.x + 20, window.y + 5});
    ASSERT_TRUE(window.write);
    game.step();
    feed::text("zzzzqqq");
    game.step(2);
    EXPECT_TRUE(window.searchlist.empty());
    // A search without a match sets select to -1 but leaves myobject alone. Placing goes by
    // myobject, so the click below still puts down the earlier choice.
    EXPECT_EQ(window.select, -1);
    const KindId before = window.myobject;
    clickAt({300, 300});
    EXPECT_EQ(window.myobject, before) << "the last choice stands";
    EXPECT_EQ(count(kindOf<objEditorObjects>), 1) << "and is what the editor places";
}

TEST_F(EditorTest, ShiftSnapsFurnitureFlushAgainstTheWallBesideIt) {
    chooseWall(0);
    clickAt({200, 200}); // a standing wall from x 192 to 200
    chooseTab(1);
    const objWindowList& window = *first<objWindowList>();
    const SpriteInfo& shape = spriteInfo(window.mysprite);
    const double left = shape.box.left - shape.origin.x; // the mask's left edge from the piece's position
    // The piece is aimed so that its mask begins at x 205, 5 px clear of the wall's right side. If
    // the mask starts 12 px left of the position, for instance, the click is at 217. Shift then
    // has to close those 5 px, with 1 px allowed for rounding.
    clickAt({200 - left + 5, 210}, {Key::Shift});
    const Instance* piece = first(kindOf<objEditorObjects>);
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->bounds().left, 200, 1) << "slid left until it touches the wall";
}

TEST_F(EditorTest, EnemiesArePlacedFromThePaletteWithTheWeaponTicked) {
    chooseTab(2);
    clickAt({panel + 48 + 5, 100}); // behaviour 0
    // These pointers hold just as long as this behaviour's boxes do. Choosing behaviour 5 further
    // down removes them.
    const std::vector<objCheckbox*> boxes = [] {
        std::vector<objCheckbox*> found;
        for (objCheckbox& box : all<objCheckbox>())
            found.push_back(&box);
        return found;
    }();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0]->on);
    clickAt(boxes[1]->position() + Point{4, 4});
    EXPECT_EQ(editor().palette.current(), sprEGangWalkShotgun);
    clickAt({300, 300});
    clickAt({panel + 10, 300}); // the side panel places nothing
    const auto* marker = first<objEditorEnemy>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(count(kindOf<objEditorEnemy>), 1);
    EXPECT_EQ(marker->sprite_index.get(), sprEGangWalkShotgun);
    EXPECT_EQ(marker->object, kindOf<objEGangStatic>);

    clickAt({panel + 48 + 160 + 5, 96 + 72 + 5}); // behaviour 5, the fat one: no weapon to choose
    EXPECT_EQ(editor().palette.currentenemy, 5);
    EXPECT_EQ(count(kindOf<objCheckbox>), 0);
    // With a single group open, stepping forward comes round to the same one.
    clickAt({1280 - 72 + 8, 72}); // forward: the gang is the only group there is
    EXPECT_EQ(editor().palette.currentetype, 1);
    rightClickAt({300, 300});
    EXPECT_EQ(count(kindOf<objEditorEnemy>), 0);
}

// The first click in the panel arms nothing for this character. The car is placed at 300,300 and
// again at 400,300, and the second placing leaves one car, at the new spot.
TEST_F(EditorTest, TheSonHasNoPlayerMarkerAndHisCarIsPlacedOnceWhereverItGoes) {
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({500, characterRow(4) + 5});
    clickAt(settingsButton(0));
    EXPECT_EQ(global.player, 4);
    EXPECT_EQ(global.available, (std::array<bool, 6>{false, false, true, false, false, true}));
    game.step(editor::holdOff + 1);
    clickAt({panel + 40, 100});
    EXPECT_FALSE(editor().placeplayer);
    clickAt({panel + 150, 100});
    EXPECT_TRUE(editor().placecar);
    clickAt({300, 300});
    clickAt({panel + 150, 100});
    clickAt({400, 300});
    EXPECT_EQ(placesOf(kindOf<objEditorCar>), (std::vector<Point>{{400, 300}}));
    EXPECT_EQ(first(kindOf<objEditorCar>)->sprite_index.get(), sprSonCar);
    EXPECT_EQ(count(kindOf<objEditorPlayer>), 0);
}

TEST_F(EditorTest, ScreenshotsAreLetGoOfWhenTheKeyIsReleased) {
    // Measured before the keys go down, so that the last check shows the surface was given back.
    const std::size_t pixels = Surface::livePixels();
    game.hold(Key::Ctrl);
    game.hold(Key::U);
    game.step();
    // The test keeps its own copy of the handle. The handle outlives the sprite, and asking for
    // its size afterwards gives a width of 0.
    const Sprite shot = editor().screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(spriteInfo(shot).width, 1280);
    game.release(Key::U);
    game.step();
    game.release(Key::Ctrl);
    game.step();
    EXPECT_FALSE(editor().screenshot());
    EXPECT_EQ(spriteInfo(shot).width, 0) << "the sprite is gone";
    EXPECT_EQ(Surface::livePixels(), pixels) << "and so is its surface";
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST(EditorPreviews, CapsulesPreviewTheWallsTheirReleaseLays) {
    // Sorted by x and then y, so front() is the leftmost and uppermost piece and back() the
    // rightmost and lowest.
    const auto places = [](const std::vector<PreviewPiece>& pieces, Sprite sprite) {
        std::vector<Point> found;
        for (const PreviewPiece& piece : pieces)
            if (piece.sprite == sprite)
                found.push_back(piece.at);
        std::ranges::sort(found, {}, [](Point p) { return std::pair(p.x, p.y); });
        return found;
    };
    // From 64,64 to 160,128 is three cells by two. Lying walls start at x 64, 96 and 128 along
    // both y 64 and y 128, and standing walls at y 64 and 96 along both x 64 and x 160.
    const std::vector<PreviewPiece> forwards = capsulePreview({64, 64}, {160, 128}, 0, CapsuleRule::Tiles);
    EXPECT_EQ(places(forwards, sprWallH),
              (std::vector<Point>{{64, 64}, {64, 128}, {96, 64}, {96, 128}, {128, 64}, {128, 128}}));
    EXPECT_EQ(places(forwards, sprWallV), (std::vector<Point>{{64, 64}, {64, 96}, {160, 64}, {160, 96}}));
    // Dragged backwards, the same corners take in one more cell each way: four by three, so 14
    // pieces in place of 10.
    EXPECT_EQ(capsulePreview({160, 128}, {64, 64}, 0, CapsuleRule::Tiles).size(), 2u * 4 + 2u * 3);
    const std::vector<PreviewPiece> walls = capsulePreview({160, 128}, {64, 64}, 9, CapsuleRule::Walls);
    // Under the wall rule the backwards box starts a cell above and to the left of the release
    // point, at 32,32.
    EXPECT_EQ(places(walls, sprSewerWallH).front(), (Point{32, 32}));
    EXPECT_EQ(places(walls, sprSewerWallV).back(), (Point{192, 128}));
    // A box with no width has nothing to wall in and previews nothing.
    EXPECT_TRUE(capsulePreview({64, 64}, {64, 128}, 0, CapsuleRule::Tiles).empty());
    EXPECT_EQ(capsulePreview({64, 64}, {96, 96}, 7, CapsuleRule::Walls).front().sprite, sprWallH)
        << "a door's capsule is of plain walls";
}

TEST_F(EditorTest, PushingLayersFadesWhatLiesBehindAndBringsItBack) {
    chooseTiles(0);
    clickAt({100, 100});
    chooseTiles(8);
    clickAt({100, 100});
    // A push moves a tile two layers, so floor and overlay travel as a pair and never swap places.
    // The floor tile reaches 1005 after two pushes down, and three pushes up bring it to 999.
    scrEditorTilesPushDown(editor().tilelist);
    scrEditorTilesPushDown(editor().tilelist);
    EXPECT_EQ(tilesOn(1005), 1u);
    EXPECT_EQ(tilesOn(1004), 1u);
    EXPECT_EQ(tilesOfLayer(1005)[0].alpha, 0.25);
    scrEditorTilesPushUp(editor().tilelist);
    scrEditorTilesPushUp(editor().tilelist);
    EXPECT_EQ(tilesOfLayer(floorLayer).at(0).alpha, 1);
    scrEditorTilesPushUp(editor().tilelist);
    EXPECT_EQ(tilesOfLayer(999).at(0).alpha, 0) << "in front of the working pair, hidden";
    scrEditorTilesPushDown(editor().tilelist);
    EXPECT_EQ(tilesOfLayer(floorLayer).at(0).alpha, 1);
}

TEST_F(EditorTest, TheOldFillFollowsOnePathWithoutBranching) {
    chooseTiles(0);
    dragFrom({5, 165}, {69, 165}); // a row of five, and an arm above its middle
    clickAt({37, 149});
    // The walk starts at column 0 and goes right to column 2, where it turns up into the arm and
    // ends. That makes three tiles of the row and one of the arm, with columns 3 and 4 left as
    // they were.
    scrEditorFillTilesOld({0, 160}, {16, 0}, floorLayer);
    int repainted = 0;
    for (const Tile& tile : tilesOfLayer(floorLayer))
        repainted += tile.source.left == 16;
    EXPECT_EQ(repainted, 4) << "the walk turns up the arm, which it tries before going on right";
    EXPECT_EQ(tileAt({37, 149}, floorLayer)->source.left, 16);
    EXPECT_EQ(tileAt({53, 165}, floorLayer)->source.left, 0) << "and the rest of the row is left";
    EXPECT_EQ(tileAt({69, 165}, floorLayer)->source.left, 0);
}

TEST_F(EditorTest, TheExportListsMarkersAsWhatTheyStandForAndDoorsAtTheirGridPoint) {
    chooseWall(6);
    clickAt({100, 70});
    chooseTab(2);
    clickAt({300, 300});
    game.step(3);
    const std::string play = scrEditorCompileLevel(editorLevelOf(editor()));
    const auto number = [](KindId kind) { return std::to_string(global.asset_order0.numberOf(nameOf(kind)).value()); };
    // The door is exported at its cell, 96,64, although it stands at x 100. The enemy marker is
    // listed as the kind it stands for, at exactly the point clicked.
    EXPECT_TRUE(play.starts_with(number(kindOf<objEditorDoorV>) + "\n96\n64\n")) << play;
    EXPECT_NE(play.find(number(kindOf<objEGangStatic>) + "\n300\n300\n"), std::string::npos) << play;
    // The two pieces make twelve lines between them, so nothing else has been exported.
    EXPECT_EQ(std::ranges::count(play, '\n'), 12);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST_F(EditorTest, AListWithNothingInItChoosesNothingAndNothingIsPlaced) {
    chooseTab(1);
    objWindowList& window = *first<objWindowList>();
    window.list.clear();
    window.searchlist.clear();
    window.myobject = {};
    window.mysprite = {};
    // With the list empty, even index 0 points past its end. The selection has to cope with that
    // and leave no object chosen.
    window.select = 0;
    window.scrEditorSelectFurniture();
    EXPECT_FALSE(window.myobject);
    clickAt({300, 300});
    EXPECT_EQ(count(kindOf<objEditorObjects>), 0);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST_F(EditorTest, ATileCapsuleLaysItsFloorOnThe32PixelGridAndWallsItIn) {
    chooseTiles(0);
    ctrlKey(Key::C);
    ASSERT_TRUE(editor().capsuletile);
    // The drag widens to whole 32 px cells, from 320 to 416 on both axes. That is 96 px, or six
    // tiles a side and 36 in all, and three walls along each side. The last tile is found at 415,
    // while the far wall stands at 416.
    dragFrom({330, 330}, {400, 400});
    EXPECT_EQ(tilesOn(floorLayer), 36u);
    EXPECT_NE(tileAt({321, 321}, floorLayer), nullptr);
    EXPECT_NE(tileAt({415, 415}, floorLayer), nullptr);
    EXPECT_EQ(placesOf(kindOf<objEditorWallH>),
              (std::vector<Point>{{320, 320}, {320, 416}, {352, 320}, {352, 416}, {384, 320}, {384, 416}}));
    EXPECT_EQ(count(kindOf<objEditorWallV>), 6);
    EXPECT_GT(tilesOn(cornerLayer), 0u);
}

TEST_F(EditorTest, AnEdgesDragBordersItsRectangleAndANarrowOnePaintsLikeLitter) {
    chooseTiles(9, {0, 0});
    // The drag covers three cells by three, and three strips along each of four sides make the
    // twelve. The strip at 150,170 lies in the column just left of the rectangle.
    dragFrom({165, 165}, {197, 197});
    EXPECT_EQ(tilesOn(overlayLayer), 12u);
    EXPECT_EQ(tileAt({150, 170}, overlayLayer)->source.left, 16) << "outside on the left";
    EXPECT_EQ(tileAt({181, 181}, overlayLayer), nullptr) << "and nothing inside";
    // Press and release share a column, so there is no rectangle to border. Three tiles are
    // painted down it, and 12 becomes 15.
    dragFrom({405, 165}, {405, 197});
    EXPECT_EQ(tilesOn(overlayLayer), 15u);
}

TEST_F(EditorTest, TheItemsArrowsStepThePreviewFrameRoundAndTheWheelScrollsTheList) {
    chooseTab(1);
    objWindowList& window = *first<objWindowList>();
    const int frames = frameCount(window.mysprite);
    clickAt({panel + 64 + 8, 588 + 8});
    EXPECT_EQ(window.index, frames - 1) << "back from the first frame is the last";
    clickAt({1280 - 80 + 8, 588 + 8});
    EXPECT_EQ(window.index, 0);
    // The window shows 20 names, so a shorter list has nowhere to scroll. A wheel step moves four
    // names but stops at the last full page: with 22 names it would move two.
    if (window.searchlist.size() > 20u) {
        aimAt({window.x + 30, window.y + 100});
        game.tap(Key::WheelDown);
        EXPECT_EQ(window.startpos, std::min<int>(4, static_cast<int>(window.searchlist.size()) - 20));
        game.tap(Key::WheelUp);
        EXPECT_EQ(window.startpos, 0);
    }
    // The search ignores case, an empty search matches, and one longer than the name does not.
    EXPECT_TRUE(string_search("TVBig", "tvb"));
    EXPECT_TRUE(string_search("TVBig", "TVB"));
    EXPECT_TRUE(string_search("TVBig", ""));
    EXPECT_FALSE(string_search("TV", "TVBig"));
    EXPECT_FALSE(string_search("TVBig", "BigT"));
}

TEST_F(EditorTest, TheSonsGroupArrowsStepBetweenHisTwoGroupsOnly) {
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({500, characterRow(4) + 5});
    clickAt(settingsButton(0));
    game.step(editor::holdOff + 1);
    chooseTab(2);
    // The palette started on group 1. Going back, group 0 is not open to him, so the step wraps
    // round to 5.
    EXPECT_EQ(editor().palette.currentetype, 5) << "confirming moves the group back, round past MAFIA, to the guards";
    const struct {
        // With groups 2 and 5 open, a step either way lands on the other one, passing over the
        // closed groups between them and wrapping at the ends.
        Point arrow;
        int group;
    } steps[] = {{{1280 - 72 + 8, 72}, 2}, {{1280 - 72 + 8, 72}, 5}, {{panel + 56 + 8, 72}, 2}};
    for (const auto& step : steps) {
        clickAt(step.arrow);
        EXPECT_EQ(editor().palette.currentetype, step.group);
    }
}

} // namespace
} // namespace palmora
