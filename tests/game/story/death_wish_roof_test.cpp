/*
 * Plays the roof scene from the two swans leaving the stairwell to the change to the score screen.
 * The fixture spawns the player and, if asked, the partner at chosen points, then steps the scene
 * while closing messages. The scene waits for both of them, walks them to the parapet, has the
 * partner shot and then the player, and ends in a long fade. Tests stop at named states along that
 * path and look at the figures there.
 */
#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/partner.hpp"
#include "story/chapter12/roof.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

// The x values matter here: 206 and 212 count as out on the roof, while 150 is still inside the
// hut.
constexpr Point outsideTheDoor{212, 272};
constexpr Point partnerOutside{206, 250};
constexpr Point insideTheHut{150, 272};

/// The roof as the swans come up from the stairwell.
struct DeathWishRoof : GameTest {
    objDeathWishRoof* scene = nullptr;

    // Leaving out the partner gives a roof with the player alone. The cast to a reference throws
    // if the spawned kind is no objPlayer, so a wrong kind fails at once.
    objPlayer& arrive(Point swan, std::optional<Point> partner) {
        game.enter(rmFansLevel5Roof);
        scene = first<objDeathWishRoof>();
        auto& player = dynamic_cast<objPlayer&>(spawn(kindOf<objPlayerSwanChainsaw>, swan));
        if (partner)
            spawn<objPlayerSwanGun>(*partner);
        return player;
    }

    /// The partner out on the roof while no player exists, as during a finishing move.
    void arriveWithoutPlayer() {
        game.enter(rmFansLevel5Roof);
        scene = first<objDeathWishRoof>();
        spawn<objPlayerSwanGun>(partnerOutside);
    }

    /// Plays on, closing every message as it comes, until the scene reaches that state.
    bool playUntil(objDeathWishRoof::State state, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            // Later states compare greater, so a state that was passed between two checks still
            // counts as reached.
            if (scene->state >= state)
                return true;
            if (isTalking() && frame % 8 == 0)
                game.tap(Key::Z);
            else
                game.step();
        }
        return scene->state >= state;
    }
};

TEST_F(DeathWishRoof, StartsOnlyOnceBothSwansArePastTheDoor) {
    struct Case {
        const char* what;
        Point swan;
        std::optional<Point> partner;
        bool starts;
    };
    const Case cases[] = {
        {"both out on the roof", outsideTheDoor, partnerOutside, true},
        {"the player alone", outsideTheDoor, std::nullopt, false},
        {"the partner still in the stairwell", outsideTheDoor, insideTheHut, false},
        {"the player still in the stairwell", insideTheHut, partnerOutside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objPlayer& swan = arrive(c.swan, c.partner);
        game.step(3);
        EXPECT_EQ(scene->state != objDeathWishRoof::State::WaitForBoth, c.starts);
        // The scene's own partner figure has to exist exactly in the case that starts, which shows
        // that nothing was set up early in the others.
        EXPECT_EQ(exists<objSwanRoof>(), c.starts);
        EXPECT_EQ(swan.active, !c.starts);
    }
}

TEST_F(DeathWishRoof, WithNoPlayerNothingStarts) {
    arriveWithoutPlayer();
    game.step(60);
    EXPECT_EQ(scene->state, objDeathWishRoof::State::WaitForBoth);
    // The playable partner must still be there, as the scene has not taken over.
    EXPECT_TRUE(exists<objPlayerSwanGun>());
}

TEST_F(DeathWishRoof, BothWalkToTheParapetAlongTheirLanes) {
    objPlayer& swan = arrive(outsideTheDoor, partnerOutside);
    ASSERT_TRUE(playUntil(objDeathWishRoof::State::RaiseWalkie, 400));
    const objSwanRoof* partner = first<objSwanRoof>();
    ASSERT_NE(partner, nullptr);
    EXPECT_GE(swan.x, 435);
    // They start at heights 272 and 250 and must drift apart to 300 and 240 while both pass x 435.
    EXPECT_NEAR(swan.y, 300, 1);
    EXPECT_GE(partner->x, 435);
    EXPECT_NEAR(partner->y, 240, 1);
    EXPECT_EQ(partner->sprite_index, sprSwanWalkie);
}

TEST_F(DeathWishRoof, OneShotDropsThePartnerAndTheLastVolleyKillsThePlayerThoughHeCouldTakeAHit) {
    objPlayer& swan = arrive(outsideTheDoor, partnerOutside);
    // Makes sure that he could survive one wound; without this the final volley would prove
    // nothing about two rounds landing together.
    ASSERT_EQ(swan.energie, 1);
    ASSERT_TRUE(playUntil(objDeathWishRoof::State::SonTurns, 3000));
    const objSwanRoof* partner = first<objSwanRoof>();
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->dead);
    EXPECT_EQ(partner->sprite_index, sprSwan2Dead);
    EXPECT_TRUE(livingPlayer()) << "the first shot was for the partner";

    ASSERT_TRUE(playUntil(objDeathWishRoof::State::Leave, 3000));
    EXPECT_FALSE(livingPlayer()) << "two rounds together must not count as one wound";
    EXPECT_TRUE(exists(kindOf<objMagnum>)) << "he leaves the revolver behind";
    // One more step carries the scene from Leave to Drift, by which time the level and the next
    // room have been set.
    game.step();
    EXPECT_EQ(scene->state, objDeathWishRoof::State::Drift);
    // The level already names the outro although the next room is the score screen, so the two
    // must not be mixed up.
    EXPECT_EQ(global.level, rmFansLevel5Outro);
    ASSERT_NE(effector(), nullptr);
    EXPECT_EQ(effector()->nextroom, rmScore);
    EXPECT_FALSE(effector()->newsong) << "the score screen's song is already playing";
}

TEST_F(DeathWishRoof, TheRoomChangesToTheScoreScreenAfterTheLongFade) {
    arrive(outsideTheDoor, partnerOutside);
    ASSERT_TRUE(playUntil(objDeathWishRoof::State::Drift, 6000));
    int steps = 0;
    // The cap of 1000 ends the loop if the room never changes, and the checks after it then fail;
    // a good run takes 301 to 419 steps.
    while (inRoom(rmFansLevel5Roof) && steps < 1000) {
        game.step();
        ++steps;
    }
    EXPECT_FALSE(inRoom(rmFansLevel5Roof));
    EXPECT_GT(steps, 300);
    EXPECT_LT(steps, 420);
}

} // namespace
} // namespace palmora
