/*
 * Plays the tutorial rooms from the first caption to the act card and checks the captions, room
 * changes and globals that result. The fixture's small drivers each run the game until a condition
 * holds or a step budget ends, and reachTheBar, goUpstairs and finishTheFilm chain them into three
 * stretches. These must run in that order, because each begins in the room and at the spot where
 * the one before left the player. The second test breaks off after the first stretch to die and
 * restart, then pauses twice during the ending.
 */
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "game/game_test.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

/// Plays the opening film with keys and mouse only.
struct Tutorial : GameTest {
    // Opposite keys get leads of opposite sign, so at most one of each pair is held, and a lead of
    // 3 or less releases both. With way {10, -2} D is held and the other three are released. A
    // zero vector lets go of all four, which is how callers stop him.
    void steerToward(Point way) {
        const std::pair<Key, double> keys[] = {{Key::D, way.x}, {Key::A, -way.x}, {Key::S, way.y}, {Key::W, -way.y}};
        for (const auto& [key, lead] : keys)
            lead > 3 ? game.hold(key) : game.release(key);
    }

    void walk(std::initializer_list<Point> route) {
        for (const Point goal : route) {
            // The condition steers as well as tests. It also ends a leg when he can no longer be
            // moved or the room is being left, so a route that finishes on an exit is not reported
            // as stuck.
            const auto arrived = [&] {
                steerToward(goal - playerPosition());
                // Aims 60 px beyond the goal on the line from the player, so the pointer stays
                // ahead of him even when he has almost arrived.
                game.pointAt(goal + polar(60, directionTo(playerPosition(), goal)));
                return isPlayerWithin(6, goal) || !scrMovingPlayerExists() || isLeavingRoom();
            };
            EXPECT_TRUE(game.stepUntil(arrived, 400)) << "stuck on the way to " << goal.x << ", " << goal.y;
        }
        steerToward({});
    }

    /// Goes for the first of that kind, and presses the key whenever he is within reach, until it is gone.
    void pursue(KindId kind, double reach, Key key) {
        const auto gone = [&] {
            // Looked up afresh at each check, since the last step may have destroyed it. When the
            // first is gone the next of its kind becomes the target, so the pursuit ends only when
            // none is left.
            const Instance* target = first(kind);
            if (!target)
                return true;
            steerToward(target->position() - playerPosition());
            game.pointAt(target->position());
            if (isPlayerWithin(reach, target->position()) && stepCount() % 2 == 0)
                game.press(key);
            return false;
        };
        EXPECT_TRUE(game.stepUntil(gone, 900)) << nameOf(kind);
        steerToward({});
    }

    // A caption may take up to 300 steps to appear; a miss is recorded and the script goes on.
    void expectCaption(std::string_view caption) {
        EXPECT_TRUE(game.stepUntil([&] { return game.drewText(caption); }, 300)) << caption;
    }

    void pauseAndResume() {
        const Room room = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 60));
        game.step(30);
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(room, 120));
    }

    // Reads one conversation to its end. The ending holds two, so the tests call this twice.
    void readOn() {
        ASSERT_TRUE(game.stepUntil(isTalking, 400));
        while (isTalking()) {
            game.step(Conversation::pagePause);
            game.tap(Key::MouseLeft);
        }
    }

    // Enters the room itself, so it can start the film over from any point, as the second test
    // does after the restart.
    void reachTheBar() {
        game.enter(rmTutorialFloor1);
        expectCaption("WALK WITH");
        walk({{164, 272}});
        expectCaption("USE THE DOOR");
        walk({{208, 272}});
        expectCaption("TO EXECUTE");
        pursue(kindOf<objVictim3KnockedOut>, 16, Key::Space);
        expectCaption("LOOK AROUND");
        walk({{304, 250}, {304, 140}, {264, 124}});
        expectCaption("PICK UP HAMMER");
        pursue(kindOf<objHammer>, 16, Key::MouseRight);
        expectCaption("SWING WEAPON");
        walk({{330, 144}, {400, 140}, {480, 126}});
        pursue(kindOf<objVictim1>, 28, Key::MouseLeft);
        expectCaption("KILL EVERYONE");
        walk({{560, 160}, {560, 214}});
    }

    void goUpstairs() {
        pursue(kindOf<objVictim2>, 60, Key::MouseLeft);
        expectCaption("PROCEED TO THE NEXT FLOOR");
        walk({{490, 244}, {476, 212}, {404, 212}});
        walk({{404, 280}});
        ASSERT_TRUE(game.until(rmTutorialFloor2, 60));
    }

    void finishTheFilm() {
        expectCaption("PICK UP THE SHOTGUN");
        walk({{404, 324}});
        pursue(kindOf<objShotgunWall>, 40, Key::MouseRight);
        expectCaption("HOLD MOUSE OVER ENEMY");
        walk({{400, 324}});
        game.pointAt(first(kindOf<objVictim6>)->position());
        game.step();
        game.tap(Key::MouseMiddle);
        expectCaption("TO SHOOT");
        pursue(kindOf<objVictim6>, 200, Key::MouseLeft);
        walk({{380, 368}, {310, 368}, {272, 240}, {272, 150}, {360, 146}});
        EXPECT_TRUE(exists<objVictim45Idle>());
        walk({{410, 146}});
        ASSERT_TRUE(game.stepUntil([] { return exists<objVictim4>(); }, 60));
        // objVictim4 has to go first: while he exists, the finishing move on objEnemyCrawl is
        // refused.
        pursue(kindOf<objVictim4>, 60, Key::MouseLeft);
        pursue(kindOf<objKnockedOut>, 16, Key::Space);
        pursue(kindOf<objVictim5>, 40, Key::MouseRight);
        expectCaption("FINISH HER");
        pursue(kindOf<objEnemyCrawl>, 12, Key::Space);
        ASSERT_TRUE(exists<objPKillFinale>());
        EXPECT_EQ(global.currentsong, musLevelClear);
    }
};

TEST_F(Tutorial, TeachesEachLessonInTurnAndEndsOnTheActCard) {
    reachTheBar();
    goUpstairs();
    finishTheFilm();
    game.step(90);
    // Taken before the room changes, to show that the cut to the movie set moves the picture by
    // less than 4 px.
    const Point corner = view.corner();
    ASSERT_TRUE(game.until(rmTutorialFloor2MovieSet, 60));
    EXPECT_LT(distance(view.corner(), corner), 4);
    EXPECT_EQ(effector()->amount, objEffector::fullPicture);
    game.step(26);
    EXPECT_TRUE(game.drew(sprPigKillFinale));
    EXPECT_FALSE(game.drew(sprPigButcherIdle));

    readOn();
    EXPECT_TRUE(game.drew(sprFilmCrew));
    readOn();
    EXPECT_TRUE(game.drew(sprPigButcherIdle));
    EXPECT_FALSE(game.drew(sprPigKillFinale));
    game.step(2);
    EXPECT_EQ(effector()->nextroom, rmPart);
    ASSERT_TRUE(game.until(rmPart, 30));
    EXPECT_FALSE(exists<objPKillFinale>());
    EXPECT_EQ(global.nextlevel, rmFansHeadQuarters);
    EXPECT_EQ(global.title, "DOWN UNDER");
    EXPECT_EQ(global.currentsong, musFansHeadquarters);
}

TEST_F(Tutorial, SurvivesADeathAndPausesInTheEnding) {
    reachTheBar();
    // reachTheBar ends with no movement key held, so he stands where he is until he is killed.
    ASSERT_TRUE(game.stepUntil([] { return exists<objPlayerDead>(); }, 400));
    expectCaption("RESTART");
    game.tap(Key::R);
    ASSERT_TRUE(game.stepUntil(scrMovingPlayerExists, 120));
    EXPECT_EQ(count<objEnemy>(), 3);

    reachTheBar();
    goUpstairs();
    finishTheFilm();
    // One pause falls 30 steps into the finale, before the cut to the movie set, the other between
    // the two conversations. After each the ending must still run on to rmPart.
    game.step(30);
    pauseAndResume();
    ASSERT_TRUE(game.until(rmTutorialFloor2MovieSet, 200));
    readOn();
    game.step(80);
    pauseAndResume();
    readOn();
    EXPECT_TRUE(game.until(rmPart, 30));
}

} // namespace
} // namespace palmora
