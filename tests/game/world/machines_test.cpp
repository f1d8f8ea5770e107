/*
 * Breaks screens, arcade machines, aquariums, coolers and partitions with bullets and swings, and
 * checks sprites, debris and sounds step by step. shootAt takes a number of bullets and their
 * kind, so a test can set single hits against several in one step, and the two sides against each
 * other. Tests that cover several kinds start a new arena for each, which keeps debris from being
 * counted twice.
 */
#include "enemies/walking.hpp"
#include "game/world/world_test.hpp"
#include "world/breakage.hpp"

namespace palmora {
namespace {

using Machines = WorldTest;

TEST_F(Machines, ThreeBulletsCrackAndThenExplodeATube) {
    struct Case {
        KindId kind;
        Sprite cracked, broken;
        int shards;
        KindId parts;
        int pieces;
        // Whether a bullet fired at the wreck is gone after one step.
        bool wreckStopsBullets;
    };
    for (const Case& c : {
             Case{kindOf<objTVBig>, sprTVBigBreak, sprTVBigBroken, 24, kindOf<objTVBigParts>, 16, true},
             Case{kindOf<objComputerMonitorGrey>, sprComputerMonitorGreyBreak, sprComputerMonitorGreyBroken, 12,
                  kindOf<objComputerMonitorGreyParts>, 32, false},
         }) {
        SCOPED_TRACE(nameOf(c.kind));
        game.arena();
        Instance& tube = spawn(c.kind, centre);
        shootAt(centre);
        game.step();
        EXPECT_EQ(tube.sprite_index.get(), c.cracked);
        EXPECT_EQ(count<objTVShards>(), c.shards);
        // The second hit comes from the other side and must not finish the tube, which is still
        // showing its first cracked image 60 steps later.
        shootAt(centre, 1, kindOf<objEBullet>);
        game.step(60);
        EXPECT_EQ(tube.sprite_index.get(), c.cracked);
        EXPECT_EQ(tube.image_index, 0);

        // Noted just before the third hit, so that the comparison covers only the step of the
        // explosion.
        const int crackles = game.timesPlayed(sndTaser);
        shootAt(centre);
        game.step();
        EXPECT_EQ(tube.sprite_index.get(), c.broken);
        EXPECT_EQ(game.timesPlayed(sndTaser), crackles);
        EXPECT_EQ(count<objTVShards>(), 0) << "the first shards are baked, and no more fly";
        EXPECT_EQ(count(c.parts), c.pieces);
        game.step(60);
        EXPECT_EQ(count(c.parts), 0);

        shootAt(centre);
        game.step();
        // The two must differ: with the television true, no bullet may be left, while with the
        // monitor false it flies on.
        EXPECT_NE(exists<objBullet>(), c.wreckStopsBullets);
    }
    // Only the monitor's big parts are left to count, as it is the last case and its arena was
    // new.
    EXPECT_EQ(count<objComputerMonitorGreyBigParts>(), 4);
}

TEST_F(Machines, GlassFliesOutOfTheFrontUnlessItStandsAskew) {
    struct Case {
        KindId kind;
        double angle;
        int shards;
        // Where the glass should fly, in degrees. The arcade cases give the prop's angle plus 270,
        // so 90 leads to 360, which is 0. For the cases with no shards it is not used.
        double heading;
    };
    for (const Case& c : {Case{kindOf<objArcadeGuns>, 0, 13, 270}, Case{kindOf<sprArcadeFenwick>, 90, 13, 0},
                          Case{kindOf<objPowerPlantTerminal>, 270, 13, 180}, Case{kindOf<objArcadeQRTV>, 45, 0, 0},
                          Case{kindOf<objAquarium>, 90, 42, 90}, Case{kindOf<objAquarium>, 45, 0, 0}}) {
        SCOPED_TRACE(nameOf(c.kind));
        game.arena();
        Instance& prop = spawn(c.kind, centre);
        prop.image_angle = c.angle;
        const Sprite intact = prop.sprite_index;
        shootAt(centre, 3);
        game.step(2);
        EXPECT_NE(prop.sprite_index.get(), intact);
        EXPECT_EQ(count<objShard>(), c.shards);
        // The aquarium lets all three bullets through, while the other props stop them.
        EXPECT_EQ(count<objBullet>(), prop.is<objAquarium>() ? 3 : 0);
        // A cosine above 0.95 allows about 18 degrees to either side. It also copes with the wrap
        // at 0, where 350 lies only 10 degrees from a heading of 0.
        for (const Instance& shard : all(kindOf<objShard>))
            EXPECT_GT(dcos(shard.direction - c.heading), 0.95);
    }
}

TEST_F(Machines, OneSwingBreaksAnyOfThem) {
    for (const auto& [kind, broken] : {std::pair{kindOf<objTVBig>, sprTVBigBroken},
                                       {kindOf<objWallTV>, sprWallTVBreak},
                                       {kindOf<objComputerMonitorBlack>, sprComputerMonitorBlackBroken},
                                       {kindOf<objArcadeIronmaw>, sprArcadeIronmawBroken},
                                       {kindOf<objAquarium>, sprAquariumBreak}}) {
        game.arena();
        Instance& prop = spawn(kind, centre);
        swingFrom({prop.bounds().left - 12, centre.y});
        game.step();
        EXPECT_EQ(prop.sprite_index.get(), broken);
    }
}

TEST_F(Machines, ASceneBreaksOneWithoutASpark) {
    Instance& television = spawn(kindOf<objTVBig>, centre);
    breakQuietly(television);
    // Three bullets would explode an intact tube. Here they must not set off anything in a
    // television that is already broken.
    shootAt(centre, 3);
    EXPECT_FALSE(game.stepUntil([] { return exists<objElectricity, objElectricSpark, objFireBall>(); }, 40));
    EXPECT_EQ(television.image_speed, 0);
}

TEST_F(Machines, ACoolerLeaksFromSingleBulletsAndBurstsFromTwo) {
    Instance& cooler = spawn(kindOf<objWaterCooler>, centre);
    shootAt(centre);
    shootAt(centre, 1, kindOf<objEBullet>);
    game.step(50);
    EXPECT_NEAR(field(cooler, "life"), 90, 0.01);
    EXPECT_TRUE(game.drew(sprWaterCoolerStream));

    // The two bullets before came at once as well, but from different sides. Now both are of one
    // side, and that bursts it.
    shootAt(centre, 2);
    game.step();
    EXPECT_EQ(cooler.sprite_index.get(), sprWaterCoolerBroken);
    EXPECT_EQ(count<objWaterSplat>(), 11);
    game.step(1000);
    EXPECT_FALSE(game.drew(sprWaterCoolerStream));
    EXPECT_EQ(cooler.image_index, 0);
}

TEST_F(Machines, OnlyFourBulletsOfOneSideOpenAPartition) {
    spawn(kindOf<objRenovationWallV>, centre - Point{0, 16});
    // The grid has to be built after the partition stands, or centre would not be blocked to begin
    // with.
    scrInitPathFinding();
    shootAt(centre, 3);
    // Six bullets have hit by now, but neither side has reached four, so the two are not added
    // together.
    shootAt(centre, 3, kindOf<objEBullet>);
    game.step(10);
    EXPECT_TRUE(roomGrid().isBlocked(centre));
    shootAt(centre, 4);
    game.step();
    EXPECT_FALSE(exists<objRenovationWallV>());
    // Opening the partition must also free its cell in the grid, or paths would still lead around
    // it.
    EXPECT_FALSE(roomGrid().isBlocked(centre));
}

} // namespace
} // namespace palmora
