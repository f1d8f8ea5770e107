/*
 * Checks the second-floor aftermath, where three scene objects each watch the player: the bodies
 * run the tiger scene, while the captain and the trooper hold their own talks. The fixture enters
 * the room, finds all three and puts the detective at a chosen point, which decides who reacts.
 * Some state passes between them: the frame of the bodies tells the captain that the tiger is
 * down, and a dead body on the floor gives the trooper his questions. Tests either play the scene
 * through or set that state by hand.
 */
#include "assets/figures.hpp"
#include "enemies/corpse.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "story/chapter12/outro.hpp"
#include "story/scene.hpp"

#include <functional>

namespace palmora {
namespace {

/// The second floor at dawn, with the detective moved to where a case needs him.
struct DeathWishOutro : GameTest {
    objFansDead* bodies = nullptr;
    objSwatBossStand* captain = nullptr;
    objSwatTalk* trooper = nullptr;

    // Enters the room anew on each call and looks the cast up again, so pointers from an earlier
    // case are replaced. It throws on a missing member because ASSERT cannot be used in a function
    // that returns a value.
    objPlayer& arrive(Point at) {
        game.enter(rmFansLevel5Outro);
        bodies = first<objFansDead>();
        captain = first<objSwatBossStand>();
        trooper = first<objSwatTalk>();
        objPlayer* player = livingPlayer();
        if (!player || !bodies || !captain || !trooper)
            throw std::runtime_error("the room lacks its cast");
        player->x = at.x;
        player->y = at.y;
        return *player;
    }

    /// Plays on, closing every message as it comes, until the test holds.
    bool playUntil(const std::function<bool()>& holds, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            // The condition is tested before each step, so the game stands exactly at the first
            // frame on which it holds and the next checks see that moment.
            if (holds())
                return true;
            if (isTalking() && frame % 8 == 0)
                game.tap(Key::Z);
            else
                game.step();
        }
        return holds();
    }

    // States are compared by order, so one that has already been passed counts as reached.
    bool reached(objFansDead::State state) const { return bodies->state >= state; }
};

TEST_F(DeathWishOutro, HeIsWalkedUpToTheLineOnceHeIsInsideTheRoom) {
    struct Case {
        const char* what;
        double y;
        bool starts;
    };
    // The line to cross lies between 195.5 and 200, and the scene starts on the smaller side,
    // since he walks up towards lower values.
    const Case cases[] = {
        {"still in the doorway", 200, false},
        {"just inside", 195.5, true},
        {"at a fraction of a pixel", 180.37, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objPlayer& player = arrive({336, c.y});
        game.step(60);
        EXPECT_EQ(reached(objFansDead::State::TalkAndAim), c.starts);
        EXPECT_EQ(player.active, !c.starts);
        if (c.starts) {
            EXPECT_LE(player.y, objFansDead::stopAt);
            // Together the two bounds give a window of one pixel, which also has to hold for a
            // start at 180.37, where whole steps never land on a round number.
            EXPECT_GT(player.y, objFansDead::stopAt - 1) << "he stops where the line is";
            EXPECT_EQ(player.sprite_index, sprCopShootTiger);
            EXPECT_TRUE(exists<objTigerGiveUp>());
            EXPECT_EQ(bodies->image_index, 1);
        } else {
            EXPECT_EQ(player.sprite_index, sprCopWalkUnarmed);
        }
    }
}

TEST_F(DeathWishOutro, EveryHostileLeavesOnceTheTigerSceneBegins) {
    arrive({336, 230});
    spawn(kindOf<objEMafiaStatic>, {120, 440});
    game.step(5);
    EXPECT_EQ(count<objEnemy>(), 1) << "nothing happens before he is in the room";
    // From 230 to 190 takes him past the line that starts the scene, and only then may the enemy
    // disappear.
    livingPlayer()->y = 190;
    game.step(60);
    EXPECT_EQ(count<objEnemy>(), 0);
}

TEST_F(DeathWishOutro, WithNobodyToWatchNothingHappens) {
    arrive({336, 180});
    destroyAll<objPlayer>(); // As during a finishing move.
    // The body would give the trooper something to ask about, so his silence here comes from the
    // lack of a player alone.
    spawn<objDeadBody>({336, 80});
    game.step(60);
    EXPECT_EQ(bodies->state, objFansDead::State::Waiting);
    EXPECT_FALSE(exists<objTigerGiveUp>());
    EXPECT_FALSE(isTalking());
    // 4 and 8 are the values the two talk counters start from, so neither has moved on.
    EXPECT_EQ(captain->talk, 4);
    EXPECT_EQ(trooper->talk, 8);
}

TEST_F(DeathWishOutro, TheShotKillsTheTigerWithHisHandsUpAndLeavesABodyThatSlidesOn) {
    objPlayer& player = arrive({336, 190});
    ASSERT_TRUE(playUntil([&] { return reached(objFansDead::State::AfterShot); }, 4000));
    const objTigerGiveUp* tiger = first<objTigerGiveUp>();
    ASSERT_NE(tiger, nullptr) << "the bullet is still on its way";
    EXPECT_EQ(tiger->image_index, 5);
    EXPECT_EQ(player.image_index, 18);

    ASSERT_TRUE(playUntil([] { return exists<objDeadBody>(); }, 60));
    EXPECT_FALSE(exists<objTigerGiveUp>());
    const objDeadBody* body = first<objDeadBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite_index, sprTigerDeadMachinegun);
    // Noted when the body first appears; five steps later it must lie higher up, which is a
    // smaller y.
    const double landedAt = body->y;
    game.step(5);
    EXPECT_LT(body->y, landedAt) << "he is thrown back, away from the detective";

    ASSERT_TRUE(playUntil([&] { return reached(objFansDead::State::Done); }, 2000));
    EXPECT_TRUE(player.active);
    EXPECT_EQ(player.sprite_index, sprCopWalkUnarmed);
}

TEST_F(DeathWishOutro, TheCaptainSpeaksOnlyToSomeoneAboveTheLevelOfHisFeet) {
    struct Case {
        const char* what;
        Point offset;
        bool speaks;
    };
    // Height and distance are both needed: 32 below the captain's position is too low, {40, 20} is
    // about 45 away and works, and {-80, -10} is high enough but about 81 away.
    const Case cases[] = {
        {"close, but level with his feet", {0, 32}, false},
        {"close, and just above them", {40, 20}, true},
        {"above him, but too far off", {-80, -10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The point does not matter, as he is moved again before any step runs; the call is there
        // for a fresh room and captain.
        arrive({0, 0});
        objPlayer& player = *livingPlayer();
        player.x = captain->x + c.offset.x;
        player.y = captain->y + c.offset.y;
        game.step(10);
        EXPECT_EQ(isTalking(), c.speaks);
        EXPECT_EQ(captain->talk > 4, c.speaks);
        EXPECT_EQ(player.active, !c.speaks);
    }
}

TEST_F(DeathWishOutro, OnceTheTigerIsDownTheCaptainHasOnlyHisLastWords) {
    arrive({336, 470});
    game.step();
    EXPECT_EQ(captain->talk, 4);
    // Set by hand in place of playing the tiger scene; the captain notices within one step and
    // jumps from entry 4 to entry 10.
    bodies->image_index = 1;
    game.step();
    EXPECT_EQ(captain->talk, 10);
    EXPECT_EQ(captain->talks, 13);
}

TEST_F(DeathWishOutro, TheTrooperAsksNothingUntilThereIsABody) {
    // The same place from which the next test gets its questions, so only the missing body keeps
    // the trooper quiet.
    objPlayer& player = arrive({404, 300});
    game.step(60);
    EXPECT_FALSE(isTalking());
    EXPECT_TRUE(player.active);
    EXPECT_FALSE(global.done);
}

TEST_F(DeathWishOutro, TheTrooperLetsHimGoWhileHisLastQuestionIsStillOnScreen) {
    objPlayer& player = arrive({404, 300});
    spawn<objDeadBody>({336, 80});
    // Stops at the step on which the counter reaches 10, where he is still held; the single step
    // after it opens the question and frees him together.
    ASSERT_TRUE(playUntil([&] { return trooper->talk == 10; }, 2000));
    EXPECT_FALSE(global.done);
    EXPECT_FALSE(player.active);
    game.step();
    EXPECT_TRUE(isTalking());
    EXPECT_TRUE(global.done);
    EXPECT_TRUE(player.active);
    EXPECT_TRUE(trooper->done);
}

} // namespace
} // namespace palmora
