/*
 * Doors are pushed, shot and left to swing, and panes are shot and struck, in small arenas set up
 * for each case. The door tests get a fresh door from hang(), set its state directly, step the
 * game and read the swing back. The exact numbers expected pin down the swing's slowing and the
 * shard counts.
 */
#include "combat_test.hpp"
#include "world/door.hpp"
#include "world/glass.hpp"

namespace palmora {
namespace {

struct Doors : CombatTest {
    // Starts a new arena, so a reference from an earlier call must not be used after the next one.
    // The cast throws if the kind is not a door of this family.
    objEditorDoorV& hang(KindId kind) {
        game.arena();
        auto& door = dynamic_cast<objEditorDoorV&>(spawn(kind, centre));
        game.step(2);
        return door;
    }
};

TEST_F(Doors, GiveWayToThoseWhoMayPushThem) {
    struct Case {
        KindId door;
        Point pusher; ///< From the hinge.
        double byPlayer, byFigure, byEnemy;
    };
    // clang-format off
    const Case cases[] = {
        {kindOf<objEditorDoorV>,      {-6, 16},  8,  8,  8},
        {kindOf<objEditorDoorV>,      {6, -2},   -8, -8, -8},
        {kindOf<objEditorDoorV2>,     {-6, -16}, -8, -8, 8},
        {kindOf<objEditorDoorH>,      {16, -6},  -7, -7, -7},
        {kindOf<objEditorDoorH2>,     {-16, -6}, 7,  7,  -7},
        {kindOf<objEditorAtticDoorH>, {16, 6},   7,  7,  0},
        {kindOf<objEditorAtticDoorV>, {6, 16},   -8, -8, -8},
        {kindOf<objCellDoorH>,        {16, 6},   7,  0,  0},
        {kindOf<objDoorWardrobe>,     {-6, 16},  8,  0,  0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.door));
        // Gives the swing speed after one push on a newly hung door. All pushers wear the player's
        // mask, so differences come from their kind and not their shape. An objNPC is passed to
        // the door by a direct call, while the others are found by stepping the game.
        const auto swingAfter = [&](KindId pusher, bool locked = false) {
            objEditorDoorV& door = hang(c.door);
            door.solid = locked;
            Instance& who = spawn(pusher, door.position() + c.pusher);
            who.mask_index = playerMask();
            if (pusher == kindOf<objNPC>)
                door.touchedByFigure(who);
            else
                game.step();
            return door.swingspeed;
        };
        EXPECT_EQ(swingAfter(kindOf<objCop>), c.byPlayer);
        EXPECT_EQ(swingAfter(kindOf<objNPC>), c.byFigure);
        // An enemy's push may be off by 0.25, the amount a swing loses in one step, while the
        // other pushes must match exactly.
        EXPECT_NEAR(swingAfter(kindOf<objEGang>), c.byEnemy, 0.25);
        EXPECT_EQ(swingAfter(kindOf<objCop>, true), 0);
    }
}

TEST_F(Doors, SlowBounceAndFallShut) {
    struct Case {
        double angle, swing, rest;
    };
    // The swing loses 0.25 a step, so 8 + 7.75 + ... + 0.25 = 132 takes exactly the 32 steps run
    // below, and -7 comes to -101.5. From 20 at -3 the sum would stop at 0.5, but the door must
    // end fully shut at 0. From 134 at 2 it would reach 143, so resting at 128 shows that it
    // bounced.
    for (const Case& c : {Case{0, 8, 132}, {0, -7, -101.5}, {20, -3, 0}, {134, 2, 128}}) {
        objEditorDoorV& door = hang(kindOf<objEditorDoorV>);
        door.image_angle = c.angle;
        door.swingspeed = c.swing;
        game.step(32);
        EXPECT_EQ(door.image_angle, c.rest);
        EXPECT_EQ(door.swingspeed, 0);
    }
}

TEST_F(Doors, TurnBackOffFurniture) {
    objEditorDoorV& door = hang(kindOf<objEditorDoorV>);
    spawn(kindOf<objFurniture>, door.position() + Point{11, 24}).mask_index = playerMask();
    door.swingspeed = 8;
    game.step();
    EXPECT_EQ(door.image_angle, 0);
    // Half of 8 turned round is -4, and one step's loss of 0.25 leaves -3.75. The angle stays 0,
    // so the blocked turn is not kept.
    EXPECT_EQ(door.swingspeed, -3.75);
}

TEST_F(Doors, PlayersPushFellsTheEnemyBehind) {
    // Only the position is copied, which is all that placing the two figures on opposite sides of
    // the door needs.
    const Point hinge = hang(kindOf<objEditorDoorV>).position();
    enemy(kindOf<objEGangStatic>, hinge + Point{20, 20});
    place(kindOf<objCop>, {}, 0, hinge + Point{-7, 16});
    EXPECT_TRUE(game.stepUntil([] { return exists<objKnockedOut>(); }, 10));
}

TEST_F(Doors, BulletNudgesAnUnlockedDoor) {
    for (const bool locked : {false, true}) {
        objEditorDoorV& door = hang(kindOf<objEditorDoorH>);
        door.solid = locked;
        door.swingspeed = 0;
        // Fired upwards from 24 below the hinge at speed 20, the bullet reaches the door within
        // the single step.
        launchFacing(kindOf<objBullet>, door.position() + Point{16, 24}, 90, 20);
        game.step();
        EXPECT_TRUE(exists<objSpark>());
        EXPECT_EQ(door.swingspeed, locked ? 0 : 4);
        EXPECT_EQ(door.swinger, locked ? Swinger::Nobody : Swinger::Player);
    }
}

using Panes = CombatTest;

TEST_F(Panes, BulletCracksAndFliesOnAndTheGlassBurstsAfterIt) {
    for (const KindId kind : {kindOf<objWoodWindowV>, kindOf<objMakeUpMirror>}) {
        game.arena();
        // Held through a Ref because the mirror is expected to be gone by the end, when a plain
        // reference would dangle.
        const Ref<> glass = spawn(kind, centre - Point{0, 16});
        fire(centre - Point{12, 0});
        game.step();
        EXPECT_EQ(glass.get()->image_index, 1);
        EXPECT_EQ(count<objShard>(), 7);
        game.step(3);
        // The 7 shards of the crack are still there when the burst adds 64, making 71. The bullet
        // flies right, so no shard may move left at a speed of 1 or more.
        EXPECT_EQ(count<objShard>(), 7 + 64);
        for (const Instance& shard : all(kindOf<objShard>))
            EXPECT_GT(shard.hspeed, -1);
        EXPECT_TRUE(exists<objBullet>());
        EXPECT_EQ(bool(glass), kind != kindOf<objMakeUpMirror>);
    }
}

TEST_F(Panes, SwingBreaksAPaneWithinReachOnce) {
    const Instance& near = spawn(kindOf<objWoodWindowH>, centre + Point{-16, 16});
    const Instance& behind = spawn(kindOf<objWoodWindowH>, centre + Point{-16, -24});
    objPlayer& player = place(kindOf<objCop>, sprCopAttackBat);
    player.dir = 270;
    player.aimon = false;
    game.step();
    // One pane's burst is 64 shards, so the pane behind the player has not broken. Clearing them
    // lets the next step show that the same swing does not break the near pane again.
    EXPECT_EQ(count<objShard>(), 64);
    destroyAll<objShard>();
    game.step();
    EXPECT_EQ(near.image_index, 2);
    EXPECT_EQ(behind.image_index, 0);
    EXPECT_FALSE(exists<objShard>());
}

} // namespace
} // namespace palmora
