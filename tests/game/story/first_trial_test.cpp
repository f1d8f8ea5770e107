/*
 * Tests the stops of the fifth chapter, mostly in small arenas with just the figures a scene
 * needs; the court and the casino's upper floor are also entered whole. Scene state is read by
 * name through fieldOf, and talks are paged through and counted by hearEverything. The stops are
 * linked by global.done: a scene sets it when its business is finished, and the cab will not take
 * him before that. Many tests first show that nothing happens while one condition is missing, then
 * supply it.
 */
#include "assets/chapter5.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "runtime/snapshot.hpp"
#include "story/bar_writer.hpp"
#include "story/scene.hpp"
#include "story/vehicle.hpp"

// Rooke's trial day: the court, the cab, the casino's doorman and sauna, and the bar where Sarrow finds him.

namespace palmora {
namespace {

constexpr int aMinute = 60 * stepsPerSecond;

// Reads a field by its name and cuts it to a whole number. It gives -1 when no such instance
// exists, which keeps a missing scene apart from one in state 0. The name must be a real field of
// the kind, since the result is used unchecked.
int fieldOf(KindId kind, std::string_view name) {
    Instance* instance = first(kind);
    return instance ? static_cast<int>(findField(*instance, name)->read().number()) : -1;
}

struct FirstTrial : GameTest {
    playtest::Autoplayer autoplayer{game};

    /// Pages on until nobody has spoken for a moment, and answers how many messages there were.
    int hearEverything() {
        int messages = 0;
        Ref<> last;
        while (game.stepUntil(isTalking, 40)) {
            // Counts a message when the conversation is a different instance from the last one, so
            // further pages of the same one add nothing: two messages of three pages each take six
            // presses but count as 2. The talk is over after 40 quiet steps.
            messages += !last.refersTo(*first<objConversation>());
            last = first<objConversation>();
            game.step(Conversation::pagePause);
            game.tap(Key::Z);
        }
        return messages;
    }

    // Boarding shows in the player turning invisible. The key is released whether or not that
    // happens within 150 steps, so a failed try leaves nothing held down.
    bool walkAboard(Key key) {
        game.hold(key);
        const bool aboard = game.stepUntil([] { return first<objPlayer>() && !first<objPlayer>()->visible; }, 150);
        game.release(key);
        return aboard;
    }
};

TEST_F(FirstTrial, TheCabOnlyTakesRookeOnceHisBusinessIsDone) {
    game.arena(640, 480, rmCasinoFloor1, {{kindOf<objWriter>, {320, 160}, 270}, {kindOf<objTaxi>, {320, 240}}});
    EXPECT_EQ(first<objCar>()->done, objCar::Arrival::Over);
    global.done = false;
    EXPECT_FALSE(walkAboard(Key::S));
    EXPECT_EQ(fieldOf(kindOf<objTaxi>, "doorindex"), 0);
    // Back to the start, because the first try has walked him up against the cab.
    livingPlayer()->moveTo({320, 160});
    global.done = true;
    // Taken between the two tries, so that only the sound of the second one is measured.
    const int starts = game.timesPlayed(sndCarOpen);
    ASSERT_TRUE(walkAboard(Key::S));
    EXPECT_EQ(game.timesPlayed(sndCarOpen), starts + 1);
    EXPECT_TRUE(game.until(rmScore, 100));
    // The score screen comes first and the bar waits behind it in global.level.
    EXPECT_EQ(global.level, rmHipsterBar);
}

TEST_F(FirstTrial, RCanRestartTheFloorThatTheCabWaitsOn) {
    game.arena(640, 480, rmCasinoFloor1, {{kindOf<objWriter>, {320, 120}, 270}, {kindOf<objTaxi>, {320, 240}}});
    game.step(30);
    const Point arrival = playerPosition();
    // Dies away from where he arrived, so that coming back at the arrival point shows a restart
    // and not a revival on the spot.
    livingPlayer()->moveTo({200, 100});
    scrPlayerDieShot(*livingPlayer(), 90, 1);
    game.step(60);
    EXPECT_TRUE(effector()->drawrestart);
    game.tap(Key::R);
    EXPECT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 120));
    EXPECT_EQ(playerPosition(), arrival);
}

TEST_F(FirstTrial, TheDetectivesCarLetsNobodyOutAtTheBar) {
    game.arena(640, 480, rmHipsterBar,
               {{kindOf<objWriterHipsterBar>, {300, 200}, 90},
                {kindOf<objCopHipsterBar>, {324, 200}, 90},
                {kindOf<objCopCar>, {320, 400}}});
    first(kindOf<objWriterHipsterBar>)->sprite_index = sprWriterSitAnxious;
    // Long enough for an empty car to have driven off, if it were going to.
    game.step(120);
    ASSERT_EQ(currentRoom(), rmHipsterBar) << "The car left with nobody in it";
    EXPECT_FALSE(exists<objCop>() || exists<objPlayerDead>());
    EXPECT_EQ(first<objCar>()->done, objCar::Arrival::Over);
    EXPECT_EQ(hearEverything(), 11);
    ASSERT_TRUE(game.stepUntil([] { return exists<objCop>(); }, 400));
    // The detective takes over 100 below the stool he sat on, and the writer has come down by the
    // same distance.
    EXPECT_EQ(playerPosition(), (Point{324, 300}));
    EXPECT_EQ(first(kindOf<objWriterHipsterBar>)->y, 300);
    game.step(200);
    // Stepping on for a while shows that he is put in the room once and not again.
    EXPECT_EQ(count<objCop>(), 1);
    const auto& writer = *first<objWriterHipsterBar>();
    EXPECT_EQ(writer.state, objWriterHipsterBar::State::Following);
    EXPECT_EQ(writer.image_angle, 0);
}

TEST_F(FirstTrial, ScenesThatWaitForRookeDoNothingWhileThereIsNoPlayer) {
    // During a finishing move nobody is the player. Each scene is set up with its trigger met but no one in it.
    struct Case {
        KindId scene;
        Point at, writer;
        std::vector<Placement> props;
    };
    const Case cases[] = {
        {kindOf<objSaunaGangster>, {470, 592}, {400, 520}, {}},
        {kindOf<objAskForHelp>, {400, 600}, {400, 500}, {}},
        {kindOf<objCasinoGuard>, {400, 300}, {400, 330}, {{kindOf<objCasinoEntranceRibbons>, {352, 320}}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(nameOf(row.scene));
        std::vector<Placement> placed = row.props;
        placed.push_back({row.scene, row.at, 270});
        game.arena(896, 704, rmCasinoFloor2, placed);
        game.step(60);
        EXPECT_FALSE(isTalking());
        EXPECT_EQ(fieldOf(row.scene, "state"), 0);

        // The same scene starts as soon as somebody stands there, which shows that the place was
        // right and only the player was lacking.
        spawn(kindOf<objWriter>, row.writer);
        EXPECT_TRUE(game.stepUntil(isTalking, 30));
        EXPECT_EQ(fieldOf(row.scene, "state"), 1);
    }
}

TEST_F(FirstTrial, BrodskysMenAllFindTheirWayDownToThePools) {
    game.enter(rmCasinoFloor2);
    game.step(30);
    const int men = count<objEnemy>();
    ASSERT_GE(men, 7);
    spawn(kindOf<objWriter>, {400, 500});
    ASSERT_TRUE(game.stepUntil(isTalking, 10));
    game.step();
    EXPECT_FALSE(exists<objEnemy>());
    // Each enemy is exchanged for exactly one walker, so both a lost man and a doubled one fail
    // here. The loop below then asks that each of them has found a path.
    ASSERT_EQ(count(kindOf<objCasinoEnemy>), men);
    for (const Instance& walker : all(kindOf<objCasinoEnemy>))
        EXPECT_TRUE(walker.onPath()) << walker.x << ", " << walker.y;
    game.step(1200);
    // After 1200 steps they must all stand between 300 and 500 across and 390 and 490 down. A
    // failure prints the other coordinate, to tell which man it was.
    for (const Instance& walker : all(kindOf<objCasinoEnemy>)) {
        EXPECT_GT(walker.x, 300) << walker.y;
        EXPECT_LT(walker.x, 500) << walker.y;
        EXPECT_GT(walker.y, 390) << walker.x;
        EXPECT_LT(walker.y, 490) << walker.x;
    }
    EXPECT_EQ(hearEverything(), 11);
    EXPECT_TRUE(global.done && livingPlayer()->active);
}

TEST_F(FirstTrial, TheCallStartsOnlyFromInsideTheBooth) {
    game.arena(640, 480, rmCourt, {{kindOf<objPhoneBooth>, {320, 300}}, {kindOf<objWriter>, {320, 200}, 270}});
    // Offsets from the middle of the booth: 6 to either side is already too far, while 5 to the
    // right, tried below, works.
    for (const double aside : {-6.0, 6.0, 9.0}) {
        livingPlayer()->moveTo({320 + aside, 288});
        game.tap(Key::MouseLeft);
        game.step(2);
        EXPECT_FALSE(global.done) << aside;
    }
    livingPlayer()->moveTo({325, 288});
    game.tap(Key::MouseLeft);
    game.step();
    EXPECT_TRUE(global.done);
    // He is drawn from 325, 288 to the exact spot for the call.
    EXPECT_EQ(playerPosition(), (Point{320, 290}));
    EXPECT_EQ(playerSprite(), sprWriterPhone);
    // The line rings first. The first message may not come within these 115 steps but must come
    // within the 40 after them, since hearEverything waits no longer.
    EXPECT_FALSE(game.stepUntil(isTalking, 115));
    EXPECT_EQ(hearEverything(), 11);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer()->active; }, 60));
    EXPECT_EQ(playerSprite(), sprWriterWalkUnarmed);
}

TEST_F(FirstTrial, TheLobbyDoorsBeckonAndTheHudSendsRookeToTheCarOnlyOnceHeHasHungUp) {
    game.arena(
        640, 480, rmCourt,
        {{kindOf<objPhoneBooth>, {320, 300}}, {kindOf<objWriter>, {320, 200}, 270}, {kindOf<objNextroom>, {160, 400}}});
    first<objNextroom>()->nextroom = rmCourtExit;
    game.step(4);
    EXPECT_FALSE(first<objNextroom>()->active);

    livingPlayer()->moveTo({320, 288});
    game.tap(Key::MouseLeft);
    // The flag is up from the moment he answers, so it cannot be what brings up the hint; that has
    // to wait until he can move again.
    ASSERT_TRUE(global.done);
    // Through the call, paging on as a reader does, until he has put the receiver down.
    bool sentEarly = false;
    for (int step = 0; step < aMinute && !livingPlayer()->active; ++step) {
        game.step();
        // Remembers a hint from any single step of the call.
        sentEarly |= !livingPlayer()->active && game.drewText("GO TO CAR");
        if (isTalking() && step % Conversation::pagePause == 0)
            game.tap(Key::Z);
    }
    ASSERT_TRUE(livingPlayer()->active);
    EXPECT_FALSE(sentEarly) << "nobody goes to the car with the receiver in his hand";
    EXPECT_TRUE(game.stepUntil([&] { return game.drewText("GO TO CAR"); }, 3));
    EXPECT_TRUE(first<objNextroom>()->active);
}

TEST_F(FirstTrial, AfterTheHearingRookeWalksOutToTheAisle) {
    game.enter(rmCourt);
    game.step();
    EXPECT_GT(view.y, 0) << "The view climbs from Rooke to the bench";
    ASSERT_TRUE(game.stepUntil(isTalking, 200));
    EXPECT_EQ(hearEverything(), 17);
    // During the hearing he is an objWriterCourt and there is no player. Afterwards objWriter
    // takes over at the aisle and the seated figure is gone.
    EXPECT_FALSE(exists<objWriter>());
    ASSERT_TRUE(game.stepUntil([] { return exists<objWriter>(); }, 600));
    EXPECT_EQ(playerPosition(), (Point{462, 236}));
    EXPECT_FALSE(exists<objWriterCourt>());
}

TEST_F(FirstTrial, TheChapterStartsWithItsDatesSet) {
    for (const bool withStory : {true, false}) {
        SCOPED_TRACE(withStory);
        // Cleared each time round, so that the values can only come from the chapter start and not
        // from the pass before.
        global.year1 = global.hour1 = global.minute1 = 0;
        game.chapter(5, withStory);
        EXPECT_EQ(global.year1, 1991);
        // Fails only if both are 0, so a time on the full hour is accepted.
        EXPECT_FALSE(global.hour1 == 0 && global.minute1 == 0);
    }
}

} // namespace
} // namespace palmora
