/*
 * Checks the son's trip: how he is shown and fires, the trails, the particles, and the screen that
 * dims and warps the room. An objLSD goes along when the room changes, so some tests deliberately
 * carry one from one arena() into the next. Most read fields or the list of drawn sprites; the
 * last one runs with a camera and reads a pixel.
 */
#include "assets/scenery.hpp"
#include "frame/checkpoint.hpp"
#include "game/world/world_test.hpp"
#include "player/characters/trip_son.hpp"
#include "world/blood_whirl.hpp"
#include "world/trip_particles.hpp"
#include "world/trip_screen.hpp"

namespace palmora {
namespace {

struct Trip : WorldTest {
    objSonLSD& son(Sprite holding) {
        objPlayer& player = place(kindOf<objSonLSD>, holding, 9);
        game.pointAt(centre + Point{50, 0});
        game.step(2);
        return *player.as<objSonLSD>();
    }
};

TEST_F(Trip, OnlyATrailShowsTheSonAndLetsHimFireAgain) {
    for (const KindId trail : {KindId{}, kindOf<objLSDBlend>, kindOf<objLSDBlendNew>}) {
        game.arena();
        const objSonLSD& shooter = son(sprSonWalkShotgunLSD);
        if (trail)
            spawn(trail, {});
        for (int shot = 0; shot < 2; ++shot) {
            game.tap(Key::MouseLeft);
            game.step(90);
        }
        // He starts with 9 rounds and clicks twice. With a trail both shots go off, 9 - 2 = 7;
        // without one only the first does, 9 - 1 = 8.
        EXPECT_EQ(shooter.ammo, trail ? 7 : 8);
        EXPECT_EQ(game.drew(sprSonLegsLSD), bool(trail));
        EXPECT_EQ(game.drew(sprSonShotgunLSD), bool(trail));
    }
}

TEST_F(Trip, EachRoomShowsThePictureWholeOnArrivalAndDimsItOnlyTenSecondsIn) {
    game.arena();
    objLSD& trip = *spawn(kindOf<objLSD>, {}).as<objLSD>();
    trip.dir = 900;
    EXPECT_DOUBLE_EQ(trip.centreAlpha(), 0.25) << "the dimmest the picture gets";
    game.arena(640, 480, rmTigersDen);
    // Comparing addresses shows that it is the same object, and so that the reference trip may
    // still be used in the new room.
    ASSERT_EQ(first<objLSD>(), &trip) << "one trip screen goes along";
    game.step(1);
    EXPECT_EQ(trip.centreAlpha(), 1);
    // That makes 624 steps in the room with the picture still whole. After 300 more it has to be
    // close to its dimmest, 0.25.
    game.step(623);
    EXPECT_EQ(trip.centreAlpha(), 1);
    game.step(300);
    EXPECT_LT(trip.centreAlpha(), 0.3);
}

TEST_F(Trip, OnlyTheShotgunsFlamesTakeItsColours) {
    for (const auto& [gun, flames, amount] :
         {std::tuple{sprSonWalkShotgunLSD, 8, 0.6}, std::tuple{sprSonWalkMagnumLSD, 3, 0.0}}) {
        game.arena();
        son(gun).amount = 0.3;
        game.tap(Key::MouseLeft);
        ASSERT_EQ(count<objLSDFlame>(), flames);
        EXPECT_EQ(first<objLSDFlame>()->amount, amount);
    }
}

TEST_F(Trip, ParticlesEndByThemselves) {
    spawn(kindOf<objLSDFlame>, centre);
    scrCreateBloodWhirl(centre);
    for (const KindId kind : {kindOf<objLSDBird>, kindOf<objMafiaFlameOut>, kindOf<objLSDSmoke>})
        spawn(kind, centre);
    // The wait has to fall between two life spans: the flame is over by step 39, while all eight
    // parts of the whirl are still there.
    game.step(39);
    EXPECT_EQ(count<objLSDBloodWhirl>(), 8);
    EXPECT_FALSE(exists<objLSDFlame>());
    game.step(300);
    EXPECT_FALSE((exists<objLSDParticle, objLSDSmoke>()));
}

TEST_F(Trip, TheTrailTakesOverTheCorpsesAndRushesAsTheSonClimbs) {
    game.arena(480, 800, rmLSDRoof);
    objPlayer& climber = place(kindOf<objSonLSD>, {}, 0, {240, 700});
    const Instance& corpse = spawn(kindOf<objDeadBody>, {100, 700});
    Instance& trail = spawn(kindOf<objLSDBlend>, {});
    game.step();
    EXPECT_FALSE(corpse.visible);
    EXPECT_FALSE(game.drew(sprDisappear));
    EXPECT_EQ(field(trail, "scale"), -0.5);
    // The height 800 - 128 - 200 = 472 is 200 pixels above the line at 672. From 700, below that
    // line, the scale stayed at -0.5; here it has to reach -3.
    climber.y = 800 - 128 - 200;
    game.step();
    EXPECT_NEAR(field(trail, "scale"), -3, tolerance);
}

TEST_F(Trip, TheWarpKeepsToThePlayersLastPlace) {
    const objLSD& trip = spawn<objLSD>({});
    objPlayer& player = place(kindOf<objSonLSD>);
    game.step();
    player.destroy();
    // The warp needs time to drift to its place, so it is measured only after 300 steps.
    game.step(300);
    const Point pull = (centre - view.centre()) * 0.1;
    // The pull is a tenth of the way from the view's centre to the player's last place. It must be
    // well above the 0.3 allowed below, or a warp that ignores him would pass too.
    ASSERT_GT(pull.x, 2);
    EXPECT_LT(distance(trip.warpCentre(), view.size() * 0.45 + pull), 0.3);
    EXPECT_NEAR(trip.amount, 5, tolerance);
}

TEST_F(Trip, TheOverlaysRunOnceAFrameAndRReloadsOnlyAfterDeath) {
    spawn(kindOf<objLSD>, {});
    effector()->amount = effector()->wait = 0;
    objPlayer& player = place(kindOf<objSonLSD>);
    scrSaveFloor();
    // Nine steps and the one of the tap make ten, at 5 each: 50. Had R reloaded the floor while he
    // lives, the amount would not have run on to that.
    game.step(9);
    game.tap(Key::R);
    EXPECT_EQ(effector()->amount, 50);

    player.destroy();
    spawn(kindOf<objPlayerDead>, centre);
    game.step(2);
    EXPECT_TRUE(game.drewText("PRESS R TO RESTART"));
    game.tap(Key::R);
    EXPECT_TRUE(livingPlayer());
    EXPECT_EQ(count<objLSD>(), 1);
}

TEST_F(Trip, AnEdgeOfTheDenFadesRightwardUnlessToldOtherwise) {
    spawn(kindOf<objTigerFadeV>, {100, 0});
    ASSERT_TRUE(game.stepUntil([] { return exists<objLSDSmoke>(); }, 60));
    EXPECT_NEAR(first(kindOf<objLSDSmoke>)->x, 168, 5);
}

TEST(TripScreen, ShowsTheRoomOneFrameLateAndNeverTheRoomThatWasLeft) {
    playtest::Stage game({.camera = true});
    const auto brightness = [&] {
        const Colour middle = game.pixel(windowSize() * 0.45);
        return middle.r + middle.g + middle.b;
    };
    game.arena();
    spawn(kindOf<objLSD>, {});
    for (int visit = 0; visit < 2; ++visit) {
        game.arena();
        destroyAll<objEffector>();
        // With this at the view's centre nothing pulls the warp aside, so its middle stays at 0.45
        // of the window, just where the pixel is read.
        global.lastplayerposition = view.centre();
        spawn(kindOf<objDecoration>, view.centre()).sprite_index = sprLaserLight;
        game.step();
        // The first frame has to be black on the second visit too, where a picture kept from the
        // room before would show up as brightness.
        EXPECT_EQ(brightness(), 0);
        game.step(3);
        EXPECT_GT(brightness(), 600);
    }
}

} // namespace
} // namespace palmora
