/*
 * Checks that instances written to a snapshot come back with the same values, ids and references,
 * and that saved files survive failed or interrupted writes. A snapshot goes from instances to
 * text, through the JSON parser and Snapshot::check, and back through restoreInstances, which
 * changes nothing in the tests until the check has passed. Creation handlers are hooked to
 * interfere with restoring, as a real game's might. The last tests turn to single files, names and
 * ini values.
 */
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"
#include "runtime/toy_game.hpp"

#include <filesystem>
#include <fstream>
#include <tuple>

namespace palmora {
namespace {

using Storage = RuntimeTest;

// Given to both the snapshot and the restoring, to pick out the kind that they leave alone. It
// compares the exact kind, so a plain Probe is still saved.
bool isKeeper(KindId kind) {
    return kind == kindOf<Keeper>;
}

/// The snapshot that a text holds, or nothing if it is refused.
std::optional<Snapshot> snapshotOf(std::string_view text) {
    // A text can be refused twice: by the parser if it is no JSON, and by check if the JSON
    // describes no valid instances.
    std::optional<JsonDocument> document = JsonDocument::parse(text);
    return document ? Snapshot::check(std::move(*document)) : std::nullopt;
}

TEST_F(Storage, ASnapshotBringsBackValuesTheDeadAndReferencesToThem) {
    const Keeper& keeper = spawn<Keeper>({});
    Probe& survivor = spawn<Probe>({0.1, -7});
    Probe& doomed = spawn<Probe>({40, 0}, -2.5);
    survivor.friendOf = doomed;
    doomed.collection = {leaf, {}};
    // Neither 33.3 nor a third has an exact binary value, so digits lost in the text would show in
    // the comparison below.
    doomed.setMotion(33.3, 1.0 / 3);
    doomed.alarm[8] = 50;
    const std::optional<Snapshot> saved = snapshotOf(snapshotText(isKeeper));
    const Json doomedBefore = Fields(doomed).read();
    const Json storedReference = toJson(survivor.friendOf);

    doomed.destroy();
    survivor.x = 99;
    spawn<Brick>({});
    game.step(3);
    // Hooked after the first spawns, so that it runs for the Probe which restoring has to create
    // anew. The Block it spawns must not remain.
    on("create", [](Probe&) { spawn<Block>({}); });
    ASSERT_TRUE(saved);
    Ref<Probe> held;
    // The callback turns the stored reference into a live one while restoring, and it has to find
    // the same instance as the survivor's own reference.
    restoreInstances(*saved, isKeeper, [&] { fromJson(storedReference, held); });

    // The survivor is put back in place, so the C++ reference to it is still valid.
    EXPECT_EQ(survivor.x, 0.1);
    ASSERT_TRUE(survivor.friendOf);
    EXPECT_EQ(held, survivor.friendOf);
    EXPECT_EQ(Fields(*held.get()).read().dump(), doomedBefore.dump());
    EXPECT_EQ(count<Block>(), 0) << "neither what came later nor what the creation handlers spawned";
    EXPECT_TRUE(keeper.alive());
}

TEST_F(Storage, ASnapshotKeepsWhatItReadWhenItsTextIsGoneAndOthersAreRead) {
    spawn<Probe>({1, 2});
    const std::string text = snapshotText(isKeeper);
    // The copy is gone at the end of this statement, so the snapshot must not point into the text
    // it was parsed from.
    const std::optional<Snapshot> kept = snapshotOf(std::string(text));
    spawn<Probe>({3, 4});
    const std::optional<Snapshot> later = snapshotOf(snapshotText(isKeeper));
    ASSERT_TRUE(kept && later);
    EXPECT_EQ(kept->view().dump(), text);
    restoreInstances(*kept, isKeeper);
    EXPECT_EQ(count<Probe>(), 1);
}

TEST_F(Storage, CreationHandlersCannotSpoilWhatIsRestored) {
    spawn<Block>({});
    deactivate(spawn<Brick>({}));
    spawn<Probe>({});
    const Snapshot saved = snapshotInstances(isKeeper);
    // The hook removes the Blocks, Bricks included, and puts everything but the new Probe to
    // sleep, so both existence and activity have to be put right after the handlers.
    on("create", [](Probe& self) {
        destroyAll<Block>();
        deactivateAllBut(self);
    });
    restoreInstances(saved, isKeeper);
    EXPECT_EQ(snapshotText(isKeeper), saved.view().dump());
}

TEST_F(Storage, EachRecordIsReadByItsOwnMembersWhateverItsNeighboursHold) {
    // Neighbours alike, then members in another order, one missing, one named twice (the lookup by name goes on from
    // the member it found last, and finds the second), and alike again: each record is put back by its own names, as
    // if it were the only one.
    const std::optional<Snapshot> saved = snapshotOf(R"({
        "1": {"x": 1, "y": 2, "number": 10, "object_index": "Probe"},
        "2": {"x": 3, "y": 4, "number": 20, "object_index": "Probe"},
        "3": {"number": 30, "y": 6, "x": 5, "object_index": "Probe"},
        "4": {"x": 7, "y": 8, "object_index": "Probe"},
        "5": {"x": 9, "number": 50, "y": 10, "number": 51, "object_index": "Probe"},
        "6": {"x": 11, "y": 12, "number": 60, "object_index": "Probe", "deactivated": 1},
        "7": {"x": 13, "y": 14, "number": 70, "object_index": "Probe"}
    })");
    ASSERT_TRUE(saved);
    // The handler runs before the record is written, so -1 remains where a record has no number,
    // as in the fourth. In the fifth, the later of the two numbers, 51, wins.
    on("create", [](Probe& self) { self.number = -1; });
    restoreInstances(*saved, isKeeper);

    using Values = std::tuple<double, double, int>;
    const auto restored = [] {
        std::vector<Values> values;
        for (const Probe& probe : all<Probe>())
            values.emplace_back(probe.x, probe.y, probe.number);
        return values;
    };
    EXPECT_EQ(restored(),
              (std::vector<Values>{{1, 2, 10}, {3, 4, 20}, {5, 6, 30}, {7, 8, -1}, {9, 10, 51}, {13, 14, 70}}));
    activateAll();
    // Awake again, it is visited sixth, where its id puts it, and not last.
    EXPECT_EQ(restored().at(5), (Values{11, 12, 60})) << "the deactivated one";
}

TEST_F(Storage, DamagedSnapshotsAreRefused) {
    for (const char* text :
         {R"([])", R"({"x": {"object_index": "Probe"}})", R"({"1": {"object_index": "Nobody"}})",
          R"({"1": {"object_index": "OnlyNamed"}})", R"({"1": 3})", R"({"1": {"object_index": "Probe", "x": "left"}})",
          R"({"1": {"object_index": "Probe", "collection": ["lost"]}})",
          R"({"1": {"object_index": "Probe"}, "1": {"object_index": "Probe"}})"}) {
        // Each text is valid JSON, so the refusal must come from the check: no object at the top,
        // an id that is no number, an unknown kind, a kind without a type, a record that is no
        // object, a wrong value type, an unknown sprite, an id used twice.
        ASSERT_TRUE(JsonDocument::parse(text)) << text;
        EXPECT_FALSE(snapshotOf(text)) << text;
    }
    // These fail in the parser itself: an unfinished text, a number too large for a double, and
    // nesting deep enough to exhaust the stack of a recursive parser.
    for (const std::string& text : {std::string(R"({"1": {)"), std::string("1e999"), std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
        EXPECT_FALSE(JsonDocument::parse(text)) << text.substr(0, 10);
    }
}

TEST_F(Storage, AFailedWriteIsReportedOnceAndLeavesTheOldFilesWhole) {
    ASSERT_TRUE(writeSaveFiles({{"a", "old"}, {"b", "old"}}));
    // A folder under the temporary name makes b impossible to write, and then a must keep its old
    // contents too.
    std::filesystem::create_directory(game.saveFolder() + "/b.new");
    EXPECT_FALSE(writeSaveFiles({{"a", "new"}, {"b", "new"}}));
    EXPECT_EQ(readSaveFile("a"), "old");
    EXPECT_EQ(shownMessages().size(), 1U);
    // Ten seconds let the first message run out, so the second failure would show a message of its
    // own if it made one.
    game.step(10 * stepsPerSecond);
    EXPECT_FALSE(writeSaveFile("b", "new"));
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Storage, AWriteCutShortByAKillLeavesTheOldFileAndIsNotInTheWayLater) {
    ASSERT_TRUE(writeSaveFile("vol.ini", "[AUDIO]\nMVOL=0.2\n"));
    {
        // Imitates a write that stopped after four bytes. The block closes the stream, so the
        // bytes are on file before the read.
        std::ofstream cut(game.saveFolder() + "/vol.ini.new", std::ios::binary);
        cut << "[AUD";
    }
    EXPECT_EQ(readSaveFile("vol.ini"), "[AUDIO]\nMVOL=0.2\n");
    ASSERT_TRUE(writeSaveFile("vol.ini", "[AUDIO]\nMVOL=0.9\n"));
    EXPECT_EQ(readSaveFile("vol.ini"), "[AUDIO]\nMVOL=0.9\n");
    EXPECT_FALSE(std::filesystem::exists(game.saveFolder() + "/vol.ini.new"));
}

TEST_F(Storage, NoNameLeadsOutOfTheSaveArea) {
    EXPECT_FALSE(writeSaveFile("../escaped", "x"));
    EXPECT_FALSE(readSaveFile("/etc/passwd"));
}

TEST_F(Storage, AnIniFileKeepsWhatItDoesNotChange) {
    writeSaveFile("a.ini", "[A]\nloud=\"0.25\"\nbad=nan\n[B]\nname=English\n");
    IniFile ini("a.ini");
    // In doubles this sum is 0.30000000000000004, but exactly 0.3 is expected back, so the number
    // is rounded when it is written.
    ini.set("A", "soft", 0.1 + 0.2);
    ASSERT_TRUE(ini.save());
    const IniFile again("a.ini");
    EXPECT_EQ(again.number("A", "loud", 1), 0.25);
    EXPECT_EQ(again.number("A", "soft", 1), 0.3);
    // nan does not count as a number, so the default is returned.
    EXPECT_EQ(again.number("A", "bad", 1), 1);
    EXPECT_EQ(again.text("B", "name", ""), "English");
}

} // namespace
} // namespace palmora
