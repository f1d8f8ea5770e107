/*
 * Saves and loads the two checkpoint slots of a running game and checks that the state comes back
 * whole, or that a refused slot changes nothing. Checkpoint::ofThisMoment gives the live state in
 * memory, which the tests hold against the files or against a state taken earlier. The usual path
 * is to enter a floor, save, play on or destroy something so that live and saved state differ,
 * then load directly or through death and R. Other tests follow the level rewind, the song, failed
 * writes and the memory used over many restarts.
 */
#include "assets/songs.hpp"
#include "frame/checkpoint.hpp"
#include "frame/checkpoint_files.hpp"
#include "frame/sound.hpp"
#include "frame/startup.hpp"
#include "frame/story.hpp"
#include "game/frame/frame_test.hpp"
#include "runtime/files.hpp"
#include "runtime/population.hpp"

#include <algorithm>
#include <filesystem>
#include <malloc.h>

namespace palmora {
namespace {

struct Checkpoints : FrameTest {
    /// A real floor, with the player in a quiet corner of it.
    void enterFurnishedFloor() {
        // Entered without defineFloor, so the room keeps its own furniture; the tests below count
        // on instance files of more than 50,000 bytes.
        game.enter(rmFansLevel1Floor2);
        spawn(kindOf<objCop>, {8, 8});
        game.step(fadeInFrames);
        scrSaveFloor();
    }

    /// Every record, whatever its id.
    static std::vector<std::string> records() {
        // A record's text leaves out its id, which is the member's key, and sorting removes the
        // order, so instances that come back under other ids or in another sequence still compare
        // equal. The controller's record is left out; its amount is checked by itself after the
        // load.
        std::vector<std::string> texts;
        const Checkpoint now = Checkpoint::ofThisMoment();
        for (const JsonMember record : now.instances.view())
            if (record.value["object_index"].text() != "objEffector")
                texts.push_back(record.value.dump());
        std::ranges::sort(texts);
        return texts;
    }
};

TEST_F(Checkpoints, SavePlayOnAndLoadGivesBackTheSavedState) {
    enterFurnishedFloor();
    const std::vector<std::string> saved = records();
    const int savedTime = global.leveltime;
    game.tap(Key::F4);
    game.step(90);
    // Play must really have moved on: the save held a score of 0, so without this the zero after
    // the load would prove nothing.
    ASSERT_GT(global.myscore, 0);

    ASSERT_TRUE(custom_game_load(floorSlot));
    EXPECT_EQ(records(), saved);
    EXPECT_EQ(global.myscore, 0);
    EXPECT_EQ(global.leveltime, savedTime);
    EXPECT_EQ(effector()->amount, 0);
}

TEST_F(Checkpoints, AFloorPutBackIsSavedAgainToTheSameBytes) {
    enterFurnishedFloor();
    spawn(kindOf<objCop>, {40, 8});
    // One of the two cops is switched off, so that the files also hold a deactivated record.
    deactivate(*first(kindOf<objCop>));
    game.tap(Key::F4);
    game.step(45);
    // The view comes back with the floor's re-entry, at the end of the frame; the floor itself is back at once.
    const auto files = [] { return readSaveFiles({"instances1.json", "globals1.json"}); };
    custom_game_save(floorSlot);
    const std::vector<std::optional<std::string>> saved = files();
    // A missing file counts as size 0 and stops here, before two absent or nearly empty files
    // could pass as equal.
    ASSERT_GT(saved[0].value_or("").size(), 50'000u);

    game.step(30);
    ASSERT_TRUE(custom_game_load(floorSlot));
    // No step may come between load and save, since one step would move the instances on and
    // change the bytes.
    custom_game_save(floorSlot);
    const std::vector<std::optional<std::string>> again = files();
    for (std::size_t file = 0; file < saved.size(); ++file) {
        const std::string& before = saved[file].value();
        const std::string& after = again[file].value_or("");
        // The index of the first differing byte, or the shorter length if one text begins the
        // other. The failure message shows 160 bytes from 80 before it: a difference at 200 prints
        // from 120, one at 30 prints from 0.
        const auto differs = std::ranges::mismatch(before, after).in1 - before.begin();
        EXPECT_TRUE(before == after) << file << ": " << before.substr(std::max<std::ptrdiff_t>(differs - 80, 0), 160);
    }
}

/// The instances as a tree of values, each record as its fields read, to hold the written text against.
Json instancesAsATree() {
    Json tree = Json::object();
    for (Instance* instance : population.everyone()) {
        // What is dead, has no kind or stands outside the game gets no record. An instance that is
        // merely not present does get one, marked with deactivated, a member the others lack.
        if (!instance->alive() || !instance->kind() || standsOutsideTheGame(instance->kind()))
            continue;
        Json& record = tree.add(std::to_string(instance->id()), Fields(*instance).read());
        record.add("object_index", toJson(instance->kind()));
        if (!instance->present())
            record.add("deactivated", 1.0);
    }
    return tree;
}

TEST_F(Checkpoints, TheSavedTextIsTheTextOfTheValuesThatEveryFieldReads) {
    enterFurnishedFloor();
    spawn(kindOf<objCop>, {40, 8});
    deactivate(*first(kindOf<objCop>));
    game.step(30);
    // A two-byte UTF-8 letter, quotes and a line break, so the text comparison also covers
    // characters that JSON must escape or pass through.
    effector()->lasttutorial = "caf\xC3\xA9 \"quoted\"\n";
    effector()->amount = 0; // as a save leaves it in the file
    scrSaveFloor();
    const std::string written = readSaveFile("instances1.json").value();
    const std::string expected = instancesAsATree().dump();
    ASSERT_GT(expected.size(), 50'000u);
    const auto differs = std::ranges::mismatch(written, expected).in1 - written.begin();
    EXPECT_TRUE(written == expected) << written.substr(std::max<std::ptrdiff_t>(differs - 80, 0), 160);
    // Nothing has stepped since the save, so a checkpoint taken now must hold the same globals as
    // the file.
    EXPECT_EQ(readSaveFile("globals1.json"), Checkpoint::ofThisMoment().globals.dump());
    EXPECT_TRUE(Checkpoint::ofThisMoment().instances.view().tree() == Json::parse(expected));
}

TEST_F(Checkpoints, MotionScaleAndReferencesComeBackWithARecreatedInstance) {
    enterFloor(rmLevelTest, {{kindOf<objBigElevator>, {100, 100}}});
    Instance& thing = spawn(kindOf<objSolid>, {});
    thing.setMotion(30, 2);
    thing.friction = 0.01;
    thing.image_yscale = -3;
    global.enemy = thing;
    scrSaveFloor();
    // With these destroyed, the load has to create them again, and references to them must lead to
    // the new instances rather than the old ones.
    destroyAll<objSolid, objBigElevatorFloor>();

    ASSERT_TRUE(custom_game_load(floorSlot));
    const Instance* again = global.enemy.get();
    ASSERT_EQ(again, first(kindOf<objSolid>));
    EXPECT_EQ(again->direction, 30);
    EXPECT_EQ(again->speed, 2);
    EXPECT_EQ(again->friction, 0.01);
    EXPECT_EQ(again->image_yscale, -3);
    // The mask must be there once after the load, neither lost nor doubled.
    EXPECT_EQ(count<objBigElevatorMask>(), 1);
    EXPECT_EQ(Fields(*first(kindOf<objBigElevator>)).read()["myfloor"].integer(),
              first(kindOf<objBigElevatorFloor>)->id());
}

TEST_F(Checkpoints, ALoadLeavesVolumesDeviceAndFloorCountAlone) {
    enterFloor(rmLevelTest, {cop()});
    // Changed after the floor was entered and with no save afterwards, so a restart that took
    // these from the checkpoint would bring back other values.
    global.mvol = 0.1;
    global.sfx_vol = 0.9;
    global.done_rooms = 2;
    game.pointAt({});
    dieAndPressR();

    EXPECT_TRUE(scrMovingPlayerExists());
    EXPECT_EQ(global.mvol, 0.1);
    EXPECT_EQ(global.sfx_vol, 0.9);
    EXPECT_EQ(global.done_rooms, 2);
    EXPECT_FALSE(global.xbox);
}

TEST_F(Checkpoints, ADamagedOrForeignSlotChangesNothing) {
    // Each row spoils one file of the floor slot: a place other than the current room, JSON cut
    // off before its closing braces, an unknown kind, text where a number belongs, an array for an
    // object. The row with rmNowhere has a valid score of 1 before the bad room, so a load that
    // applied members as it read them would show.
    const std::pair<const char*, std::string> damages[] = {
        {"tempsave", ""},
        {"tempsave", "99999\n0\n0\n"},
        {"tempsave", std::to_string(rmDiner.index) + "\n0\n0\n"},
        {"instances1.json", R"({"5":{"object_index":"objCop","x":1)"},
        {"instances1.json", R"({"5":{"object_index":"objNobody"}})"},
        {"instances1.json", R"({"5":{"object_index":"objCop","x":"left"}})"},
        {"globals1.json", R"({"myscore":1,"level":"rmNowhere"})"},
        {"globals1.json", "[]"},
    };
    enterFloor(rmLevelTest, {cop()});
    for (const auto& [file, contents] : damages) {
        // Saved anew in each round, so the damage of the round before is gone and just one file is
        // bad.
        scrSaveFloor();
        writeSaveFile(file, contents);
        // Moves the live score away from the saved one; a load that took over even part of the
        // slot would then differ from before.
        global.myscore += 100;
        const Checkpoint before = Checkpoint::ofThisMoment();
        EXPECT_FALSE(custom_game_load(floorSlot)) << contents;
        EXPECT_TRUE(Checkpoint::ofThisMoment().globals == before.globals) << contents;
        EXPECT_TRUE(Checkpoint::ofThisMoment().instances.view().tree() == before.instances.view().tree()) << contents;
        EXPECT_FALSE(requestedRoom());
    }
    EXPECT_TRUE(game.logged("missing or damaged"));
    EXPECT_TRUE(game.logged("another place"));

    // The last damage is still in the floor slot and no level slot was saved here, so R leads to
    // Room186 instead of back to the floor.
    dieAndPressR();
    EXPECT_EQ(currentRoom(), Room186);
}

TEST_F(Checkpoints, AnotherLevelsCheckpointIsNotRewoundTo) {
    enterFloor(rmMallFloor1, {cop()});
    custom_game_save(levelSlot);
    // The slot stays intact; starting another level is what makes the load refuse it.
    scrStartLevel(0, false);
    enterFloor(rmTutorialFloor1);
    EXPECT_FALSE(custom_game_load(levelSlot));
}

TEST_F(Checkpoints, ARewindRebuildsTheLevelAndItsFloorsStayClearedAfterwards) {
    enterFloor(rmFansLevel2Floor1, {cop(), bystander()});
    custom_game_save(levelSlot);
    destroyAll<objEnemy>();
    enterFloor(rmFansLevel2Floor2, {bystander()});
    game.tap(Key::T);
    ASSERT_TRUE(global.done);

    game.tap(Key::F3);
    game.step(5);
    EXPECT_EQ(currentRoom(), rmFansLevel2Floor1);
    EXPECT_FALSE(global.done);
    EXPECT_EQ(count<objPlayer>(), 1);
    // Each count is for the room he stands in, and room is where he goes next. The four checks run
    // floor 1 with 1 enemy, floor 2 with 1, floor 1 with 0, floor 2 with 0: the rewind restores
    // both floors, and clearing them afterwards lasts.
    for (const int enemies : {1, 0}) {
        for (const Room room : {rmFansLevel2Floor2, rmFansLevel2Floor1}) {
            EXPECT_EQ(count<objEnemy>(), enemies) << nameOf(currentRoom());
            destroyAll<objEnemy>();
            game.enter(room);
        }
    }
}

/// Dead on the second floor, the player chooses REWIND and presses R while the tape winds back: whenever R comes,
/// the level is back at its first floor with him alive there, and the cleared second floor is built anew.
TEST_F(Checkpoints, RDuringARewindIsIgnoredUntilTheLevelIsBack) {
    for (int stepsBeforeR = 0; stepsBeforeR <= 16; ++stepsBeforeR) {
        SCOPED_TRACE(stepsBeforeR);
        enterFloor(rmFansLevel2Floor1, {cop()});
        custom_game_save(levelSlot);
        enterFloor(rmFansLevel2Floor2, {cop(), bystander()});
        // The floor slot now holds the second floor, so an R obeyed during the rewind would have
        // something to bring back, and he would end up there.
        scrSaveFloor();
        destroyAll<objEnemy>();
        killPlayer();
        game.step();
        game.tap(Key::Escape);
        // Unlike pauseAndResume, this leaves rmPause as it is defined, because S and Enter have to
        // work its menu.
        ASSERT_TRUE(game.until(rmPause, 5));
        game.step(25);
        game.tap(Key::S);
        game.tap(Key::Enter);
        game.step(stepsBeforeR);
        game.tap(Key::R);
        game.step(30);

        EXPECT_EQ(currentRoom(), rmFansLevel2Floor1);
        EXPECT_EQ(count<objPlayer>(), 1);
        EXPECT_FALSE(exists<objPlayerDead>());
        EXPECT_FALSE(global.rewinding);
        game.enter(rmFansLevel2Floor2);
        EXPECT_EQ(count<objEnemy>(), 1);
    }
}

/// Something on its way across the floor as he arrives, such as a shot, is as far from him after every restart as it
/// was the first time, however often he dies and presses R.
TEST_F(Checkpoints, EveryRestartPutsBackTheSameArrival) {
    enterFloor(rmLevelTest, {cop(), bystander()});
    Instance& shot = spawn(kindOf<objSolid>, {20, 20});
    shot.setMotion(0, 3);
    scrSaveFloor();
    std::vector<double> xs;
    for (int restart = 0; restart < 4; ++restart) {
        dieAndPressR();
        game.step(10);
        ASSERT_EQ(count<objPlayer>(), 1);
        xs.push_back(first(kindOf<objSolid>)->x);
    }
    // Compares each restart with the first, not with a fixed distance. The shot moves 3 a step, so
    // if a restart saved the floor one step late, every later x would be 3 further on.
    EXPECT_EQ(xs, std::vector<double>(4, xs.front()));
}

TEST_F(Checkpoints, TheLevelsSongReturnsAfterADeathBeyondLevelClear) {
    scrPlaySong(musMall);
    enterFloor(rmMallFloor2, {cop(), bystander()});
    game.tap(Key::T);
    ASSERT_TRUE(isPlaying(musLevelClear));
    dieAndPressR();
    game.step();
    EXPECT_TRUE(isPlaying(musMall));
    EXPECT_FALSE(saveFileExists("restartmusic"));
}

TEST_F(Checkpoints, AFailedSaveIsReportedOnceAndLeavesTheOldSlotWhole) {
    game.step(10 * stepsPerSecond);
    enterFloor(rmLevelTest, {cop()});
    // A directory that is not empty stands where the save wants its new file, so that file can't
    // be written.
    std::filesystem::create_directories(game.saveFolder() + "/globals1.json.new/in-the-way");
    // Tells the saves apart: cop() places him at 320, so a load that gives 320 read the older
    // slot, and 50 would mean that part of a failed save got in.
    player().x = 50;
    scrSaveFloor();
    scrSaveFloor();
    EXPECT_EQ(shownMessages().size(), 1U);
    ASSERT_TRUE(scrLoadFloor());
    EXPECT_EQ(player().x, 320);
}

TEST_F(Checkpoints, TwoHundredRestartsAndPausesLeaveNothingBehind) {
    enterFurnishedFloor();
    const auto cycle = [&](int times) {
        for (int time = 0; time < times; ++time) {
            dieAndPressR();
            game.step(2);
            pauseAndResume();
        }
        game.step(2);
        // Bytes in use by live allocations, so memory that was freed but kept by the allocator
        // does not count as growth.
        return mallinfo2().uordblks;
    };
    // Five cycles first, so that what is allocated once and then kept is already in the baseline.
    const std::size_t heap = cycle(5);
    // Inside the fixture this name is FrameTest's counting function, not the population object
    // that instancesAsATree walks.
    const int instances = population();
    const std::size_t pixels = Surface::livePixels();

    // 256 KiB over 200 cycles leaves about 1,300 bytes a cycle, so even a small leak in every
    // restart fails.
    EXPECT_LT(cycle(200), heap + (256 << 10));
    EXPECT_EQ(population(), instances);
    EXPECT_EQ(Surface::livePixels(), pixels);
}

} // namespace
} // namespace palmora
