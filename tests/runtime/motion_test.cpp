/*
 * Checks how instances move and animate: speed as one vector, friction and gravity, the wrapping
 * of animations, and paths planned on a grid of obstacles. A PathGrid is filled with obstacles,
 * plan() writes a route into a Path, and followPath() then moves the instance along it with every
 * game.step(). Expected positions are worked out by hand and, where rounding would show, compared
 * with a tolerance.
 */
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using Movement = RuntimeTest;

TEST_F(Movement, SpeedAndItsComponentsAreOneVector) {
    Probe& probe = spawn<Probe>({});
    // Angles wrap to 0 up to 360, so -270 is 90, and 90 points up, where y is negative.
    probe.direction = -270;
    probe.speed = 2;
    EXPECT_EQ(probe.velocity(), (Point{0, -2}));
    probe.hspeed = -2;
    EXPECT_EQ(probe.direction, 135);
    // A vector of no length has no direction, so the last one is kept; the same holds for vspeed
    // below, which leaves 270.
    probe.speed = 0;
    EXPECT_EQ(probe.direction, 135);
    probe.vspeed = 3;
    probe.vspeed = 0;
    EXPECT_EQ(probe.direction, 270);
}

TEST_F(Movement, FrictionStopsExactlyAndGravityPulls) {
    Probe& sliding = spawn<Probe>({});
    sliding.speed = 1;
    sliding.friction = 0.1;
    Probe& falling = spawn<Probe>({});
    falling.gravity = 1;
    falling.gravity_direction = 180;
    // Friction and gravity act before the move: the slider covers 0.9 + 0.8 + ... + 0 = 4.5, the
    // other 1 + 2 + ... + 10 = 55. Its speed must be exactly 0, though taking 0.1 from 1 ten times
    // in doubles leaves a tiny remainder.
    game.step(10);
    EXPECT_EQ(sliding.speed, 0);
    EXPECT_NEAR(sliding.x, 4.5, 1e-9);
    EXPECT_EQ(falling.position(), (Point{-55, 0}));
}

TEST_F(Movement, AnimationsEndWhenTheyWrap) {
    struct Case {
        double start, speed;
        int steps, ends;
    };
    Probe& probe = spawn<Probe>({});
    // The sprite has four frames: 39 steps of 0.1 stay below 4, the 40th reaches it. A start at 9
    // is already past the end and counts as one wrap once it moves, but not at speed 0. Running
    // backwards below zero is a wrap too.
    for (const Case& c : {Case{0, 0.1, 39, 0}, {0, 0.1, 40, 1}, {9, 0.25, 1, 1}, {9, 0, 5, 0}, {0, -1, 1, 1}}) {
        takeEvents();
        probe.image_index = c.start;
        probe.image_speed = c.speed;
        game.step(c.steps);
        EXPECT_EQ(timesNoted("animationEnd"), c.ends) << c.start << " at " << c.speed;
    }
    // 9.5 less two rounds of four is 1.5, hence frame 1; -0.5 plus four is 3.5, hence frame 3.
    EXPECT_EQ(spriteInfo(square).frameAt(9.5), 1);
    EXPECT_EQ(spriteInfo(square).frameAt(-0.5), 3);
}

TEST_F(Movement, AFrameIsARealThatOutlivesAChangeOfSprite) {
    Probe& probe = spawn<Probe>({});
    probe.image_speed = 0;
    probe.image_index = 2.75;
    probe.sprite_index = leaf;
    game.step();
    EXPECT_EQ(probe.image_index, 2.75) << "a frame beyond the new sprite's last is kept, and only drawn wrapped";
    EXPECT_EQ(spriteInfo(leaf).frameAt(probe.image_index), 0);
    probe.sprite_index = square;
    EXPECT_EQ(spriteInfo(square).frameAt(probe.image_index), 2);
}

TEST_F(Movement, APathGoesRoundWallsFromExactStartToExactGoal) {
    for (double y = 0; y < 96; y += 8)
        spawn<Block>({72, y + 4});
    PathGrid grid(160, 150);
    grid.block(kindOf<Block>);

    Path path;
    Probe& walker = spawn<Probe>({19, 21});
    ASSERT_TRUE(grid.plan(path, walker.position(), {133, 22}));
    // The straight line is about 114 long and a detour by the wall's lower end at (72, 96) about
    // 188, so 240 leaves room for grid steps but not for a stray route.
    EXPECT_LT(lengthOf(path), 240);
    walker.followPath(path, 2.5);
    while (walker.onPath()) {
        const Point before = walker.position();
        game.step();
        EXPECT_LE(distance(before, walker.position()), 2.5 + 1e-6);
    }
    EXPECT_EQ(timesNoted("hitBlock"), 0);
    // Further steps must not carry the walker past the goal.
    game.step(3);
    EXPECT_EQ(walker.position(), (Point{133, 22}));
    EXPECT_EQ(walker.path_position, 1);

    EXPECT_TRUE(grid.plan(path, {72, 40}, {20, 20})) << "a blocked start is walked out of";
    EXPECT_FALSE(grid.plan(path, {20, 20}, {72, 40}));
    EXPECT_FALSE(grid.plan(path, {20, 20}, {400, 20}));
    // Closes the gap below the wall down to the grid's edge, after which no way round is left.
    for (double y = 96; y < 160; y += 8)
        spawn<Block>({72, y + 4});
    grid.block(kindOf<Block>);
    EXPECT_FALSE(grid.plan(path, {20, 20}, {133, 22}));
}

TEST_F(Movement, AGridBuiltAgainFollowsItsObstaclesAndWhatElseBlockedIt) {
    Block& hoop = spawn<Block>({});
    hoop.sprite_index = ring;
    hoop.setScale(10);
    Block& block = spawn<Block>({120, 20});
    PathGrid grid;
    const auto build = [&](std::vector<const Instance*> obstacles) { grid.build(160, 150, obstacles); };
    build({&hoop, &block});
    EXPECT_FALSE(grid.isBlocked({40, 40})) << "inside the rim";
    EXPECT_TRUE(grid.isBlocked({120, 20}));
    hoop.image_index = 1;
    build({&hoop, &block});
    EXPECT_TRUE(grid.isBlocked({40, 40})) << "the frame is filled";
    block.x = 140;
    build({&hoop, &block});
    EXPECT_FALSE(grid.isBlocked({120, 20}));
    // After clear() the same obstacles must be marked again, although nothing about them has
    // changed since the last build.
    grid.clear();
    build({&hoop, &block});
    EXPECT_TRUE(grid.isBlocked({140, 20}));
    build({&block});
    EXPECT_FALSE(grid.isBlocked({40, 40}));
    // What block() adds by hand does not last through a build; the result depends on the obstacles
    // passed to it.
    grid.block(hoop);
    build({&block});
    EXPECT_FALSE(grid.isBlocked({40, 40}));
}

TEST_F(Movement, APathOfNoLengthArrives) {
    Path path;
    ASSERT_TRUE(PathGrid(64, 64).plan(path, {5, 5}, {5, 5}));
    Probe& walker = spawn<Probe>({5, 5});
    // Progress taken as distance over length would be zero by zero here, yet one step must bring
    // it to 1.
    walker.followPath(path, 1);
    game.step();
    EXPECT_EQ(walker.path_position, 1);
    EXPECT_FALSE(walker.onPath());
}

} // namespace
} // namespace palmora
