/*
 * Enters each room of the chapter, puts the player at a chosen point with a chosen sprite, and
 * checks what lets a scene begin and what it leaves behind. Positions are tried on both sides of a
 * trigger's edge, so the tests pin down the borders as well as the events. Progress is read from a
 * scene's numeric state field by name, and talks are paged through to their end before the final
 * state is compared.
 */
#include "assets/chapter7.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "runtime/assets.hpp"
#include "runtime/room.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// Osip's last collection: the son's couch, Andy at the garage gate, the evening at home, the dream road and the
// empty drive in the morning.

namespace palmora {
namespace {

struct NoMercy : DialogueTest {
    // Throws where nothing is found, because a reference cannot be null; the test then fails with
    // a message instead of reading through a null pointer.
    Instance& the(KindId kind) {
        Instance* found = first(kind);
        if (!found)
            throw std::logic_error("the room has none");
        return *found;
    }

    // Reads a field by its name, which must be one that the kind has.
    double number(KindId kind, std::string_view field) { return findField(the(kind), field)->read().number(); }

    // Removes any player first, so that the new one is the only one. References from an earlier
    // call are dead afterwards. The sprite decides what he counts as holding.
    objPlayer& osip(Point at, Sprite holding = sprHenchmanWalkUnarmed) {
        destroyAll<objPlayer>();
        objPlayer& player = *spawn(kindOf<objPlayerHenchman>, at).as<objPlayer>();
        player.sprite_index = holding;
        return player;
    }

    /// Pages through every message until the scene has asked no more for a while.
    void hearOut(int patience = 2) {
        // The limit ends a talk that would go on for ever, without reporting it, so callers check
        // the state afterwards. Patience is the number of steps to wait for the next message once
        // none is showing.
        constexpr int mostPages = 80;
        for (int page = 0; page < mostPages && (isTalking() || game.stepUntil(isTalking, patience)); ++page)
            turnPage();
    }
};

TEST_F(NoMercy, ArtHasTheFramesThatTheScenesStepThrough) {
    struct Row {
        Sprite sprite;
        int frames;
    };
    // The scenes step these by hand and wait for their last frame, so a shorter drawing would stall them.
    constexpr Row rows[] = {
        {sprHenchmanSleepy, 36}, {sprHenchmanShakeHead, 18}, {sprSonIdleCouch1, 4}, {sprSonIdleCouch2, 4}, {sprAndy, 6},
    };
    // Frames count from 0, so 36 frames end at index 35 and 18 at index 17; the tests of the bed
    // and the drive rely on those ends.
    for (const Row& row : rows)
        EXPECT_EQ(frameCount(row.sprite), row.frames) << nameOf(row.sprite);
}

TEST_F(NoMercy, LevStopsOsipOnlyInTheBandOfHisCouchAndOpensTheDoorsAtTheEnd) {
    game.enter(rmSonHideout1);
    Instance& lev = the(kindOf<objSonCouchHideout>);
    Instance& sample = the(kindOf<objDrugSample>);
    // 16 below the couch is just outside the band, and 15 is inside it. The second try is also
    // farther left, so only the height can have made the difference.
    objPlayer& player = osip(lev.position() + Point{-200, 16});
    game.step(3);
    EXPECT_FALSE(isTalking()) << "the band's edge is outside it";

    player.moveTo(sample.position() + Point{16, 0});
    game.tap(Key::MouseRight);
    EXPECT_EQ(count(kindOf<objDrugSample>), 1) << "the sample is not on offer before the talk";

    player.moveTo(lev.position() + Point{-300, 15});
    game.step(2);
    EXPECT_TRUE(isTalking()) << "no bound on the left";
    EXPECT_FALSE(player.active);
    for (const KindId leaf : {kindOf<objSteelDoorH>, kindOf<objSteelDoorH2>})
        EXPECT_TRUE(the(leaf).solid);

    hearOut();
    EXPECT_EQ(number(kindOf<objSonCouchHideout>, "state"), 14);
    EXPECT_TRUE(player.active);
    for (const KindId leaf : {kindOf<objSteelDoorH>, kindOf<objSteelDoorH2>})
        EXPECT_FALSE(the(leaf).solid);

    // The same click from the same place as before the talk, and this time it takes the sample.
    player.moveTo(sample.position() + Point{16, 0});
    game.tap(Key::MouseRight);
    EXPECT_EQ(count(kindOf<objDrugSample>), 0);
}

TEST_F(NoMercy, TheHudSendsOsipToTheCarOnlyOnceLevHasLetHimGo) {
    game.enter(rmSonHideout1);
    Instance& lev = the(kindOf<objSonCouchHideout>);
    // 40 below the couch is well outside the band, so no talk starts during the 30 steps.
    osip(lev.position() + Point{-200, 40});
    game.step(30);
    // The level already counts as done here, so that alone must not bring up the hint.
    EXPECT_TRUE(global.done);
    EXPECT_FALSE(game.drewText("GO TO CAR")) << "the steel doors are shut";

    osip(lev.position() + Point{-100, 0});
    game.step(2);
    ASSERT_TRUE(isTalking());
    hearOut();
    ASSERT_EQ(number(kindOf<objSonCouchHideout>, "state"), 14);
    EXPECT_TRUE(game.stepUntil([&] { return game.drewText("GO TO CAR"); }, 3));
}

TEST_F(NoMercy, AndyWaitsAtTheGateForOsipWithTheBag) {
    game.enter(rmHenchmanLevel1Floor1);
    // Clearing the enemies and setting the flag by hand stands in for playing the level.
    destroyAll<objEnemy>();
    global.done = true;
    Instance& andy = the(kindOf<objAndy>);

    // He is farther up than the 63 at which the talk starts below, so only his empty hands keep
    // Andy hidden.
    osip({andy.x, 40});
    game.step(3);
    EXPECT_FALSE(andy.visible) << "empty-handed";

    // The bag alone makes Andy appear; the talk also needs the right place, and its border lies
    // between y 63 and y 70.
    osip({andy.x, 70}, sprHenchmanWalkBag);
    game.step(3);
    EXPECT_TRUE(andy.visible);
    EXPECT_FALSE(isTalking()) << "below the gate";

    // During a finishing move there is no player at all: the talk waits for him, and nothing fails.
    destroyAll<objPlayer>();
    game.step(3);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(number(kindOf<objAndy>, "state"), 0);

    osip({andy.x, 63}, sprHenchmanWalkBag);
    game.step(2);
    EXPECT_TRUE(isTalking());
    EXPECT_EQ(andy.sprite_index, sprAndy);
    hearOut();
    EXPECT_EQ(number(kindOf<objAndy>, "state"), 7);
    EXPECT_TRUE(livingPlayer()->active);
    game.step(30);
    EXPECT_GT(andy.speed, 0) << "he walks off";
}

TEST_F(NoMercy, TheGarageDoorsOpenOnceTheWorkshopIsClear) {
    game.enter(rmHenchmanLevel1Floor1);
    // Counts the solid doors, since a locked door here is one that is solid.
    const auto lockedDoors = [] {
        int locked = 0;
        for (const Instance& door : all(kindOf<objEditorDoorV>))
            locked += door.solid ? 1 : 0;
        return locked;
    };
    game.step(3);
    EXPECT_EQ(lockedDoors(), 2);
    destroyAll<objEnemy>();
    game.step(1);
    EXPECT_EQ(lockedDoors(), 0) << "even without the bag";
}

TEST_F(NoMercy, NoreenTalksOnlyInsideTheStripByHerTable) {
    game.enter(rmHenchmanHomeFloor1);
    // The room brings its own player, already carrying the bag, so none is spawned.
    objPlayer& player = *livingPlayer();
    EXPECT_EQ(player.sprite_index, sprHenchmanWalkBag);
    // One point on each side of the strip: x 192 and 224, y 310 and 300. The borders themselves
    // are outside, and (208, 305) is the middle.
    for (const Point edge : {Point{192, 305}, Point{208, 310}, Point{224, 305}, Point{208, 300}}) {
        player.moveTo(edge);
        game.step(2);
        EXPECT_FALSE(isTalking()) << toJson(edge).dump();
    }
    player.moveTo({208, 305});
    game.step(2);
    EXPECT_TRUE(isTalking());
    hearOut();
    EXPECT_EQ(number(kindOf<objHenchmanGirlfriend>, "state"), 10);
    EXPECT_TRUE(player.active);
}

TEST_F(NoMercy, TheBedPutsHimToSleepAndSetsTheBagDownForGood) {
    game.enter(rmHenchmanHomeFloor2);
    Instance& bed = the(kindOf<objHenchmanBedSpecial>);
    // 70 to the left is too far from the bed; 60 to the left and 10 down is near enough.
    objPlayer& player = osip(bed.position() + Point{-70, 0}, sprHenchmanWalkBag);
    game.step(60); // Until the picture has faded in.
    EXPECT_EQ(player.sprite_index, sprHenchmanWalkBag);

    player.moveTo(bed.position() + Point{-60, 10});
    game.step(1);
    EXPECT_EQ(player.sprite_index, sprHenchmanSleepy);
    ASSERT_EQ(count<objMoneyBag>(), 1);
    EXPECT_FALSE(findField(the(kindOf<objMoneyBag>), "on")->read().integer());
    game.tap(Key::MouseRight);
    EXPECT_EQ(count<objMoneyBag>(), 1) << "the bag that the bed sets down cannot be picked up";

    int steps = 0;
    double lastFrame = 0;
    while (inRoom(rmHenchmanHomeFloor2) && steps < 400) {
        // Read before the step, because the step that changes the room ends his stay in it. The
        // limit of 400 keeps a fade that does not finish from hanging the test.
        lastFrame = player.image_index;
        game.step(1);
        ++steps;
    }
    EXPECT_NEAR(steps, 390, 2) << "the slowest fade";
    EXPECT_NEAR(lastFrame, 35, 0.15) << "he is asleep before the picture has gone";
    EXPECT_EQ(currentRoom(), rmHighway);
}

TEST_F(NoMercy, TheBedOfTheMorningIsOnlyABed) {
    game.enter(rmHenchmanHomeFloor2B);
    Instance& bed = the(kindOf<objHenchmanBedSpecial>);
    objPlayer& player = *livingPlayer();
    // Nearer than the place that sent him to sleep in the evening's room, with the same kind of
    // bed, yet nothing may happen here.
    player.moveTo(bed.position() + Point{-40, 20});
    game.step(5);
    EXPECT_TRUE(player.active);
    EXPECT_EQ(count<objMoneyBag>(), 0);
}

TEST_F(NoMercy, TheEmptyDriveWaitsForEmptyHandsAndThenRunsToTheCard) {
    game.enter(rmHenchmanHomeFloor1B);
    game.step(3); // Nobody to see it yet.
    // 390 is far enough down for the scene, so only the bat holds it back.
    objPlayer& player = osip({228, 390}, sprHenchmanWalkBat);
    game.step(20);
    EXPECT_TRUE(player.active) << "with something in his hands he is not stopped";
    EXPECT_FALSE(effector()->fade);

    // Empty-handed now, but one short of the drive: it begins at 361.
    player.moveTo({228, 360});
    player.sprite_index = sprHenchmanWalkUnarmed;
    game.step(3);
    EXPECT_TRUE(player.active) << "not on the drive yet";

    player.moveTo({228, 361});
    game.step(1);
    EXPECT_EQ(player.sprite_index, sprHenchmanShakeHead);
    EXPECT_FALSE(player.active);
    EXPECT_TRUE(effector()->fade);
    game.step(200);
    // After 200 steps the animation must still be within its last frames, neither back at the
    // start nor past the end.
    EXPECT_GE(player.image_index, 14);
    EXPECT_LT(player.image_index, 17.25 + 1e-5) << "the last frames shake on";
    EXPECT_TRUE(game.until(rmScene, 300));
    EXPECT_EQ(global.level, rmFansLevel2Floor1);
    EXPECT_EQ(global.title, "EXECUTION");
    EXPECT_EQ(global.subtitle, "EIGHTH SCENE");
}

TEST_F(NoMercy, TheDreamRoadRunsItsCourse) {
    game.enter(rmHighway);
    Instance& car = the(kindOf<objHenchmanHighwayCar>);
    double fastest = 0;
    bool moneyBeforeTheRadio = false;
    // The song must start in exactly the 51st step, so the step before it is checked as well.
    game.step(50);
    EXPECT_NE(global.currentsong, musDrive);
    game.step(1);
    EXPECT_EQ(global.currentsong, musDrive) << "in the room's 51st step";
    EXPECT_FALSE(global.hud);
    while (number(kindOf<objHenchmanHighwayCar>, "state") < 1 && stepCount() < 2000) {
        // The road scrolls to the left, so hspeed is negative and its size is compared: at most 24
        // on the way, and 18 once the state reaches 1.
        fastest = max(fastest, abs(background().hspeed));
        // One sighting in any step is enough.
        moneyBeforeTheRadio |= exists(kindOf<objMoneyFly>);
        game.step(1);
    }
    EXPECT_EQ(background().hspeed, -18);
    EXPECT_LE(fastest, 24);
    EXPECT_TRUE(moneyBeforeTheRadio);
    EXPECT_TRUE(game.stepUntil(isTalking, 220));
    EXPECT_EQ(car.sprite_index, sprHenchmanCar1);

    for (int page = 0; page < 11; ++page)
        turnPage();
    EXPECT_EQ(global.currentsong, musDream) << "once the radio is off";
    EXPECT_EQ(car.sprite_index, sprHenchmanCar2);
    EXPECT_EQ(background().sprite, bgBeachRoadDark);
    EXPECT_EQ(background().hspeed, -12);
    game.step(30);
    // Notes that the car has already passed may still be about; one to the right of it would be
    // new.
    EXPECT_FALSE(exists(kindOf<objMoneyFly>) && first(kindOf<objMoneyFly>)->x > car.x) << "no new notes";

    // The pauses in this talk may last up to 150 steps, far beyond the usual patience of 2.
    hearOut(150);
    EXPECT_TRUE(game.until(rmHenchmanHomeFloor2B, 60));
    EXPECT_TRUE(global.hud);
}

} // namespace
} // namespace palmora
