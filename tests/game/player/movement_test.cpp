/*
 * Drives a player figure with held and tapped keys on an otherwise empty floor and compares his
 * speed, place, sprite and aim with exact numbers. The fixture's play() puts him at the centre and
 * then runs 60 frames while the view settles, so a test begins with him at rest and aiming right.
 * Most figures below depend on the count of frames since then, and an extra step before a check
 * would shift them. Calling play() again inside a loop starts the floor afresh.
 */
#include "player_test.hpp"

#include "frame/checkpoint.hpp"
#include "runtime/files.hpp"

namespace palmora {

using Walking = PlayerTest;

TEST_F(Walking, GathersAndLosesSpeedByHalfAPixel) {
    objPlayer& rat = play(kindOf<objRat>);
    game.hold(Key::D);
    // Half a pixel is gained per frame up to 3, so the seventh frame repeats the sixth.
    for (const double speed : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.0}) {
        game.step();
        EXPECT_EQ(rat.myxspeed, speed);
    }
    game.hold(Key::S);
    game.step(20);
    // On a diagonal each axis settles near 2.48, which makes about 3.5 pixels a frame along the
    // path.
    EXPECT_NEAR(rat.myxspeed, 2.48, 0.05);
    EXPECT_NEAR(rat.myyspeed, 2.48, 0.05);

    game.release(Key::D);
    game.release(Key::S);
    // Losing half a pixel a frame, 2.48 is gone after five frames, so seven must end at exactly
    // zero.
    game.step(7);
    EXPECT_EQ(Point(rat.myxspeed, rat.myyspeed), Point());
    EXPECT_EQ(rat.legindex, 0);
}

TEST_F(Walking, IsSlowerUnderALoadAndEndsBeyondTheRoom) {
    objPlayer& henchman = play(kindOf<objPlayerHenchman>, sprHenchmanWalkBag);
    game.hold(Key::A);
    game.step(10);
    EXPECT_EQ(henchman.myxspeed, -2.25);
    game.step(200);
    // At 2.25 pixels a frame the 384 pixels from 320 to -64 take about 171 frames, so after 210 he
    // has been held there for a while.
    EXPECT_EQ(henchman.x, -64);
}

TEST_F(Walking, StopsAtAWallButSlipsRoundItsCorner) {
    objPlayer& rat = play(kindOf<objRat>);
    wallAt(340);
    game.hold(Key::D);
    game.step(30);
    EXPECT_NEAR(rat.bounds().right, 340, 1);
    EXPECT_EQ(rat.y, centre.y);

    // The wall spans y 224 to 256. At 222 his centre lies just above its upper end, so he slips
    // past instead of stopping.
    rat.y = centre.y - 18;
    game.step(30);
    EXPECT_GT(rat.x, 360);
}

TEST_F(Walking, NeverSideStepsIntoAWall) {
    objPlayer& rat = play(kindOf<objRat>);
    spawn(kindOf<objEditorWallV>, centre + Point{7, 0});
    spawn(kindOf<objEditorWallV>, centre + Point{-14.75, -39}); // It ends just above his left shoulder.
    game.hold(Key::D);
    game.step();
    EXPECT_FALSE(rat.meets<objWall>(rat.position()));
}

using Rolling = PlayerTest;

TEST_F(Rolling, LastsAsLongAsSpaceIsHeldAndDodgesEverything) {
    objPlayer& zebra = play(kindOf<objPlayerZebra>, sprZebraWalkBat);
    game.tap(Key::Z);
    game.tap(Key::Space);
    incomingBullet().direction = 180;
    scrPlayerDieMelee(bystander());
    // The added frame is the one the tap itself ran. 34 frames at 3.5 pixels give the 119 checked
    // below.
    EXPECT_EQ(framesUntil(zebra, sprZebraWalkBat) + 1, 34);
    EXPECT_EQ(zebra.position(), centre + Point(119, 0));
    EXPECT_EQ(zebra.energie, 1);

    // A new roll is refused this soon after the last one, but granted a few frames later.
    game.step(28);
    game.tap(Key::Space);
    EXPECT_EQ(zebra.sprite_index, sprZebraWalkBat);
    game.step(2);
    game.hold(Key::Space);
    game.hold(Key::A);
    game.step();
    // With Space still down the roll ends by itself after 65 frames, and 65 times 3.5 is 227.5
    // pixels.
    EXPECT_EQ(framesUntil(zebra, sprZebraWalkBat) + 1, 65);
    EXPECT_EQ(zebra.x, centre.x + 119 - 227.5);
}

TEST_F(Rolling, CannotBreakOutOfAScene) {
    for (const KindId roller : {kindOf<objPlayerZebra>, kindOf<objSon>}) {
        objPlayer& player = play(roller);
        player.active = false;
        game.tap(Key::Space);
        // 70 frames outlast even the zebra's longest roll of 65, so one that had begun would show
        // in his position.
        game.step(70);
        EXPECT_FALSE(player.active);
        EXPECT_EQ(player.position(), centre);
    }
}

TEST_F(Rolling, EndsWhenASceneTakesHimOver) {
    for (const KindId roller : {kindOf<objPlayerZebra>, kindOf<objSon>}) {
        objPlayer& player = play(roller);
        const Sprite walk = player.sprite_index;
        game.tap(Key::Space);
        game.step(5);
        const Point mark = player.position();
        // Without this a roll that never began would pass the checks below.
        ASSERT_NE(mark, centre);
        player.setControlled(false);
        game.step(70);
        EXPECT_FALSE(player.active);
        EXPECT_EQ(player.position(), mark);
        EXPECT_EQ(player.sprite_index.get(), walk);
    }
}

using Carrying = PlayerTest;

TEST_F(Carrying, ALiftTakesEveryoneAlongAndTheFloorIsSavedOnArrival) {
    for (const KindId fan : {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>}) {
        game.arena(640, 480, rmSewersFloor1);
        objPlayer& player = play(fan);
        // A file left from an earlier turn of the loop would make the last check pass without a
        // save.
        deleteSaveFile(floorSlot);
        player.persistent = true;
        player.active = false;
        player.addx = 1;
        player.movey = 50;
        requestRoom(rmSewersFloor1);
        ASSERT_TRUE(game.until(rmSewersFloor1, 30));
        game.step(2);

        ASSERT_EQ(livingPlayer(), &player);
        // The sideways drift goes on while the room changes, so it has only a lower bound, whereas
        // movey is applied in full, exactly 50.
        EXPECT_GT(player.x, centre.x + 10);
        EXPECT_EQ(player.y, centre.y + 50);
        EXPECT_TRUE(player.active);
        EXPECT_FALSE(player.persistent);
        EXPECT_TRUE(saveFileExists(floorSlot));
    }
}

TEST_F(Carrying, SoDoesAChangeOfRoomWithoutAFade) {
    objPlayer& zebra = play(kindOf<objPlayerZebra>);
    zebra.persistent = true;
    game.enter(rmLevelTest);
    EXPECT_EQ(livingPlayer(), &zebra);
}

using Aiming = PlayerTest;

TEST_F(Aiming, TheViewLeadsTheAimAndShiftLeadsItFurtherWithoutTurningTheBody) {
    objPlayer& rat = play(kindOf<objRat>);
    EXPECT_NEAR(view.centre().x, centre.x + 24, 0.5);

    aimAt(centre + Point{0, -100});
    game.hold(Key::Shift);
    game.step(40);
    EXPECT_LT(view.centre().y, centre.y - 50);
    rat.aimon = false;
    game.step();
    EXPECT_NEAR(rat.dir, 90, 2);
}

TEST_F(Aiming, AMiddleClickLocksOnUntilTheNextOne) {
    objPlayer& rat = play(kindOf<objRat>);
    const Instance& enemy = bystander(centre + Point{0, -80});
    aimAt(enemy.position());
    game.tap(Key::MouseMiddle);
    aimAt(centre + Point{100, 0});
    EXPECT_TRUE(global.enemy.refersTo(enemy));
    // The pointer is now to the right, which would give 0. Staying near 90, straight up, shows
    // that the lock decides the aim.
    EXPECT_NEAR(rat.dir, 90, 1);

    game.tap(Key::MouseMiddle);
    EXPECT_FALSE(global.enemy);
}

TEST_F(Aiming, MouseButtonsActOnlyWhileTheMouseIsInUse) {
    objPlayer& rat = play(kindOf<objRat>, sprRatWalkUzi, 10);
    global.xbox = true;
    game.tap(Key::MouseLeft);
    game.tap(Key::MouseRight);
    EXPECT_EQ(rat.sprite_index, sprRatWalkUzi);

    global.xbox = false;
    game.tap(Key::MouseLeft);
    game.tap(Key::MouseRight);
    EXPECT_EQ(rat.sprite_index, sprRatWalkUnarmed);
    // One round of ten is gone, so the click made while xbox was set fired nothing.
    EXPECT_EQ(rat.ammo, 9);
}

} // namespace palmora
