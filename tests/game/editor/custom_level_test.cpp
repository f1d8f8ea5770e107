/*
 * Writes small levels into the game's save folder, loads them through their header file and plays
 * them to see that the rooms, menus, enemies and score follow from what was written. Loading fills
 * global state, above all the list of floor rooms, the character, the masks and the title, and the
 * tests then step the game until it reaches one of those rooms. Since that state is shared and
 * carries from one level to the next, tests that open several levels in a loop reset what they
 * check, or go back through the shelf room first.
 */
#include "assets/figures.hpp"
#include "editor/custom_level.hpp"
#include "enemies/deaths.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "game/editor/level_builder.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"

#include <algorithm>

namespace palmora {
namespace {

struct CustomLevel : GameTest {
    // Built after the base class, so game already exists when its save folder is asked for.
    LevelBuilder builder{game.saveFolder()};

    /// Two floors for the detective: his car and an enemy below, an empty landing above, stairs between them.
    std::string twoFloors() const {
        // The two exits mirror each other: the lower one leads to floor 1, the upper one to floor
        // 0, with opposite offsets of -540 and 540, so the stairs can be taken both ways.
        LevelBuilder::Floor below;
        below.place("objLevelCharacter", 200, 240)
            .object("objLevelVehicle", {"100", "240", "-1", "0", "0"})
            .place("objEMafiaStatic", 520, 240, "sprEMafiaWalkBat", 180)
            .exit(600, 96, 1, 2, {4, 0}, 1, {-540, 0})
            .tile("tilAsphalt", {0, 0}, {32, 32}, 1000)
            .tile("tilAsphalt", {0, 0}, {40, 32}, -99);
        LevelBuilder::Floor above;
        above.exit(16, 96, 1, 2, {-4, 0}, 0, {540, 0});
        return builder.write("TWOFLOORS", "STAIRWELL", {below, above}, 3, {1000, 700});
    }

    void open(const std::string& header) {
        global.editor = true;
        editor_load_file(header);
    }

    // Reads the notice by its field name. With no browser in the room it returns a text of its
    // own, so a failed check tells a missing browser from a wrong notice.
    static std::string browserNotice() {
        Instance* browser = first(kindOf<obj_levelsList>);
        return browser ? findField(*browser, "notice")->read().text() : "no browser";
    }

    // Sets the position outright instead of walking there, so whatever lies between is skipped. A
    // missing player ends this helper but not the calling test, which runs on with the failure
    // recorded.
    void walkInto(Point at) {
        objPlayer* player = first<objPlayer>();
        ASSERT_TRUE(player);
        player->x = at.x;
        player->y = at.y;
    }
};

TEST_F(CustomLevel, IsPlayedFloorByFloorToItsScoreAndBackToTheBrowser) {
    open(twoFloors());
    EXPECT_EQ(global.levelname, "STAIRWELL");
    EXPECT_EQ(global.title, "STAIRWELL");
    EXPECT_EQ(global.subtitle, "NEW SCENE");
    EXPECT_EQ(global.rooms_quote, 2);
    ASSERT_EQ(global.editor_level_floors.size(), 2u);
    EXPECT_EQ(global.currentsong, songfile[3]);
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    // 1000 x 700 snaps up to 1024 x 704, with a margin of 32 each way.
    EXPECT_EQ(roomWidth(), 1088);
    EXPECT_EQ(roomHeight(), 768);
    game.step(3);
    ASSERT_TRUE(first<objPlayer>());
    EXPECT_TRUE(first<objPlayer>()->is<objCop>());
    EXPECT_EQ(first<objPlayer>()->position(), (Point{200, 240}));
    EXPECT_EQ(count<objCopCar>(), 1);
    EXPECT_EQ(count<objEnemy>(), 1);
    // The character and vehicle records are markers: building the floor puts the player and the
    // car in their place, and neither marker may remain.
    EXPECT_EQ(count<objLevelCharacter>() + count<objLevelVehicle>(), 0);
    EXPECT_TRUE(saveFileExists(floorSlot));
    game.hold(Key::S);
    game.step(20);
    game.release(Key::S);
    EXPECT_GT(first<objPlayer>()->y, 250) << "he walks";

    // Emptying the first floor raises the count of finished rooms to 1, but the level is not done
    // until the floor above has been visited and counted too.
    destroyAll<objEnemy>();
    game.step(60);
    EXPECT_EQ(global.done_rooms, 1);
    walkInto({600, 100});
    ASSERT_TRUE(game.until(global.editor_level_floors[1], 200));
    EXPECT_EQ(global.current_floor, 1);
    game.step(60);
    EXPECT_TRUE(global.done) << "the empty floor counts at once, and the level is clear";

    walkInto({16, 100});
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 200));
    game.step(30);
    // With the level clear, reaching the car is what ends it and brings the score.
    const Instance* car = first(kindOf<objCopCar>);
    ASSERT_TRUE(car);
    walkInto(car->position());
    ASSERT_TRUE(game.until(rmScore, 600));
    // The score takes several presses to get through, so Z is tapped up to 20 times with up to 40
    // steps after each. The result of until is ignored here because the loop's own condition looks
    // at the room.
    for (int press = 0; press < 20 && !inRoom(Room1); ++press) {
        game.tap(Key::Z);
        game.until(Room1, 40);
    }
    ASSERT_TRUE(inRoom(Room1));
    game.step(2);
    EXPECT_EQ(count<obj_levelsList>(), 1) << nameOf(currentRoom());
}

/// The hotel's aftermath sends the story on to the detective's flat once it has talked; in a level it must not, even
/// when the player pauses as it leaves.
struct StoryKindInALevel : CustomLevel, testing::WithParamInterface<bool> {};

TEST_P(StoryKindInALevel, EndsItAtItsOwnScoreAndBackAtTheShelf) {
    const bool pausedOnTheWay = GetParam();
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240)
        .object("objLevelVehicle", {"100", "240", "-1", "0", "0"})
        .place("objHotelAftermath", 300, 240);
    // The returned header is not used: the level is to be found and opened by the shelf, not by a
    // direct load.
    builder.write("AFTERMATH", "AFTERMATH", {floor});
    // Taken from the shelf, as a player takes it.
    game.enter(Room1);
    game.step(25);
    game.pointAt({120, 150});
    game.tap(Key::MouseLeft);
    // The list of floors filling up is the sign that the click has loaded a level.
    ASSERT_TRUE(game.stepUntil([] { return !global.editor_level_floors.empty(); }, 100));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(10);
    // The condition also plays: while a conversation is open it presses Z to page on, and it ends
    // the stepping once the room is being left. The pause below therefore falls in the middle of
    // the leaving.
    ASSERT_TRUE(game.stepUntil(
        [&] {
            if (exists<objConversation>())
                game.press(Key::Z);
            return isLeavingRoom();
        },
        3000));
    // The first Escape pauses the game while the room change is under way, and the second resumes
    // it; the change must still lead to the score.
    if (pausedOnTheWay) {
        game.tap(Key::Escape);
        ASSERT_TRUE(game.stepUntil([] { return global.paused; }, 100));
        game.step(10);
        game.tap(Key::Escape);
    }
    ASSERT_TRUE(game.until(rmScore, 600)) << nameOf(currentRoom());
    // Stops at whatever room comes after the score, so the check below notices a room of the story
    // that turns up in place of the shelf.
    for (int press = 0; press < 20 && inRoom(rmScore); ++press) {
        game.tap(Key::Z);
        game.step(40);
    }
    EXPECT_TRUE(inRoom(Room1)) << nameOf(currentRoom());
}

// Runs the test twice, without and with the pause.
INSTANTIATE_TEST_SUITE_P(CustomLevel, StoryKindInALevel, testing::Bool());

TEST_F(CustomLevel, TheAutomaticPlayerPlaysItAsItPlaysAStoryLevel) {
    open(twoFloors());
    playtest::Autoplayer player{game};
    // Room1 is the shelf, so reaching it within 4000 means that the whole level was played through
    // its score.
    EXPECT_TRUE(player.playUntil(Room1, 4000));
}

TEST_F(CustomLevel, TheAutomaticPlayerChoosesInEachMenuThatALevelOpensWith) {
    // Who sets out from a vehicle, with his menu; the soldier walks in from his marker.
    const struct {
        int character;
        bool comesByVehicle;
    } cases[] = {{0, true}, {3, false}, {4, true}, {6, true}};
    for (const auto& c : cases) {
        LevelBuilder::Floor floor;
        floor.character = c.character;
        if (c.comesByVehicle)
            floor.object("objLevelVehicle", {"200", "300", "-1", "0", "0"});
        else
            floor.place("objLevelCharacter", 200, 240);
        floor.place("objEMafiaStatic", 520, 240, "sprEMafiaWalkBat", 180);
        // The number in the name, as in CHOICE3, keeps the cases from writing over each other's
        // level.
        const std::string name = "CHOICE" + std::to_string(c.character);
        open(builder.write(name, name, {floor}, 0, {800, 600}));
        playtest::Autoplayer player{game};
        EXPECT_TRUE(player.playUntil(Room1, 6000)) << c.character << " is still in " << nameOf(currentRoom());
        game.step(2); // The shelf's room sets the level's flow back.
    }
}

TEST_F(CustomLevel, AFloorsTilesAreCutFromTheCellsTheirFileNames) {
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240)
        .object("objLevelVehicle", {"100", "240", "-1", "0", "0"})
        .tile("tilAsphalt", {32, 16}, {64, 64}, 1000)
        .tile("tilAsphalt", {8, 0}, {96, 64}, -99);
    open(builder.write("CELLS", "CELLS", {floor}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    // The last argument of tile is the layer. The two tiles lie on layers 1000 and -99, so each
    // can be fetched by itself and its source cell compared.
    const std::vector<Tile> laid = tilesOfLayer(1000);
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].source.left, 32);
    EXPECT_EQ(laid[0].source.top, 16);
    EXPECT_EQ(laid[0].source.width(), 16) << "a cell away from the set's corner is still 16 px square";
    EXPECT_EQ(laid[0].source.height(), 16);
    ASSERT_EQ(tilesOfLayer(-99).size(), 1u);
    EXPECT_EQ(tilesOfLayer(-99)[0].source.width(), 8);
}

TEST_F(CustomLevel, AFloorIsBuiltOnceThoughItsCheckpointIsLoaded) {
    open(twoFloors());
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(3);
    // Counts the instances of whatever kind, so that scenery laid down twice is noticed as well as
    // doubled enemies.
    const auto pieces = [] {
        int n = 0;
        for ([[maybe_unused]] const Instance& any : allInstances())
            ++n;
        return n;
    };
    const int before = pieces();
    const int enemies = count<objEnemy>();
    // The checkpoint brings back a floor that has been built already. If the level file were built
    // again on top of it, there would be two enemies, two cars and two players.
    ASSERT_TRUE(scrLoadFloor());
    game.step(30);
    EXPECT_EQ(count<objEnemy>(), enemies);
    EXPECT_EQ(count<objCopCar>(), 1);
    EXPECT_EQ(count<objPlayer>(), 1);
    // Thirty steps lie between the two counts, so the total may differ by up to 5, while the kinds
    // checked above must match exactly.
    EXPECT_NEAR(pieces(), before, 5);
}

TEST_F(CustomLevel, AFloorWalkedBackIntoIsAsThePlayerLeftIt) {
    LevelBuilder::Floor below;
    below.character = 0; // The mascots: a menu chooses who gets out of the van.
    below.object("objLevelVehicle", {"100", "240", "-1", "0", "0"})
        .place("objEMafiaStatic", 520, 240, "sprEMafiaWalkBat", 180)
        .place("objEMafiaStatic", 520, 400, "sprEMafiaWalkBat", 180)
        .exit(600, 96, 1, 2, {4, 0}, 1, {-540, 0});
    LevelBuilder::Floor above;
    above.character = 0;
    above.exit(16, 96, 1, 2, {-4, 0}, 0, {540, 0});
    open(builder.write("RETURN", "RETURN", {below, above}, 3, {1000, 700}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(2);
    ASSERT_EQ(count<objMaskMenu>(), 1);
    // Holding Z for a few steps makes the choice in the mask menu; after that the player still has
    // to get out of the van before he is active.
    game.hold(Key::Z);
    game.step(5);
    game.release(Key::Z);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));

    // Shot rather than simply destroyed, so that the enemies leave the bodies whose number is
    // compared after the return.
    for (objEnemy& enemy : all<objEnemy>())
        scrEnemyDieShot(enemy, 1, 0);
    game.step(120);
    ASSERT_EQ(count<objEnemy>(), 0);
    const int corpses = count<objDeadBody>();
    ASSERT_GT(corpses, 0);
    walkInto({600, 100});
    ASSERT_TRUE(game.until(global.editor_level_floors[1], 200));
    game.step(60);
    walkInto({16, 100});
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 200));
    game.step(30);

    // The floor's file would bring the menu and both enemies back, so zero of each shows that the
    // saved state was used and not a fresh build.
    EXPECT_EQ(count<objMaskMenu>(), 0) << "the choice was made";
    EXPECT_EQ(count<objEnemy>(), 0) << "the dead stay dead";
    EXPECT_EQ(count<objDeadBody>(), corpses);
    EXPECT_EQ(count<objSurfaceReturn>(), 1) << "the blood of the first visit";
    EXPECT_EQ(count<objFansVan>(), 1);
    EXPECT_EQ(count<objPlayer>(), 1);
}

TEST_F(CustomLevel, AStandingGangGunmanShootsThePlayerHeSees) {
    // The detective walks in from where the floor puts him; a mascot is let out of the van by the menu.
    for (const int character : {1, 0}) {
        LevelBuilder::Floor floor;
        floor.character = character;
        if (character == 0)
            floor.object("objLevelVehicle", {"200", "240", "-1", "0", "0"});
        else
            floor.place("objLevelCharacter", 200, 240);
        floor.place("objEGangStatic", 300, 200, "sprEGangWalkUzi", 180);
        open(builder.write("SENTRY" + std::to_string(character), "SENTRY", {floor}, 0, {800, 600}));
        // The scene card is waited for first because the second level's floor can have the same
        // room as the first's. Without it, the wait for the floor could be met at once by the
        // level before.
        ASSERT_TRUE(game.until(rmScene, 10));
        ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
        game.step(2);
        if (character == 0) {
            game.hold(Key::Z);
            game.step(5);
            game.release(Key::Z);
        }
        const objEnemy* gunman = first<objEnemy>();
        ASSERT_TRUE(gunman);
        EXPECT_GT(gunman->ammo, 0) << character;
        // No key is pressed after the menu, so the player stands where he was put and the gunman
        // has 600 steps to see and shoot him.
        EXPECT_TRUE(game.stepUntil([] { return exists<objPlayerDead>(); }, 600)) << character;
    }
}

TEST_F(CustomLevel, ALevelItCannotTrustIsNotOpenedAndTheBrowserSaysWhy) {
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240);
    floor.objects.push_back("not a number");
    open(builder.write("BROKEN", "BROKEN", {floor}));
    ASSERT_TRUE(game.until(Room1, 5));
    game.step();
    EXPECT_NE(browserNotice().find("BROKEN/level0.play, LINE 9"), std::string::npos) << browserNotice();
    // A refused level must not leave its name behind in the shared state.
    EXPECT_NE(global.levelname, "BROKEN");

    // Here the header itself is missing, so the notice names the header's path and no line.
    open("NOWHERE/level.kst");
    game.step(2);
    EXPECT_NE(browserNotice().find("NOWHERE/level.kst"), std::string::npos) << browserNotice();
}

TEST_F(CustomLevel, TheSonsMenuFramesTheCarThatTheFloorBrings) {
    LevelBuilder::Floor floor;
    floor.character = 4;
    floor.object("objLevelVehicle", {"700", "500", "-1", "0", "0"});
    open(builder.write("SON", "SON", {floor}, 0, {1400, 900}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(2);
    const Instance* car = first(kindOf<objSonCar>);
    ASSERT_TRUE(car);
    EXPECT_EQ(count<objSonStyleMenu>(), 1);
    // The left edge plus half the width is the middle of the view, which must lie within a pixel
    // of the car while the menu is open.
    EXPECT_NEAR(view.x + view.width / 2, car->x, 1);
}

TEST_F(CustomLevel, EachPoliceCarTurnsOnlyItsOwnTrunk) {
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 300, 300)
        .place("objCopCar", 200, 200, "sprCopCar", 90)
        .place("objCopCar", 500, 400, "sprCopCar", 180);
    open(builder.write("TWO CARS", "TWO CARS", {floor}, 0, {800, 600}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    int trunks = 0;
    for (const Instance& trunk : all(kindOf<objCopCarTrunk>)) {
        // Counted by hand so that the test also fails if there are no trunks, when the loop would
        // check nothing.
        ++trunks;
        // A trunk shares its car's position, so x tells whose it is: 200 belongs to the car at 90
        // degrees, the other to the one at 180.
        EXPECT_EQ(trunk.image_angle, trunk.x == 200 ? 90 : 180) << trunk.x;
    }
    EXPECT_EQ(trunks, 2);
}

TEST_F(CustomLevel, TheFirstFloorsCharacterChoosesTheMenuAndTheMasks) {
    // An empty KindId stands for a character who gets no menu.
    const struct {
        int character;
        KindId menu;
        bool maskon;
        int maskindex;
    } cases[] = {
        {0, kindOf<objMaskMenu>, false, 0},
        {3, kindOf<objZazedWeaponMenu>, false, 0},
        {4, kindOf<objSonStyleMenu>, false, 0},
        {6, kindOf<objCobraMaskMenu>, false, 0},
        {17, KindId{}, true, 1},
        {19, KindId{}, false, 0},
    };
    for (const auto& c : cases) {
        // Set back for each case, as character 17 turns the mask on with index 1 and the next case
        // expects it off with index 0.
        global.maskon = false;
        global.maskindex = 0;
        LevelBuilder::Floor first, second;
        first.character = c.character;
        // A different character on the second floor shows that the first floor's decides.
        second.character = 5;
        open(builder.write("MENU" + std::to_string(c.character), "MENUS", {first, second}));
        for (const Room floor : global.editor_level_floors) {
            const RoomLayout* layout = layoutOf(floor);
            ASSERT_TRUE(layout);
            // Looks in the room's layout, so no step of the game is needed. For an empty menu kind
            // nothing matches, and hasMenu is expected to be false on both floors.
            const bool hasMenu =
                std::ranges::any_of(layout->instances, [&](const Placement& p) { return c.menu && p.kind == c.menu; });
            EXPECT_EQ(hasMenu, c.menu && floor == global.editor_level_floors[0]) << c.character;
        }
        EXPECT_EQ(global.maskon, c.maskon) << c.character;
        EXPECT_EQ(global.maskindex, c.maskindex) << c.character;
        EXPECT_EQ(global.player, c.character);
    }
}

TEST_F(CustomLevel, OpeningItFromTheShelfOffersTheEnemiesOfItsCharacter) {
    const struct {
        int character;
        std::array<bool, 6> available;
    } cases[] = {
        {2, {true, true, false, false, false, false}},
        {4, {false, false, true, false, false, true}},
        {7, {false, false, false, true, false, false}},
        {17, {false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // Starts with all six on, so a false afterwards must have been written by the opening of
        // the level.
        global.available = {true, true, true, true, true, true};
        LevelBuilder::Floor floor;
        floor.character = c.character;
        open(builder.write("ENEMIES" + std::to_string(c.character), "ENEMIES", {floor}));
        EXPECT_EQ(global.available, c.available) << c.character;
    }
}

/// Kinds of the story whose own code asks for a room of the story, or for the room after the current one.
TEST_F(CustomLevel, APlacedKindOfTheStoryEndsTheLevelInsteadOfLeavingIt) {
    const std::string_view kinds[] = {"objPigSleeping", "objRat",        "objSon",         "objSonLSD",
                                      "objWriter",      "objPigButcher", "objPlayerCobra", "objPlayerHenchman",
                                      "objPlayerSwan1", "objZazedStore", "objPKillFinale", "objPhantomFall"};
    for (const std::string_view kind : kinds) {
        LevelBuilder::Floor floor;
        floor.place("objLevelCharacter", 200, 240).place(kind, 232, 240);
        open(builder.write(std::string(kind), "ESCAPE", {floor}));
        // Copied because the list in global belongs to the loaded level and may have changed by
        // the time the visited rooms are compared.
        const std::vector<Room> floors = global.editor_level_floors;
        std::vector<Room> entered;
        ASSERT_TRUE(game.until(rmScene, 5)) << kind;
        // Runs without input for at most 900 steps and notes a room when it differs from the last
        // one noted, so a long stay gives one entry.
        for (int frame = 0; frame < 900 && !inRoom(Room1); ++frame) {
            game.step(1);
            if (entered.empty() || entered.back() != currentRoom())
                entered.push_back(currentRoom());
        }
        for (const Room room : entered)
            EXPECT_TRUE(contains(floors, room) || room == rmScene || room == rmScore || room == Room1 ||
                        room == rmPause || room == rmEditor)
                << kind << " led to " << nameOf(room);
        // Staying inside the level's rooms is not enough: the placed kind must also have brought
        // the level to its score.
        EXPECT_TRUE(contains(entered, rmScore)) << kind;
        // Goes to the shelf whether or not the loop got there, so the next kind starts from the
        // same room.
        game.enter(Room1);
        game.step(2);
    }
}

} // namespace
} // namespace palmora
