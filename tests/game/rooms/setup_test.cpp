/*
 * Exercises the setup steps that a room's data attaches to an instance. Most tests write steps as
 * JSON text, spawn an instance, apply the steps in order and read back the fields, globals or
 * other instances they changed. The last test takes the other path: it hands a room description to
 * the checker, which reports unusable steps as text.
 */
#include "assets/building.hpp"
#include "assets/figures.hpp"
#include "enemies/enemy.hpp"
#include "game/game_test.hpp"
#include "rooms/setup.hpp"

#include <set>

namespace palmora {
namespace {

Json record(const std::string& steps) {
    return Json::parse("[" + steps + "]").value();
}

struct Setup : ArenaTest {
    // Spawns first and applies the steps afterwards, so they override what spawning set. The
    // expected numbers below rest on the default position of 100, 100.
    static Instance& place(const std::string& steps, KindId kind = kindOf<objDecoration>, Point at = {100, 100}) {
        Instance& instance = spawn(kind, at);
        applySetup(instance, record(steps));
        return instance;
    }
};

TEST_F(Setup, LaterStepsReadWhatEarlierOnesWrote) {
    global.loadout = sprDoorH;
    // Order matters here: x becomes 100 - 2 = 98, and depth then reads the new x, giving 480 - 98
    // = 382. Reading the old x would give 380.
    const Instance& prop = place(R"({"set":"x","to":{"plus":[{"field":"x"},-2],"minus":[]}},
        {"set":"depth","to":{"plus":[480],"minus":[{"field":"x"}]}},
        {"set":"sprite_index","to":{"field":"global.loadout"}},
        {"set":"global.location","to":"THE DOCKS"})");
    EXPECT_EQ(prop.x, 98);
    EXPECT_EQ(prop.depth, 382);
    EXPECT_EQ(prop.sprite_index.get(), sprDoorH);
    EXPECT_EQ(global.location, "THE DOCKS");
}

TEST_F(Setup, JitterAndChoiceAreDrawnForEachInstance) {
    std::set<double> angles;
    std::set<std::uint32_t> sprites;
    // A jitter of 80 and 20 draws from 80 up to but not including 100. Forty different angles show
    // that each instance gets its own draw.
    for (int i = 0; i < 40; ++i) {
        const Instance& prop = place(R"({"set":"image_angle","to":{"jitter":[80,20]}},
            {"set":"sprite_index","to":{"choice":["sprDoorH","sprDoorV"]}})");
        angles.insert(prop.image_angle);
        sprites.insert(prop.sprite_index.get().id);
    }
    EXPECT_EQ(angles.size(), 40U);
    EXPECT_GE(*angles.begin(), 80);
    EXPECT_LT(*angles.rbegin(), 100);
    EXPECT_EQ(sprites, (std::set{sprDoorH.id, sprDoorV.id}));
}

TEST_F(Setup, AnAimIsOffsetFromItsTargetAndSkippedWithoutOne) {
    const std::string steps = R"({"set":"image_angle","to":7},
        {"set":"image_angle","to":{"aim":[0,15],"from":[{"field":"x"},{"field":"y"}],"kind":"objSolid"}})";
    // With no solid in the room the aim step is skipped, so the 7 written before it stays.
    EXPECT_EQ(place(steps).image_angle, 7);
    // The offset moves the target from 150, 35 to 150, 50. Seen from 100, 100 that is 50 right and
    // 50 up, hence 45 degrees.
    spawn(kindOf<objSolid>, {150, 35});
    EXPECT_NEAR(place(steps).image_angle, 45, 1e-9);
}

TEST_F(Setup, AZoneGrowsToTheWallOrElseToTheEdgeOfTheRoom) {
    const std::string zone = R"({"set":"sprite_index","to":"sprExitZone"},)";
    // The wall must be there before the zones, since growth is measured against what already
    // stands in the room.
    place(R"({"set":"sprite_index","to":"sprWallH"})", kindOf<objSolid>, {90, 61});
    EXPECT_EQ(place(zone + R"({"grow":[0,-2]})").image_yscale, 3.75);
    // Starting 22 px nearer the wall, the zone finds no space to grow and keeps scale 1.
    EXPECT_EQ(place(zone + R"({"grow":[0,-2]})", kindOf<objDecoration>, {100, 78}).image_yscale, 1);
    EXPECT_EQ(place(zone + R"({"grow":[2,0]})").image_xscale, 12.75);
}

TEST_F(Setup, AnEnemysCartridgesFollowTheGunItIsGiven) {
    for (int i = 0; i < 10; ++i) {
        // The sprite changes after spawning, so the ammo has to be set again to match it. Ten
        // enemies are tried so that a count varying between spawns would show.
        Instance& enemy = place(R"({"set":"sprite_index","to":"sprEGangWalkShotgun"})", kindOf<objEGangStatic>);
        EXPECT_EQ(enemy.as<objEnemy>()->ammo, 6);
    }
}

TEST_F(Setup, ABurstThrowsBlood) {
    place(R"({"do":"bleed"})");
    EXPECT_EQ(count<objSplat>(), 2);
}

TEST_F(Setup, TheCheckFindsStepsThatCouldNotRun) {
    const auto faults = [](const std::string& step) {
        return setupFaults(
            {.source = "a.toml",
             .instances = {{.kind = kindOf<objDecoration>, .position = {}, .setup = record(step), .line = 9}}});
    };
    // The message starts with the source and line from the description, here a.toml and 9.
    EXPECT_EQ(faults(R"({"set":"glow","to":1})"),
              std::vector<std::string>{"a.toml:9: error: objDecoration has no field glow that takes 1"});
    // In turn: a sprite name for a number, an unknown global, one wrong entry among good choices,
    // a read of field z, and an aim at objDog. Each must yield exactly one fault.
    for (const char* step : {R"({"set":"depth","to":"sprDoorH"})", R"({"set":"global.nothing","to":1})",
                             R"({"set":"sprite_index","to":{"choice":["sprDoorH",3]}})",
                             R"({"set":"x","to":{"plus":[{"field":"z"}],"minus":[]}})",
                             R"({"set":"x","to":{"aim":[0,0],"from":[0,0],"kind":"objDog"}})"})
        EXPECT_EQ(faults(step).size(), 1U) << step;
    EXPECT_TRUE(faults(R"({"set":"sprite_index","to":{"field":"global.loadout"}})").empty());
}

} // namespace
} // namespace palmora
