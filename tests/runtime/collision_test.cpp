/*
 * Checks the runtime's collision rules, its spatial index and its queries with small toy kinds. A
 * Brick is also a Block, so whatever asks for or switches Blocks reaches Bricks too. The shapes
 * are 8 pixels wide unless scaled or given another mask, which is where most of the expected
 * numbers come from.
 */
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using Collision = RuntimeTest;

TEST_F(Collision, RulesFireEveryStepOncePerPairAndOnlyTheNearest) {
    Keeper& keeper = spawn<Keeper>({});
    spawn<Block>({2, 0});
    spawn<Brick>({-2, 0});
    spawn<Brick>({8, 0}); // Shares only an edge.
    game.step(3);
    // Both solids overlap the keeper in all three steps. Although a Brick is a Block as well,
    // hitBlock comes to one a step, 3 and not 6.
    EXPECT_EQ(timesNoted("hitBlock"), 3);
    EXPECT_EQ(timesNoted("hitBrick"), 3);
    EXPECT_EQ(keeper.position(), Point{}) << "nothing is pushed out of solids";
}

TEST_F(Collision, NoRuleFiresAgainstWhatIsAlreadyGone) {
    spawn<Probe>({});
    spawn<Block>({});
    spawn<Brick>({});
    // The handler destroys the Brick along with the Block, so there is nothing left for a second
    // hit in the same step.
    on("hitBlock", [](Probe&) { destroyAll<Block>(); });
    game.step();
    EXPECT_EQ(timesNoted("hitBlock"), 1);
}

TEST_F(Collision, TheIndexFollowsPositionScaleAngleAndMaskAtOnce) {
    const Probe& probe = spawn<Probe>({});
    Block& door = spawn<Block>({1000, 1000});
    EXPECT_FALSE(probe.placeFree({1000, 1000}));
    door.x -= 2000;
    EXPECT_TRUE(probe.placeFree({1000, 1000}));
    door.mask_index = leaf;
    EXPECT_FALSE(probe.placeFree({-970, 1000}));
    door.image_xscale = 10;
    EXPECT_FALSE(probe.placeFree({-700, 1000}));
    // The leaf starts at the door's position, (-1000, 1000). As y grows downwards, a turn of 45
    // sends it up and to the right, through (-800, 800). The negative scale below points it the
    // opposite way, through (-1200, 1200).
    door.image_angle = 45;
    EXPECT_TRUE(probe.placeFree({-800, 1000})) << "inside its bounds, but off the turned leaf";
    EXPECT_FALSE(probe.placeFree({-800, 800}));
    door.image_xscale = -10;
    EXPECT_FALSE(probe.placeFree({-1200, 1200}));
}

TEST_F(Collision, TheIndexAgreesWithTestingEveryPair) {
    for (int i = 0; i < 200; ++i)
        spawn<Block>({}).sprite_index = choose({square, leaf, ring});
    const Probe& probe = spawn<Probe>({});
    for (int round = 0; round < 10; ++round) {
        for (Block& block : all<Block>()) {
            block.moveTo({random(-200, 200), random(-200, 200)});
            block.image_angle = random(360);
            block.setScale(random(0.5, 3));
        }
        // One block goes in each round, so the index must also forget; the last round runs with
        // 190 of the 200.
        first<Block>()->destroy();
        for (int i = 0; i < 30; ++i) {
            const Point at{random(-200, 200), random(-200, 200)};
            std::vector<Block*> expected;
            for (Block& block : all<Block>())
                if (probe.overlaps(block, at))
                    expected.push_back(&block);
            // The expected list is in the order of all<Block>(), so allMeeting() has to keep that
            // order, and meeting() has to return its first entry.
            ASSERT_EQ(probe.allMeeting<Block>(at), expected);
            ASSERT_EQ(probe.meeting<Block>(at), expected.empty() ? nullptr : expected.front());
        }
        game.step();
    }
}

TEST_F(Collision, PreciseMasksFollowTheFrame) {
    Block& hoop = spawn<Block>({});
    hoop.sprite_index = ring;
    hoop.setScale(10);
    const Probe& probe = spawn<Probe>({40, 40});
    EXPECT_TRUE(probe.placeFree({40, 40}));
    EXPECT_FALSE(probe.placeFree({12, 40}));
    // This line ends inside the hole and touches nothing, while the next one runs out through the
    // rim. A mask that was only a box would catch both.
    EXPECT_FALSE(onLine(kindOf<Block>, {20, 20}, {60, 60}));
    EXPECT_TRUE(onLine(kindOf<Block>, {20, 20}, {200, 60}));
    hoop.image_index = 1;
    EXPECT_FALSE(probe.placeFree({40, 40}));
}

TEST_F(Collision, AnswersPointsBoxesLinesAndNearest) {
    const Block& near = spawn<Block>({50, 0});
    const Block& far = spawn<Brick>({100, 0});
    // The block covers 46 to 54. Its left and top edges belong to it, its right edge does not.
    EXPECT_EQ(atPoint<Block>({46, -4}), &near);
    EXPECT_EQ(atPoint<Block>({54, 0}), nullptr);
    // The corners are given the wrong way round on purpose, and near is left out of the search, so
    // far is the answer.
    EXPECT_EQ(inBox(kindOf<Block>, {200, 9, 0, -9}, &near), &far);
    EXPECT_EQ(onLine(kindOf<Block>, {100, -50}, {100, 50}), &far);
    EXPECT_EQ(onLine(kindOf<Block>, {0, 0}, {100, 20}), nullptr);
    EXPECT_EQ(nearest<Block>({80, 30}), &far);
}

TEST_F(Collision, TheLastWordOnSolidityHolds) {
    Block& block = spawn<Block>({});
    Brick& brick = spawn<Brick>({});
    setSolid<Block>(false);
    EXPECT_FALSE(block.solid || brick.solid);
    EXPECT_TRUE(spawn<Probe>({}).placeFree({}));
    EXPECT_TRUE(spawn<Brick>({}).solid) << "a newcomer is not reached by an earlier switch";
    setSolid<Brick>(true);
    EXPECT_TRUE(brick.solid && !block.solid);
    brick.solid = false;
    EXPECT_FALSE(brick.solid);
}

TEST_F(Collision, MovesToContactOutOfSolidsAndBounces) {
    spawn<Block>({30, 0}).image_yscale = 20;
    Probe& probe = spawn<Probe>({});
    probe.moveToContact(0, 2.5);
    EXPECT_EQ(probe.x, 2.5);
    probe.x = 0;
    // The block begins at 30 - 4 = 26 and the probe reaches 4 to the right of its middle, so they
    // touch at 22. Moving out to the left from 29 ends at the same place.
    probe.moveToContact(0, 100);
    EXPECT_EQ(probe.x, 22);
    probe.x = 29;
    probe.moveOutOfSolid(180, 100);
    EXPECT_EQ(probe.x, 22);

    on("hitBlock", [](Probe& self) { self.bounce(); });
    probe.hspeed = 3;
    probe.vspeed = 1;
    game.step(2);
    // The first step hits the block, and the bounce leaves the probe at (22, 0) with hspeed -3.
    // The second takes it to 22 - 3 = 19 and 0 + 1 = 1.
    EXPECT_EQ(probe.position(), (Point{19, 1}));
}

} // namespace
} // namespace palmora
