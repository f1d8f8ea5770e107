/*
 * Checks the weather, water, animals and lights that dress a room. Many tests step a stage and
 * read fields, positions or the list of drawn sprites; those about light and darkness run with a
 * camera instead and read pixels of the window. For these the background is removed, the effector
 * is set to the full picture and a bright floor is laid, so that what remains to be measured is
 * the darkening itself.
 */
#include "assets/chapter16.hpp"
#include "assets/scenery.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "game/world/world_test.hpp"
#include "runtime/surface.hpp"
#include "world/rain.hpp"
#include "world/shade.hpp"

namespace palmora {
namespace {

struct Scenery : WorldTest {
    // Keeps the order of the picture's list, which matters because callers compare the whole
    // vector and not just its contents.
    std::vector<Point> placesOf(Sprite sprite) const {
        std::vector<Point> places;
        for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
            if (drawn.sprite == sprite)
                places.push_back(drawn.at);
        return places;
    }
};

TEST_F(Scenery, RainLandsInItsEleventhStepAndNeverUnderARoof) {
    objRain& rain = spawn<objRain>({});
    game.step(10);
    // Sixty drops after ten steps are six a step with none landed yet. The six hits one step later
    // belong to the drops of the first step.
    EXPECT_EQ(count<objRainDrop>(), 60);
    EXPECT_EQ(count<objRainHit>(), 0);
    game.step();
    EXPECT_EQ(count<objRainHit>(), 6);

    rain.areas = 2; // One more than are given.
    rain.areax1 = rain.areay1 = {-100};
    rain.areax2 = {200};
    rain.areay2 = {600};
    // The roof spans x from -100 to 200, but its right edge is already open sky. That is why a
    // drop at exactly 200 is allowed further down.
    EXPECT_FALSE(rain.isRoofed({200, 50}));
    // Eleven steps are a drop's whole life, so the drops that were falling before the roof was set
    // are gone when the places are looked at.
    game.step(11);
    ASSERT_TRUE(exists<objRainDrop>());
    for (const Instance& drop : all(kindOf<objRainDrop>))
        EXPECT_GE(drop.x, 200);
}

TEST_F(Scenery, AStormTakesOverTheOverlaysAtTheirUsualPace) {
    spawn(kindOf<objStorm>, {});
    // Started from 0, the amount grows by 5 a step and stands at 50 after ten. If the storm ran
    // the overlays a second time in each frame, it would be further on.
    effector()->amount = effector()->wait = 0;
    game.step(10);
    EXPECT_EQ(effector()->amount, 50);

    objPlayer& player = place(kindOf<objPlayerZebra>);
    scrSaveFloor();
    player.destroy();
    spawn(kindOf<objPlayerDead>, centre);
    game.step(2);
    EXPECT_TRUE(game.drewText("PRESS R TO RESTART"));
    game.tap(Key::R);
    EXPECT_TRUE(livingPlayer());
}

TEST_F(Scenery, AGutterRunsAlongItsAngleAndEndsInItsOwnSpriteUnlessGivenAnother) {
    game.arena(640, 480, rmLevelTest, {{kindOf<objSewerWaterSmall>, {100, 100}, 90}});
    Instance& gutter = *first(kindOf<objSewerWaterSmall>);
    gutter.image_yscale = 3;
    game.step();
    // A scale of 3 means three pieces, each 32 pixels further along the gutter's angle: 100, 132,
    // 164. The sprite written below replaces only the last of them, at 164.
    EXPECT_EQ(placesOf(sprSewerWaterSmall), (std::vector<Point>{{100, 99}, {132, 99}, {164, 99}}));
    findField(gutter, "sprite")->write(toJson(sprSewerOutflow));
    game.step();
    EXPECT_EQ(placesOf(sprSewerOutflow), (std::vector<Point>{{164, 99}}));
}

TEST_F(Scenery, FeetSplashOnlyInSewerWater) {
    for (const bool wet : {false, true}) {
        game.arena();
        spawn(kindOf<objWaterSteps>, {});
        place(kindOf<objPlayerZebra>, {}, 0, {100, 40});
        if (wet)
            spawn(kindOf<objSewerWaterLarge>, {68, 0}).image_yscale = 15;
        game.hold(Key::S);
        // On dry ground the wait has to run out: stepUntil() gives false after 90 steps without a
        // ring, which equals wet in that case.
        EXPECT_EQ(game.stepUntil([&] { return game.drew(sprWaterRing); }, 90), wet);
        game.release(Key::S);
    }
}

TEST_F(Scenery, NoPictureIsDrawnIntoItself) {
    keepGeometry(true); // A stage without a camera would keep no batches to look at.
    for (const KindId kind :
         {kindOf<objOcean>, kindOf<objOceanDay>, kindOf<objWaves>, kindOf<objLSDBlend>, kindOf<objLSDBlendNew>})
        spawn(kind, {});
    game.step(3);
    ASSERT_FALSE(game.lastFrame().picture.batches.empty());
    // A batch may have neither a source nor a target surface. The two are equal then without any
    // clash, so the source is tested first.
    for (const DrawBatch& batch : game.lastFrame().picture.batches)
        EXPECT_FALSE(batch.source && batch.source == batch.target);
}

TEST_F(Scenery, TheSurfRunsUpToItsLimitAndStartsAgain) {
    Instance& surf = spawn(kindOf<objOcean>, {});
    const double limit = field(surf, "limit");
    ASSERT_TRUE(game.stepUntil([&] { return field(surf, "oceanx") >= limit; }, 200));
    EXPECT_NEAR(field(surf, "oceanx"), 175, 16);
    game.step();
    EXPECT_EQ(field(surf, "oceanx"), -16);
}

TEST_F(Scenery, OnlyTheBoatHasASeaAndItLiesUnderTheDeck) {
    EXPECT_FALSE(exists<objWaves>());
    game.arena(640, 480, rmBoatDeck1);
    game.step();
    ASSERT_EQ(count<objWaves>(), 1);
    for (const Tile& tile : layoutOf(rmFansLevel1Floor1)->tiles)
        ASSERT_GT(first(kindOf<objWaves>)->depth, tile.depth);
}

TEST_F(Scenery, TreesFarFromTheViewRest) {
    // A tree goes on swaying up to 80 pixels beyond the view's right edge, so 79 still moves and
    // 81 rests. The near one gains 0.78 a step, 7.8 in ten.
    Instance& near = spawn(kindOf<objPalmTreeNight>, view.corner() + Point{view.width + 79, 0});
    Instance& far = spawn(kindOf<objPalmTreeNight>, view.corner() + Point{view.width + 81, 0});
    const double nearSway = field(near, "sway");
    const double farSway = field(far, "sway");
    game.step(10);
    EXPECT_NEAR(field(near, "sway"), nearSway + 7.8, tolerance);
    EXPECT_EQ(field(far, "sway"), farSway);
}

TEST_F(Scenery, TheCrabKeepsToItsPatchUntilAPlayerComes) {
    // This player is gone again at once. He stood 12 pixels from where the crab begins, so the
    // test also shows that a place he has left does not scare it.
    place(kindOf<objPlayerZebra>, {}, 0, {228, 40}).destroy();
    const Instance& crab = spawn(kindOf<objCrab>, {228, 28});
    // The patch reaches 50 pixels to each side of the crab's start and 22 up and down. The wait is
    // meant to run out: leaving the box even once in 3000 steps fails the test.
    EXPECT_FALSE(game.stepUntil([&] { return !Box{178, 6, 278, 50}.contains(crab.position()); }, 3000));
    place(kindOf<objPlayerZebra>, {}, 0, crab.position() + Point{0, 40});
    game.step(400);
    EXPECT_LT(crab.y, -500);
}

TEST_F(Scenery, GullsLeaveAtAShotAndParrotsAtTheSightOfThePlayer) {
    spawn(kindOf<objSeagull>, {100, 100});
    spawn(kindOf<objSeagull>, {600, 440}); // Out of view, it must still be there when the player comes.
    game.step(400);
    EXPECT_EQ(count<objSeagull>(), 2);
    fire({10, 10});
    game.step(200);
    EXPECT_FALSE(exists<objSeagull>());

    const Instance& parrot = spawn(kindOf<objParrot>, centre);
    ASSERT_TRUE(game.stepUntil([&] { return parrot.speed == 1; }, 3000));
    // The parrot moves now and then at speed 1. The test waits for such a move to begin and to
    // end, so that the player is placed 90 pixels from a bird at rest and it is he who drives it
    // off.
    ASSERT_TRUE(game.stepUntil([&] { return parrot.speed == 0; }, 60));
    place(kindOf<objPlayerZebra>, {}, 0, parrot.position() - Point{90, 0});
    game.step(150);
    EXPECT_FALSE(exists<objParrot>());
}

TEST_F(Scenery, TheDiscosColourChangesOnlyWhileItIsPale) {
    Instance& dark = spawn(kindOf<objDiscoDarkness>, {});
    const auto colour = [&] { return findField(dark, "mycolor")->read(); };
    for (const Colour next : {colours::pink, colours::red, colours::mint}) {
        const Json before = colour();
        // Each change is found with dir at 180, so from one to the next dir runs through one
        // cycle, and the limit of 361 steps has to cover the longest wait.
        ASSERT_TRUE(game.stepUntil([&] { return colour() != before; }, 361));
        EXPECT_EQ(colour(), toJson(next));
        EXPECT_EQ(field(dark, "dir"), 180);
    }
}

/// The club's darkness is cut clear round a standing lamp, fading to its rim, and stays whole beyond it.
TEST(ClubLamps, LightTheFloorRoundThemInTheDiscosDark) {
    playtest::Stage game{{.camera = true}};
    game.arena(640, 480, rmStripClubBackRoom);
    destroyAll<objBG>();
    effector()->amount = objEffector::fullPicture;
    Instance& floor = spawn(kindOf<objDecoration>, {320, 240}, 500);
    floor.sprite_index = sprLaserLight;
    floor.setScale(800);
    const Point lamp = view.centre() + Point{-100, 0};
    Instance& light = spawn(kindOf<objClubLampLight>, lamp);
    findField(light, "size")->write(Json(30));
    Instance& dark = spawn(kindOf<objDiscoDarkness>, {0, 0});
    findField(dark, "x2")->write(Json(640));
    findField(dark, "y2")->write(Json(480));
    // Halfway through its cycle the tint is plain silver, which darkens every channel alike.
    ASSERT_TRUE(game.stepUntil([&] { return WorldTest::field(dark, "dir") == 180; }, 400));
    // The view is fitted into the window at one scale and centred, which leaves bars on two sides
    // if the shapes differ. With a window of 1200 by 800 and a view of 400 by 200, the scale is
    // min(3, 4) = 3, the picture is 1200 by 600, and bars is (0, 100).
    const double scale = std::min(windowSize().x / view.width, windowSize().y / view.height);
    const Point bars = (windowSize() - view.size() * scale) * 0.5;
    const auto brightnessAt = [&](Point inRoom) {
        const Colour c = game.pixel(bars + (inRoom - view.corner()) * scale);
        return c.r + c.g + c.b;
    };
    struct Case {
        double from; ///< How far from the lamp.
        bool lit;
    };
    // Nothing is asked between 45 and 90 pixels, where the pool runs out into the dark. How it
    // fades is checked at the end, by comparing 20 with 52 pixels from the lamp.
    for (const Case c : {Case{0, true}, Case{25, true}, Case{45, true}, Case{90, false}, Case{180, false}}) {
        SCOPED_TRACE(c.from);
        const int here = brightnessAt(lamp + Point{c.from, 0});
        if (c.lit)
            EXPECT_GT(here, 400);
        else
            EXPECT_LT(here, 250);
    }
    EXPECT_GT(brightnessAt(lamp + Point{0, 20}), brightnessAt(lamp + Point{0, 52}) + 60) << "the pool fades to its rim";
}

TEST_F(Scenery, AStrobeShowsItsBeamsInThreeFramesOfFive) {
    findField(spawn(kindOf<objDiscoLights>, view.centre()), "strobe")->write(Json(1));
    int lit = 0;
    // Fifty frames are ten whole rounds of five, so the count is 10 * 3 = 30 at whatever point of
    // its round the strobe begins.
    for (int frame = 0; frame < 50; ++frame) {
        game.step();
        lit += game.drew(sprLaserLight);
    }
    EXPECT_EQ(lit, 30);
}

/// A white floor, seen through the real renderer.
struct Lighting : testing::Test {
    playtest::Stage game{{.camera = true}};

    // Call this before measuring, and again for each further room, because arena() replaces the
    // stage's contents. A reading is only worth comparing with one taken over the same floor.
    void enter(Room room) {
        game.arena(480, 1000, room);
        destroyAll<objBG>();
        effector()->amount = objEffector::fullPicture;
        Instance& floor = spawn(kindOf<objDecoration>, {240, 500}, 500);
        floor.sprite_index = sprLaserLight;
        floor.setScale(400);
    }

    /// Summed over a row of pixels, because of the grain.
    int brightness(double across) {
        // Each reading first moves the game on by a step, so that what the test has just set is
        // drawn. Two readings in a row therefore come from different frames.
        game.step();
        int sum = 0;
        // Ten pixels, 3 apart, at 45 hundredths of the window's height. In a window 1000 wide,
        // 0.25 reads x from 250 to 277. Only red is summed, which is enough on a colourless floor.
        for (int i = 0; i < 10; ++i)
            sum += game.pixel({windowSize().x * across + 3 * i, windowSize().y * 0.45}).r;
        return sum / 10;
    }
};

/// The brightest channel of the pixels in the upper half of the window, where the score and the combo are shown and
/// nothing else is drawn over the room, in steps of a few pixels.
int brightestPixel(playtest::Stage& game) {
    constexpr int stride = 3;
    int brightest = 0;
    for (double y = 0; y < windowSize().y / 2; y += stride)
        for (double x = 0; x < windowSize().x; x += stride) {
            const Colour seen = game.pixel({x, y});
            brightest = std::max({brightest, int(seen.r), int(seen.g), int(seen.b)});
        }
    return brightest;
}

constexpr int hudSlidesIn = 60;

/// With neither a floor nor the touch controls, what shines there is the lettering of the heads-up display.
int brightestLettering(playtest::Stage& game) {
    destroyAll<objDecoration>();
    for (const auto kind : {kindOf<obj_mobile_buttons>, kindOf<obj_mobile_stick>})
        for (Instance& control : all(kind))
            control.destroy();
    game.step(hudSlidesIn);
    // Without any text on the screen, both rooms could measure the same darkness, and the
    // comparison of their lettering would prove nothing.
    EXPECT_FALSE(game.lastFrame().picture.texts.empty());
    return brightestPixel(game);
}

TEST_F(Lighting, TheDeepCaveIsDarkButReadableAndItsHeadsUpDisplayIsNotDarkened) {
    enter(rmLevelTest);
    const int plain = brightness(0.5);
    enter(rmPowerPlantCave1);
    spawn(kindOf<objZazed>, {240, 500});
    global.dir = 100;
    const int cave = brightness(0.5);
    // The two bounds keep the cave between 45 and 75 hundredths of the plain room. If that
    // measures 200, the cave must lie above 90 and below 150.
    EXPECT_LT(cave, plain * 0.75);
    EXPECT_GT(cave, plain * 0.45);

    const int lettering = brightestLettering(game);
    enter(rmLevelTest);
    spawn(kindOf<objZazed>, {240, 500});
    game.step();
    const int plainLettering = brightestLettering(game);
    EXPECT_GT(lettering, plainLettering - 16);
}

TEST_F(Lighting, AWorkLampTakesTheCavesDarknessOffTheRockRoundItAndOnlyThere) {
    enter(rmLevelTest);
    const int plain = brightness(0.25);
    for (const Room cave : {rmPowerPlantCave1, rmPowerPlantCave2}) {
        enter(cave);
        spawn(kindOf<objZazed>, {240, 980});
        constexpr int viewSettles = 180;
        // The lamp's place is worked out from the view, so the view must have come to rest.
        // Otherwise the lamp would not hang where brightness(0.25) reads, at a quarter of the
        // width and 0.45 of the height.
        game.step(viewSettles);
        const Point underTheLamp = view.corner() + Point{0.25 * view.width, 0.45 * view.height};
        global.dir = 100;
        const int dark = brightness(0.25);
        const int beyond = brightness(0.75);
        spawn(kindOf<objDecoration>, underTheLamp - Point{0, 24}).sprite_index = sprCaveLamp;
        // Set to the same value as before the dark reading, so that whatever swings with it stands
        // alike in both and only the lamp makes the difference.
        global.dir = 100;
        const int lit = brightness(0.25);
        // The bounds leave a gap, so that a faint lamp cannot pass. If the plain room measures
        // 200, the rock has to be below 120 without the lamp and above 150 with it.
        EXPECT_LT(dark, plain * 0.6) << nameOf(cave);
        EXPECT_GT(lit, plain * 3 / 4) << nameOf(cave);
        // The other side of the view is more than a lamp's reach away, and stays as dark as it was.
        EXPECT_NEAR(brightness(0.75), beyond, 12) << nameOf(cave);
    }
}

TEST_F(Lighting, AShadeChangesNothingUntilItIsGivenAColour) {
    enter(rmLevelTest);
    const int plain = brightness(0.75);
    objShade& shade = spawn<objShade>({});
    EXPECT_NEAR(brightness(0.75), plain, 20);
    shade.color = colours::white;
    EXPECT_LT(brightness(0.75), plain / 3);
}

TEST_F(Lighting, TheCaveStaysAsDarkAsItWasWhereThePlayerWasLastSeen) {
    // The player is gone before the reading, so the cave can only go by where he was last seen.
    // The two runs differ in nothing but that height, 20 against 980, and so the difference in
    // brightness must come from it.
    const auto afterVanishingAt = [&](double y) {
        enter(rmPowerPlantCave2);
        spawn(kindOf<objZazed>, {240, y});
        game.step();
        destroyAll<objPlayer>();
        global.dir = 100;
        return brightness(0.5);
    };
    const int atTheMouth = afterVanishingAt(20);
    EXPECT_LT(afterVanishingAt(980), atTheMouth * 0.7);
}

} // namespace
} // namespace palmora
