/*
 * Checks the two ways a soldier gets a gun: pressing a key beside a table, and choosing from the
 * menu that opens after a saved game is loaded. Both are held against one list of expected guns.
 * Table tests first spawn soldier and table, then move him, run a frame and press, because the
 * outcome depends on where he stands.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "rooms/setup.hpp"

namespace palmora {
namespace {

struct Expected {
    Sprite walk;
    int ammo, spare;
};
// The order counts: row 0 is the gun at the table's lowest y, and the menu test picks its gun by
// index here.
constexpr Expected loadouts[] = {
    {sprZazedWalkMachinegun, 20, 20}, {sprZazedWalkShotgun, 6, 10},       {sprZazedWalkHeavy, 40, 0},
    {sprZazedWalkSniper, 10, 10},     {sprZazedWalkFlameThrower, 100, 0},
};
constexpr Point tableAt{200, 200};

struct Loadouts : ArenaTest {
    static objPlayer& soldier() { return *livingPlayer(); }

    static void expectHolding(const Expected& loadout) {
        EXPECT_EQ(playerSprite(), loadout.walk);
        EXPECT_EQ(soldier().ammo, loadout.ammo);
        EXPECT_EQ(global.magammo, loadout.spare);
    }

    /// The soldier is the older of the two, so that he hears each key first.
    void pitchCamp(bool briefed) {
        spawn(kindOf<objZazed>, {400, 400}).sprite_index = sprZazedWalkUnarmed;
        Instance& table = spawn(kindOf<objWeaponTable>, tableAt);
        applySetup(table, *Json::parse(briefed ? R"([{"set":"on","to":1}])" : "[]"));
    }
    void pressAt(Point offset, Key key) {
        soldier().moveTo(tableAt + offset);
        game.step();
        game.tap(key);
    }
};

TEST_F(Loadouts, TheTableHandsOutEachGunAndThePressDoesNothingElse) {
    EXPECT_EQ(global.loadout, sprZazedWalkUnarmed);
    pitchCamp(true);
    for (int row = 0; row < 5; ++row) {
        // The rows stand at y offsets -30, -15, 0, 15 and 30, and the two keys take turns so that
        // both are tried.
        pressAt({30, -30.0 + 15 * row}, row % 2 ? Key::MouseRight : Key::X);
        game.step(40);
        expectHolding(loadouts[row]);
        EXPECT_EQ(global.loadout, loadouts[row].walk);
    }
    EXPECT_EQ(game.timesPlayed(sndDrawKnife), 0);
    EXPECT_TRUE(game.drew(sprM16));
    EXPECT_FALSE(game.drew(sprFlameThrower));
    const int pickUps = game.timesPlayed(sndPickUpWeapon);
    game.tap(Key::MouseRight);
    EXPECT_EQ(game.timesPlayed(sndPickUpWeapon), pickUps);
}

TEST_F(Loadouts, TheTableIsOutOfReachBeyondItsStrip) {
    pitchCamp(true);
    // Offsets of 30 were within reach above, so the strip's ends lie between 30 and 34.
    for (const Point offset : {Point{-30, 0}, Point{40, 0}, Point{30, -34}, Point{30, 34}})
        pressAt(offset, Key::MouseRight);
    EXPECT_EQ(playerSprite(), sprZazedWalkUnarmed);
}

TEST_F(Loadouts, TheTableIsLockedUntilTheBriefing) {
    pitchCamp(false);
    pressAt({30, 0}, Key::MouseRight);
    EXPECT_EQ(playerSprite(), sprZazedWalkUnarmed);
}

TEST_F(Loadouts, ARewindOpensTheMenuWhichHoldsTheSoldierUntilItHasGone) {
    spawn(kindOf<objZazed>, {400, 400});
    game.step(5);
    custom_game_save(levelSlot);
    ASSERT_TRUE(custom_game_load(levelSlot));
    game.step(60);
    ASSERT_TRUE(exists<objZazedWeaponMenu>());
    EXPECT_EQ(playerSprite(), sprZazedWalkUnarmed);
    // Once round the menu, which wraps back to the first gun.
    for (const char* gun : {"MACHINE GUN", "SHOTGUN", "BIG MACHINE GUN", "SNIPER RIFLE", "FLAMETHROWER"}) {
        EXPECT_TRUE(game.drewText(gun)) << gun;
        game.tap(Key::D);
    }
    // From gun 0 the keys lead to 4, 0, 4 and 3, where Z chooses. The later D and Z must change
    // nothing, or he would end up with gun 4.
    for (const Key key : {Key::A, Key::D, Key::A, Key::A, Key::Z, Key::D, Key::Z})
        game.tap(key);
    EXPECT_FALSE(soldier().active);
    ASSERT_TRUE(game.stepUntil([] { return !exists<objZazedWeaponMenu>(); }, 40));
    EXPECT_TRUE(soldier().active);
    expectHolding(loadouts[3]);
    // Unlike the table, the menu leaves the stored loadout alone.
    EXPECT_EQ(global.loadout, sprZazedWalkUnarmed);
}

} // namespace
} // namespace palmora
