/*
 * Stages the return to the couch for each mask in an arena and follows the scene object until its
 * on flag rises, when the players have given way to standing figures, except for the tiger. Tests
 * call arrive first, then change hands, props or partner, and then step. One test runs the scene
 * to its end and checks what it leaves behind for the next act. The last two turn to the opening
 * at the same couch and to how it hands over to this scene.
 */
#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/partner.hpp"
#include "story/henchman_couch.hpp"
#include "story/henchman_death.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr Point couch{472, 214};
constexpr Point insideTheBox{530, 250}; ///< Just within reach of the couch, to the right of it.

/// The return to the clubhouse, with the walk in from the stairs already over.
struct Execution : GameTest {
    // Null until arrive is called, and replaced by each further call, so a pointer kept from an
    // earlier arena must not be used after it.
    objHenchmanDie* scene = nullptr;

    // Builds a new arena each time, which lets the table tests call it in a loop. The cast throws
    // std::bad_cast if the kind is not a player.
    objPlayer& arrive(KindId mask, Point at = insideTheBox) {
        game.arena(896, 608, rmFansLevel2Floor1);
        auto& player = dynamic_cast<objPlayer&>(spawn(mask, at));
        scene = &spawn<objHenchmanDie>(couch);
        scene->sweep = false;
        return player;
    }
};

TEST_F(Execution, OnceTheWalkInHasStartedItFinishesWhereverHeIsPushed) {
    objPlayer& zebra = arrive(kindOf<objPlayerZebra>);
    game.step();
    EXPECT_FALSE(zebra.active);
    zebra.moveTo(insideTheBox + Point{0, 60}); // Out of the box, below it.
    game.step(120);
    EXPECT_TRUE(scene->on);
    EXPECT_FALSE(zebra.visible);
    EXPECT_FALSE(zebra.active);
    EXPECT_TRUE(scene->zebravisible);
}

TEST_F(Execution, EachMaskButTheTigerIsReplacedByHisFigure) {
    // The member pointer lets one loop check a different flag for each mask.
    struct Case {
        KindId mask;
        bool objHenchmanDie::*figure;
        Point place; ///< Where his figure stands, from the couch.
    };
    const Case cases[] = {
        {kindOf<objPlayerZebra>, &objHenchmanDie::zebravisible, {16, 30}},
        {kindOf<objPlayerBear>, &objHenchmanDie::bearvisible, {-24, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.mask));
        objPlayer& player = arrive(c.mask);
        // The figure's flag is down while the player himself is in the room and goes up once he is
        // hidden, so he is not seen twice.
        EXPECT_FALSE(scene->*c.figure);
        ASSERT_TRUE(game.stepUntil([&] { return scene->on; }, 200));
        EXPECT_TRUE(scene->*c.figure);
        EXPECT_FALSE(player.visible);
        // For the zebra this is 472 + 16 = 488 across and 214 + 30 = 244 down, give or take 2.
        EXPECT_NEAR(player.x, couch.x + c.place.x, 2);
        EXPECT_NEAR(player.y, couch.y + c.place.y, 2);
    }
}

TEST_F(Execution, TheZebraPicksUpAPipeOnlyIfHeHasNoneAndOneLiesWithinReach) {
    struct Case {
        const char* what;
        Sprite holding;
        Point pipe;
        bool takesIt;
    };
    // He starts at 530, 250. The near pipe is 14 to the left and 16 below, about 21 away; the far
    // one is 110 and 150 off, about 186 away.
    const Case cases[] = {
        {"unarmed, pipe by the table", sprZebraWalkUnarmed, {516, 266}, true},
        {"already armed", sprZebraWalkPipe, {516, 266}, false},
        {"unarmed, pipe across the room", sprZebraWalkUnarmed, {640, 400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objPlayer& zebra = arrive(kindOf<objPlayerZebra>);
        zebra.sprite_index = c.holding;
        spawn(kindOf<objPipe>, c.pipe);
        ASSERT_TRUE(game.stepUntil([&] { return scene->on; }, 200));
        EXPECT_EQ(count(kindOf<objPipe>), c.takesIt ? 0 : 1);
        // The walking sprite shows a pipe in two cases: he picked one up, or he came with one. In
        // the second case the pipe on the floor stays there.
        EXPECT_EQ(zebra.sprite_index == sprZebraWalkPipe, c.takesIt || c.holding == sprZebraWalkPipe);
    }
}

TEST_F(Execution, TheTigerStaysStandingBesideTheOthers) {
    objPlayer& tiger = arrive(kindOf<objPlayerTiger>);
    // The player wears none of these three masks, so their figures stand by the couch from the
    // start.
    EXPECT_TRUE(scene->zebravisible && scene->bearvisible && scene->swanvisible);
    ASSERT_TRUE(game.stepUntil([&] { return scene->on; }, 200));
    game.step(30);
    EXPECT_TRUE(tiger.visible);
    EXPECT_FALSE(tiger.active);
    EXPECT_EQ(tiger.x, 500);
}

TEST_F(Execution, TheGunPartnerLetsGoOfHisGunAndLinesUpBesideTheSwan) {
    objPlayer& swan = arrive(kindOf<objPlayerSwanChainsaw>);
    auto& partner = spawn<objPlayerSwanGun>(insideTheBox + Point{30, -40});
    EXPECT_FALSE(scene->swanvisible);
    // Counted before the first step, so that the gun he lets go of shows as exactly one weapon
    // more.
    const int gunsBefore = count<objWeapon>();
    game.step();
    EXPECT_EQ(partner.sprite_index, sprSwan2WalkUnarmed);
    EXPECT_EQ(count<objWeapon>(), gunsBefore + 1);
    EXPECT_FALSE(partner.active);
    ASSERT_TRUE(game.stepUntil([&] { return scene->on; }, 300));
    EXPECT_TRUE(scene->swanvisible);
    EXPECT_FALSE(swan.visible || partner.visible);
    EXPECT_NEAR(partner.x, couch.x - 2, 2);
}

TEST_F(Execution, BleedsOnceForEachBlowAndThenLeavesForTheThirdAct) {
    arrive(kindOf<objPlayerZebra>);
    int pools = 0;
    int burstsSeen = 0;
    for (int frame = 0; frame < 6000 && scene->done == 0; ++frame) {
        const int poolsBefore = count(kindOf<objBigBlood>);
        // Presses on through any talk every eighth frame; the tap takes the place of that frame's
        // step.
        if (isTalking() && frame % 8 == 0)
            game.tap(Key::Z);
        else
            game.step();
        // Compares the blow count frame by frame, so two blows landing together are noticed. A
        // pool is credited to a blow only if the number of pools grew in that same frame.
        if (scene->bled > burstsSeen) {
            EXPECT_EQ(scene->bled, burstsSeen + 1) << "two bursts in one frame";
            burstsSeen = scene->bled;
            pools += count(kindOf<objBigBlood>) > poolsBefore;
        }
    }
    EXPECT_EQ(scene->bled, 6);
    // One of the six blows leaves no new pool.
    EXPECT_EQ(pools, 5);
    EXPECT_EQ(scene->state, objHenchmanDie::State::Over);
    // The loop ends as soon as the scene's own done leaves 0. The global flag follows one step
    // later, when the scene's reaches 2.
    EXPECT_FALSE(global.done) << "the van stays shut until he leaves";
    game.step();
    EXPECT_EQ(scene->done, 2);
    EXPECT_TRUE(global.done);
    EXPECT_EQ(global.level, rmPart);
    EXPECT_EQ(global.parttitle, "CLIMAX");
    // The score comes first; the act card waits in global.level.
    EXPECT_EQ(effector()->nextroom, rmScore);
}

TEST_F(Execution, TheOpeningOffersNoRestartThoughOnlyAPlaceholderStandsForThePlayer) {
    game.enter(rmFansLevel2Floor1);
    ASSERT_TRUE(exists<objPlayerDead>());
    bool prompted = false;
    for (int frame = 0; frame < 2000 && !exists(kindOf<objMaskMenu>); ++frame) {
        if (isTalking() && frame % 8 == 0)
            game.tap(Key::Z);
        else
            game.step();
        // Remembers a prompt from any single frame, and allows for there being no effector yet.
        prompted = prompted || (effector() && effector()->drawrestart);
    }
    EXPECT_TRUE(exists(kindOf<objMaskMenu>));
    EXPECT_TRUE(exists(kindOf<objCellPhone>));
    EXPECT_FALSE(prompted);
}

TEST_F(Execution, TheCouchWaitsUntilTheFloorsAreCleared) {
    game.arena(896, 608, rmFansLevel2Floor1);
    auto& opening = spawn<objHenchmanCouch>(couch);
    // Marks the opening as already played, so that roomStart has only global.done left to decide
    // on. With it false the couch stays; with it true the couch gives way to the execution, which
    // clears the flag again.
    opening.state = objHenchmanCouch::State::Played;
    global.done = false;
    opening.roomStart();
    EXPECT_TRUE(exists<objHenchmanCouch>());
    EXPECT_FALSE(exists<objHenchmanDie>());
    global.done = true;
    opening.roomStart();
    game.step();
    EXPECT_FALSE(exists<objHenchmanCouch>());
    EXPECT_TRUE(exists<objHenchmanDie>());
    EXPECT_FALSE(global.done);
}

} // namespace
} // namespace palmora
