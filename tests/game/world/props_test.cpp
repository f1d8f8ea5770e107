/*
 * Puts single props into the arena and checks how they answer to a player, a swing, a bullet or a
 * click. Fields of kinds without a header are read by name through field() and findField(), so
 * those tests depend on how the fields are spelled. Loops over several cases call arena() at the
 * top, so that each case spawns its own prop and player.
 */
#include "game/world/world_test.hpp"

namespace palmora {
namespace {

using Props = WorldTest;

TEST_F(Props, AStrandHangsPartedWhileThePlayerStandsInIt) {
    for (const KindId kind : {kindOf<objGeneralDrape>, kindOf<objPlasticDrape>}) {
        game.arena();
        const Instance& strand = spawn(kind, centre);
        objPlayer& player = place(kindOf<objPlayerZebra>);
        game.step(60);
        EXPECT_EQ(roundToInt(strand.image_index), 5);
        player.x += 60;
        game.step(60);
        EXPECT_LT(strand.image_index, 1);
        EXPECT_EQ(strand.image_speed, 0);
    }
}

TEST_F(Props, ShirtsPartAroundThePlayerAndCloseBehindHim) {
    Instance& rack = spawn(kindOf<objClothesHanger1>, centre);
    // Gives the smallest and the largest shirtdir on the rack. Both start from 0, so if the shirts
    // lean to one side only, the other half stays 0; (0, 0) means that every shirt hangs straight.
    const auto widestBends = [&] {
        const Json shirts = findField(rack, "shirts")->read();
        std::pair<double, double> bends;
        for (const Json& shirt : shirts.items())
            bends = {min(bends.first, shirt["shirtdir"].number()), max(bends.second, shirt["shirtdir"].number())};
        return bends;
    };
    objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, centre + Point{15, 40});
    game.step(10);
    EXPECT_LT(widestBends().first, 0);
    EXPECT_GT(widestBends().second, 0);
    player.x += 60;
    game.step(10);
    EXPECT_EQ(widestBends(), std::pair(0.0, 0.0));
}

TEST_F(Props, OneSwingHitsTheBagOnce) {
    spawn(kindOf<objBoxingBag>, centre);
    objPlayer& player = swingFrom(centre - Point{20, 0});
    game.step(60);
    EXPECT_EQ(game.timesPlayed(sndBoxingBag), 1);
    // One step with the walking sprite ends the first swing. Only then do the attack sprite and
    // frame 0 count as a new swing, which the bag answers with its second sound.
    player.sprite_index = sprZebraWalkBat;
    game.step();
    player.sprite_index = sprZebraAttackBat;
    player.dir = 0;
    player.image_index = 0;
    game.step(2);
    EXPECT_EQ(game.timesPlayed(sndBoxingBag), 2);
}

TEST_F(Props, OnlyAWalkerKicksTheBallAndAWallTurnsItBack) {
    const Instance& ball = spawn(kindOf<objBasketBall>, centre);
    wallAt(centre.x + 50);
    place(kindOf<objPlayerZebra>, {}, 0, centre - Point{10, 0});
    game.step(5);
    EXPECT_EQ(ball.speed, 0);
    game.tap(Key::D);
    game.step(30);
    EXPECT_LT(ball.hspeed, 0);
    EXPECT_LT(ball.x, centre.x + 50);
}

TEST_F(Props, TheThroneFallsAsItWasHit) {
    // The swing alone fells the throne and leaves it on frame 1, since shootAt() fires nothing for
    // 0 bullets. Two bullets along with the swing give frame 2, three give frame 3.
    for (const auto& [bullets, frame] : {std::pair{0, 1}, {2, 2}, {3, 3}}) {
        game.arena();
        const Instance& throne = spawn(kindOf<objAshcrown1>, centre);
        swingFrom(centre - Point{26, 0});
        shootAt(centre + Point{12, 0}, bullets);
        game.step(2);
        EXPECT_EQ(throne.image_index, frame);
        EXPECT_GT(throne.x, centre.x);
        EXPECT_FALSE(throne.solid);
    }
}

TEST_F(Props, PapersAreReadFromTheirOwnSide) {
    // side is how far below the paper its reader has to stand, so a negative one means above. For
    // the forms, at -22, he first clicks from 22 pixels below without effect, then from 22 above.
    for (const auto& [kind, side] : {std::pair{kindOf<objForms>, -22.0}, {kindOf<objNote>, 22.0}}) {
        game.arena();
        Instance& paper = spawn(kind, centre);
        game.pointAt(centre + Point{0, side});
        game.step();
        objPlayer& reader = place(kindOf<objPlayerZebra>, {}, 0, centre - Point{0, side});
        game.tap(Key::MouseLeft);
        EXPECT_FALSE(field(paper, "talked"));
        game.step();
        reader.moveTo(centre + Point{0, side});
        game.tap(Key::MouseLeft);
        EXPECT_TRUE(field(paper, "talked"));
    }
}

TEST_F(Props, TheMetalDetectorCallsTheGuards) {
    const Instance& arch = spawn(kindOf<objMetalDetector>, centre);
    const objEnemy& guard = enemy(kindOf<objEMafiaRandom>, centre + Point{100, 0});
    // The wall stands between the guard and the player, so that the guard's path comes from the
    // alarm and not from seeing him.
    wallAt(centre.x + 50);
    place(kindOf<objPlayerZebra>);
    game.step(2);
    EXPECT_EQ(arch.sprite_index.get(), sprMetalDetectorOn);
    EXPECT_TRUE(guard.onPath());
}

TEST_F(Props, AHiddenPoliceCarBlocksNothing) {
    Instance& car = spawn(kindOf<objPoliceCar>, centre);
    for (const bool shown : {false, true}) {
        car.visible = shown;
        game.step();
        EXPECT_EQ(bool(car.solid), shown);
    }
}

} // namespace
} // namespace palmora
