/*
 * Places a player, and at times a guard, around each kind of door and checks what makes it move.
 * Positions are offsets from centre, where the door's origin lies, and progress is read from its
 * image_angle or image_index after a fixed number of steps. Most of these tests pair a case that
 * must not open the door with one that must.
 */
#include "game/world/world_test.hpp"

namespace palmora {
namespace {

struct Doors : WorldTest {
    void walk(Key key, int steps) {
        game.hold(key);
        game.step(steps);
        game.release(key);
    }
};

TEST_F(Doors, BothSteelLeavesGiveWayOnlyToAPlayerWhoIsInControl) {
    // The two leaves mirror each other, so sense flips both the side he stands on and the swing:
    // +7 degrees after two steps for one, -7 for the other.
    for (const auto& [kind, sense] : {std::pair{kindOf<objSteelDoorH>, 1}, {kindOf<objSteelDoorH2>, -1}}) {
        game.arena();
        const Instance& door = spawn(kind, centre);
        const Point below = centre + Point{16.0 * sense, 8};
        Instance& guard = enemy(kindOf<objEMafiaStatic>, below);
        game.step(2);
        // The guard and then the player without control stand on the same spot. The angle still
        // being 0 afterwards rules out both.
        guard.destroy();
        objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, below);
        player.active = false;
        game.step(2);
        EXPECT_EQ(door.image_angle, 0);
        player.active = true;
        game.step(2);
        EXPECT_EQ(door.image_angle, 7 * sense);
    }
}

TEST_F(Doors, TheVaultOpensOneWayAndStaysWhereItIsLeft) {
    const Instance& door = spawn(kindOf<objVaultDoor>, centre);
    objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, centre + Point{-4, -40});
    game.step(30);
    EXPECT_LT(door.image_angle, 1);
    // Sixteen pixels to the right is enough: from x -4 the door hardly moves in 30 steps, from x
    // 12 it swings open.
    player.moveTo(centre + Point{12, -40});
    game.step(60);
    const double left = door.image_angle;
    EXPECT_GT(left, 3);
    game.step(60);
    EXPECT_EQ(door.image_angle, left);
}

TEST_F(Doors, SlidingDoorsOpenWithin64Pixels) {
    for (const auto& [kind, open] : {std::pair{kindOf<objSlidingDoors>, 9}, {kindOf<objSubwayDoors>, 20}}) {
        game.arena();
        const Instance& doors = spawn(kind, centre);
        // Exactly 64 px below the point 32 px right of the origin, which is still too far. The 0.1
        // px taken off below makes it 63.9, and the doors run to their last image.
        objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, centre + Point{32, 64});
        game.step(5);
        EXPECT_EQ(doors.image_index, 0);
        player.y -= 0.1;
        game.step(50);
        EXPECT_EQ(doors.image_index, open);
    }
}

TEST_F(Doors, TheTurnstileCarriesThePlayerThrough) {
    const Instance& gate = spawn(kindOf<objSubwayGate>, centre);
    // No key is held, so whatever brings him past the gate's right edge is the gate.
    const objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, centre - Point{12, 0});
    game.step(60);
    EXPECT_GE(player.bounds().left, gate.bounds().right);
    EXPECT_EQ(gate.image_speed, 0);
}

TEST_F(Doors, OnlyTheDetectiveRipsTheTape) {
    const Instance& tape = spawn(kindOf<objPoliceTape>, centre);
    place(kindOf<objPlayerZebra>, {}, 0, centre + Point{30, 0});
    walk(Key::A, 30);
    EXPECT_TRUE(tape.solid);
    // The first player has to go, or two characters would answer to the same key.
    destroyAll<objPlayer>();
    const objPlayer& cop = place(kindOf<objCop>, {}, 0, centre + Point{30, 0});
    walk(Key::A, 30);
    EXPECT_EQ(cop.sprite_index.get(), sprCopRipTape);
    game.step(100);
    // After the ripping he has control again, and the tape stays in view but no longer blocks.
    EXPECT_TRUE(cop.active && tape.visible && !tape.solid);
    EXPECT_EQ(tape.image_index, 1);
}

} // namespace
} // namespace palmora
