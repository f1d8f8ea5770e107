/*
 * Plays the first level's two floors with the real rooms and enemies, checking the kill target,
 * that waiting near the entrances is not deadly, and that a cleared floor stays cleared.
 */
#include "game/game_test.hpp"
#include "player/player.hpp"

namespace palmora {
namespace {

constexpr Point besideTheVan{400, 536};
constexpr Point footOfTheStairs{370, 100};
constexpr int tenSeconds = 620;

struct FirstLevel : GameTest {
    void standAt(Point at) {
        game.enter(rmFansLevel1Floor1);
        // The level's opening pieces are removed so that the player spawned next is in play at
        // once.
        destroyAll<objMaskMenu, objFansVan, objPlayerDead>();
        spawn(kindOf<objPlayerZebra>, at);
    }

    bool walkInto(Room room, Key key) {
        game.step(30);
        game.hold(key);
        const bool arrived = game.until(room, tenSeconds);
        // Released even when the walk fails, so the key does not carry over into later steps.
        game.release(key);
        return arrived;
    }
};

TEST_F(FirstLevel, TheGroundFloorHoldsItsKillTargetAndLeavesTheStreetAlone) {
    standAt(besideTheVan);
    EXPECT_EQ(count<objEnemy>(), global.killamount);
    game.step(tenSeconds);
    EXPECT_FALSE(exists<objPlayerDead>());
}

TEST_F(FirstLevel, TheStairsLeadToASafeLandingAndBackToTheClearedFloor) {
    standAt(footOfTheStairs);
    destroyAll<objEnemy>();
    ASSERT_TRUE(walkInto(rmFansLevel1Floor2, Key::A));
    game.step(tenSeconds);
    EXPECT_FALSE(exists<objPlayerDead>());
    destroyAll<objEnemy>();
    ASSERT_TRUE(walkInto(rmFansLevel1Floor1, Key::D));
    EXPECT_FALSE(exists<objEnemy>());
}

} // namespace
} // namespace palmora
