/*
 * Builds a small arena for each case, with just the instances it needs, and sets the scene off by
 * hand: through a sprite, a motion, an on flag or the player's position. It then steps the game
 * and reads back what moved, was drawn or was queued as the next room. Most of the store tests
 * share walkToTheDoor, which returns once the blast is running, so what follows is timed from
 * there.
 */
#include "assets/chapter16.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "runtime/audio.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter16/bomb.hpp"
#include "story/chapter16/power_plant.hpp"
#include "story/scene.hpp"

// The power plant's scenes, the squad mate the blast throws, and the blast down the road from the store.

namespace palmora {
namespace {

using playtest::Stage;

// ---- The man the blast throws ----

/// He is thrown straight down the hall at the blast's speed, toward what the case puts in his way.
struct Landing {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::vector<Placement> inTheWay;
    double stopsAbove; ///< His y stays below this.
};

struct ThrownSquadMate : testing::TestWithParam<Landing> {};

TEST_P(ThrownSquadMate, StopsAtTheFirstSolidThingOrTheRoomsEdge) {
    const Landing& landing = GetParam();
    Stage game;
    std::vector<Placement> placed = landing.inTheWay;
    placed.push_back({kindOf<objSquadJacketPowerPlant>, {200, 100}});
    // The player stands at x 500, outside the 400 px wide room and clear of the slide.
    placed.push_back({kindOf<objZazed>, {500, 100}});
    game.arena(400, 320, rmPowerPlantBuilding3, placed);
    auto& thrown = *first<objSquadJacketPowerPlant>();
    thrown.sprite_index = sprSquadJacketCallForHelp;
    // Direction 270 is straight down the screen. At an unslowed 3 px a step, the 220 px from y 100
    // to the room's lower edge take 74 steps, well within the 200 given.
    thrown.setMotion(270, 3);
    game.step(200);
    EXPECT_EQ(thrown.speed, 0) << "still sliding at " << toJson(thrown.position()).dump();
    EXPECT_LT(thrown.y, landing.stopsAbove);
    // Guards against a pass by a man who never left his starting place.
    EXPECT_GT(thrown.y, 100);
    // He lies turned opposite to his flight: thrown toward 270, he ends at 90.
    EXPECT_EQ(thrown.image_angle, 90);
}

// Each obstacle is placed to lie across his path at x 200, and its limit is its own y. The last
// case has none, so the room's height of 320 stops him, with half a pixel allowed.
INSTANTIATE_TEST_SUITE_P(Obstacles, ThrownSquadMate,
                         testing::Values(Landing{"Wall", {{kindOf<objEditorWallH>, {184, 200}}}, 200},
                                         Landing{"Glass", {{kindOf<objWoodWindowH>, {184, 200}}}, 200},
                                         Landing{"Door", {{kindOf<objEditorDoorH>, {190, 200}}}, 200},
                                         Landing{"Furniture", {{kindOf<objWeaponTable>, {200, 230}, 0}}, 230},
                                         Landing{"RoomsEdge", {}, 320.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three stages change one condition at a time: standing with the button held, down without it,
// then down with it. The parameterised cases run under the prefix Obstacles, which keeps their
// suite apart from this plain one.
TEST(ThrownSquadMate, IsPickedUpOnlyOnceDownAndOnlyWithAButtonHeldBesideHim) {
    Stage game;
    game.arena(400, 320, rmPowerPlantBuilding3,
               {{kindOf<objSquadJacketPowerPlant>, {200, 100}}, {kindOf<objZazed>, {214, 100}}});
    game.step(2);
    game.hold(Key::MouseLeft);
    game.step(3);
    EXPECT_TRUE(exists<objSquadJacketPowerPlant>()); // Standing, before the blast.
    game.release(Key::MouseLeft);

    // The sprite alone marks him as down; he has not been thrown here.
    first<objSquadJacketPowerPlant>()->sprite_index = sprSquadJacketCallForHelp;
    game.step(3);
    EXPECT_TRUE(exists<objSquadJacketPowerPlant>()); // Down, but no button.
    game.hold(Key::MouseLeft);
    game.step(3);
    EXPECT_FALSE(exists<objSquadJacketPowerPlant>());
    EXPECT_EQ(playerSprite(), sprZazedWalkJacket);
}

// ---- The lift that blows up ----

TEST(ExplodingLift, ShowsNoFireAndShakesNothingUntilItIsSetOff) {
    Stage game;
    game.arena(640, 480, rmPowerPlantBuilding3, {{kindOf<objExplodingElevator>, {300, 100}}});
    // A long idle stretch shows that time by itself does not start the blast.
    game.step(120);
    EXPECT_FALSE(game.drew(sprElevatorExplosion));
    EXPECT_LE(global.shake, 0);
    EXPECT_EQ(first<objExplodingElevator>()->index, 0);

    first<objExplodingElevator>()->on = true;
    game.step(1);
    EXPECT_TRUE(game.drew(sprElevatorExplosion));
    EXPECT_GE(global.shake, 30); // Forty at the blast, less what the view has shaken off since.
    game.step(80);
    EXPECT_FALSE(game.drew(sprElevatorExplosion)); // The fire is over in about sixty frames; the smoke stays.
    EXPECT_TRUE(game.drew(sprElevatorSmoke));
}

// ---- The general in the office ----

TEST(GeneralInTheOffice, FiresOneBulletStraightUpAsHisFramePassesTwo) {
    Stage game;
    game.arena(640, 480, rmPowerPlantBuilding3, {{kindOf<objRussianGeneralSuicide>, {300, 300}}});
    // The same 20 steps that must bring a bullet once he is switched on bring none before.
    game.step(20);
    EXPECT_FALSE(exists(kindOf<objEBullet>));
    first<objRussianGeneralSuicide>()->on = true;
    ASSERT_TRUE(game.stepUntil([] { return exists(kindOf<objEBullet>); }, 20));
    const Instance& bullet = *first(kindOf<objEBullet>);
    EXPECT_EQ(bullet.direction, 90);
    EXPECT_EQ(bullet.speed, 8);
    game.step(60);
    // The animation stops at its last frame instead of starting over.
    EXPECT_NEAR(first<objRussianGeneralSuicide>()->image_index, objRussianGeneralSuicide::lastFrame, 1e-5);
}

// ---- The blast down the road from the store ----

struct BlastAtTheStore : testing::Test {
    Stage game;

    void walkToTheDoor(bool story) {
        game.arena(640, 416, rmZazedStore, {{kindOf<objNuclearBomb>, {0, 0}}, {kindOf<objZazed>, {120, 332}}});
        // Set after the room is built but before the player moves, so the blast starts with the
        // right mode.
        global.storyrun = story;
        game.step(2);
        // Moving him from x 120 to 60 is what sets the blast off; the last test keeps him at 300,
        // where it does not start.
        livingPlayer()->moveTo({60, 332});
        ASSERT_TRUE(game.stepUntil(objNuclearBomb::isRunning, 60));
    }
};

TEST_F(BlastAtTheStore, HidesTheRoomButSparesTheTouchControls) {
    walkToTheDoor(true);
    EXPECT_FALSE(livingPlayer()->visible);
    // Without this check the loop below would pass over an empty set.
    ASSERT_TRUE(exists(kindOf<obj_mobile_buttons>));
    for (const Instance& control : all(kindOf<obj_mobile_buttons>))
        EXPECT_TRUE(control.visible);
    for (const Instance& stick : all(kindOf<obj_mobile_stick>))
        EXPECT_TRUE(stick.visible);
}

TEST_F(BlastAtTheStore, LeadsOnToTheBikerBarInAStoryWhenTheWhiteOutEnds) {
    walkToTheDoor(true);
    ASSERT_TRUE(game.stepUntil([] { return isLeavingRoom(); }, 500));
    EXPECT_EQ(effector()->nextroom, rmBikerBar);
    // The level differs from the next room: the bar comes first, while the level already names the
    // rat floor.
    EXPECT_EQ(global.level, rmRatLevel1Floor1);
    EXPECT_EQ(global.title, "FIRST BLOOD");
    EXPECT_EQ(global.subtitle, "17TH SCENE");
}

TEST_F(BlastAtTheStore, ThePauseButtonLeadsOnAsRDoesAndOpensNoPause) {
    walkToTheDoor(true);
    // Ten steps in, the white-out is far from over, so leaving now can only come from the button.
    game.step(10);
    game.tap(Key::Escape);
    game.step(3);
    EXPECT_TRUE(isLeavingRoom());
    EXPECT_EQ(effector()->nextroom, rmBikerBar);
    EXPECT_EQ(global.pausedelay, -1);
}

TEST_F(BlastAtTheStore, RestartsTheGameWithoutTheStory) {
    walkToTheDoor(false);
    // In a story the room is left by itself within 500 steps of the start; here, after 450,
    // nothing has been queued.
    game.step(450);
    EXPECT_FALSE(isLeavingRoom()); // The white-out stays until R.
    game.tap(Key::R);
    game.step(3);
    // The restart may still be pending on the effector, but having no effector left is accepted
    // too.
    EXPECT_TRUE(effector() == nullptr || effector()->restart);
}

TEST_F(BlastAtTheStore, RBeforeTheBlastDoesNothing) {
    // Sets up its own arena instead of calling walkToTheDoor, because the blast must not be
    // running when R is tapped.
    game.arena(640, 416, rmZazedStore, {{kindOf<objNuclearBomb>, {0, 0}}, {kindOf<objZazed>, {300, 332}}});
    game.step(2);
    game.tap(Key::R);
    game.step(3);
    EXPECT_FALSE(isLeavingRoom());
    EXPECT_FALSE(effector()->restart);
}

} // namespace
} // namespace palmora
