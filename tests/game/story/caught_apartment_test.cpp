/*
 * Steps the cop through three rooms of his flat frame by frame, checking where he may act and how
 * many steps each scene takes. The base fixture finds instances by kind, swaps in a cop at a
 * chosen point and pages through messages. Telephone builds on it by entering the third room with
 * the waking scene removed and the cop near the nightstand. Tests read sprites, frame indices and
 * the state of the fade, so the order is enter, place, step or click, then look.
 */
#include "assets/cop_apartment.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "runtime/assets.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// Sarrow's flat: the bed that puts him to sleep, the search, the waking, and the telephone that ends the chapter.

namespace palmora {
namespace {

struct CaughtAtHome : DialogueTest {
    // Throws when the room holds no such instance, because a value-returning helper cannot use
    // ASSERT; the exception fails the test instead of letting a null pointer through.
    Instance& the(KindId kind) {
        Instance* found = first(kind);
        if (!found)
            throw std::logic_error("the room has none");
        return *found;
    }

    double number(KindId kind, std::string_view field) { return findField(the(kind), field)->read().number(); }

    // Clears every player first so that exactly one is left for the room's objects to react to.
    // The kind spawned must be an objPlayer, since the cast result is dereferenced directly.
    objPlayer& sarrow(Point at) {
        destroyAll<objPlayer>();
        return *spawn(kindOf<objCop>, at).as<objPlayer>();
    }

    /// Pages through every message until the scene has asked no more for a while.
    void hearOut(int patience = 2) {
        constexpr int mostPages = 40;
        // Goes on while a message is open or a new one opens within the given patience, so short
        // gaps between messages do not end it. Waiting steps the game, and the limit of 40 pages
        // keeps an endless talk from hanging the test.
        for (int page = 0; page < mostPages && (isTalking() || game.stepUntil(isTalking, patience)); ++page)
            turnPage();
    }

    /// Nothing that blocks him stands where he does.
    static bool standsClear(const objPlayer& cop) {
        for (const KindId kind : {kindOf<objSolid>, kindOf<objFurniture>, kindOf<objCopBed>, kindOf<objCopNightstand>})
            if (cop.meeting(kind, cop.position()))
                return false;
        return true;
    }

    /// Steps until the room changes, and answers how many steps that took.
    int stepsUntilTheRoomChanges(int most) {
        // Answers the given limit when the room never changes, so a caller must compare the result
        // with something lower: 400 out of 400 means that no change was seen.
        const Room here = currentRoom();
        int steps = 0;
        while (inRoom(here) && steps < most) {
            game.step(1);
            ++steps;
        }
        return steps;
    }
};

TEST_F(CaughtAtHome, ArtHasTheFramesThatTheScenesStepThrough) {
    struct Row {
        Sprite sprite;
        int frames;
    };
    // The scenes step these by hand and wait for these frames, so a shorter drawing would stall them.
    constexpr Row rows[] = {
        {sprCopSleepy, 25},   {sprCopCheckGun, 46}, {sprCopAnswerPhone, 8}, {sprCopWakeUp, 28},
        {sprCopSearchEnd, 6}, {sprCopBed, 2},       {sprCopNightstand, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(frameCount(row.sprite), row.frames) << nameOf(row.sprite);
}

TEST_F(CaughtAtHome, TheBedTakesHimOnlyAtItsRightSideAndTheNightGoesOutSlowly) {
    game.enter(rmCopApartment3Floor2);
    Instance& bed = the(kindOf<objCopBed>);
    objPlayer& cop = sarrow(bed.position() + Point{0, 60});
    game.step(60); // Until the picture has faded in.

    cop.moveTo(bed.position() + Point{-36, 0}); // At the other side.
    game.step(2);
    EXPECT_TRUE(cop.active);
    cop.active = false;
    cop.moveTo(bed.position() + Point{36, 8}); // At the right side, but held by something else.
    game.step(2);
    EXPECT_NE(cop.sprite_index, sprCopSleepy);
    EXPECT_FALSE(isLeavingRoom());
    EXPECT_EQ(effector()->amount, objEffector::fullPicture) << "nothing is drawn out before he lies down";

    cop.active = true;
    game.step(1);
    EXPECT_EQ(cop.sprite_index, sprCopSleepy);
    EXPECT_FALSE(cop.active);
    EXPECT_EQ(cop.dir, 180);
    ASSERT_TRUE(isLeavingRoom());
    EXPECT_TRUE(effector()->stopsong);
    double lastFrame = cop.image_index;
    // Starts at 1 because the step that made him lie down has already run.
    int steps = 1;
    while (inRoom(rmCopApartment3Floor2) && steps < 300) {
        // Read before the step, so that after the room has changed the value is still the last one
        // seen in the old room, without touching the cop again.
        lastFrame = cop.image_index;
        game.step(1);
        ++steps;
    }
    EXPECT_NEAR(steps, 195, 2) << "the fade stretched by 14 a step";
    EXPECT_NEAR(lastFrame, 24, 1e-5) << "he is down before the picture has gone";
    EXPECT_EQ(currentRoom(), rmCopApartment3Floor2Part2);
}

TEST_F(CaughtAtHome, TheBedOfTheMorningIsOnlyABed) {
    game.enter(rmCopApartment3Floor2Part3);
    destroyAll<objCopWakeUp>();
    Instance& bed = the(kindOf<objCopBed>);
    // The same offset that sends him to sleep in the first room, so only the room differs between
    // the two cases.
    objPlayer& cop = sarrow(bed.position() + Point{36, 8});
    game.step(5);
    EXPECT_TRUE(cop.active);
    EXPECT_FALSE(isLeavingRoom());
}

TEST_F(CaughtAtHome, TheSearchSaysItsLineAndGetsUpOffTheFloorClearOfTheFurniture) {
    game.enter(rmCopApartment3Floor2Part2);
    EXPECT_EQ(count<objPlayer>(), 0);
    EXPECT_FALSE(game.stepUntil(isTalking, 78));
    // With 78 silent steps behind it, the line has to open within steps 79 to 82.
    ASSERT_TRUE(game.stepUntil(isTalking, 4)) << "the line comes once 80 steps have run out";
    EXPECT_EQ(effector()->sprite, sprFaceCopPanic);
    hearOut();
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 40));
    EXPECT_EQ(count<objCopSearch>(), 0);
    objPlayer& cop = *livingPlayer();
    EXPECT_TRUE(cop.active);
    EXPECT_TRUE(standsClear(cop));
}

TEST_F(CaughtAtHome, HeWakesAndStandsAfterAMinuteAndThreeSeconds) {
    game.enter(rmCopApartment3Floor2Part3);
    EXPECT_EQ(count<objPlayer>(), 0);
    // No player may exist after 238 steps, and the wait that follows allows 6 more, so he must
    // stand up between steps 239 and 244.
    game.step(60 + 178);
    EXPECT_EQ(count<objPlayer>(), 0) << "still on his way up";
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 6));
    EXPECT_EQ(count<objCopWakeUp>(), 0);
    objPlayer& cop = *livingPlayer();
    EXPECT_TRUE(cop.active);
    EXPECT_TRUE(standsClear(cop)) << "he stands beside the bed, not in it";
}

// Keeps a pointer to the cop it spawned. He belongs to the room, so the tests read him only before
// the room changes.
struct Telephone : CaughtAtHome {
    objPlayer* cop = nullptr;

    void SetUp() override {
        game.enter(rmCopApartment3Floor2Part3);
        destroyAll<objCopWakeUp>();
        // Starts him away from the spot where the telephone answers, so a test has to move him
        // there before a click counts.
        cop = &sarrow(spot() + Point{40, 30});
        game.step(60);
    }

    Point spot() { return the(kindOf<objCopNightstand>).position() + Point{0, 20}; }
    // Reads the nightstand's progress by field name: 0 before the call, 1 from picking up and 3
    // once he has hung up.
    int stage() { return findField(the(kindOf<objCopNightstand>), "done")->read().integer(); }

    /// Picks up, hears the call out and hangs up.
    void takeTheCall() {
        // A failed ASSERT in here leaves only this helper, and the calling test still runs on to
        // its own checks.
        cop->moveTo(spot());
        game.tap(Key::MouseLeft);
        ASSERT_EQ(stage(), 1);
        hearOut();
        ASSERT_TRUE(game.stepUntil([&] { return stage() == 3; }, 40));
    }
};

TEST_F(Telephone, OnlyAClickFromInFrontOfItAnswersIt) {
    game.tap(Key::MouseLeft);
    EXPECT_EQ(stage(), 0);
    EXPECT_TRUE(game.drew(sprArrow));

    cop->moveTo(spot());
    cop->active = false;
    game.tap(Key::MouseLeft);
    EXPECT_EQ(stage(), 0) << "he is held by something else";

    cop->active = true;
    game.tap(Key::MouseLeft);
    EXPECT_EQ(stage(), 1);
    EXPECT_FALSE(cop->active);
    EXPECT_EQ(cop->dir, 90);
    EXPECT_EQ(cop->sprite_index, sprCopAnswerPhone);
    EXPECT_EQ(cop->x, the(kindOf<objCopNightstand>).x);
}

TEST_F(Telephone, TheReceiverComesUpAndGoesBackWithHisHand) {
    cop->moveTo(spot());
    game.tap(Key::MouseLeft);
    // Waits for his hand to reach frame 3, then allows the nightstand one more step to change its
    // picture.
    ASSERT_TRUE(game.stepUntil([&] { return cop->image_index >= 3; }, 30));
    game.step(1);
    EXPECT_EQ(the(kindOf<objCopNightstand>).image_index, 1);
    std::vector<Sprite> faces;
    for (int page = 0; page < 20 && (isTalking() || game.stepUntil(isTalking, 2)); ++page) {
        // Adds a face only when it differs from the one before, so the list holds turns and not
        // messages: two pages by one speaker followed by one of the other give two entries.
        if (faces.empty() || faces.back() != effector()->sprite)
            faces.push_back(effector()->sprite);
        turnPage();
    }
    EXPECT_EQ(faces, (std::vector<Sprite>{sprFaceCop, sprFaceCopPhone, sprFaceCop, sprFaceCopPhone}));
    ASSERT_TRUE(game.stepUntil([&] { return stage() == 3; }, 40));
    EXPECT_EQ(the(kindOf<objCopNightstand>).image_index, 0);
    EXPECT_EQ(cop->sprite_index, sprCopCheckGun);
}

TEST_F(Telephone, OutsideAStoryTheGameStartsAgainOnceTheGunIsChecked) {
    // This flag alone decides what follows the same call: a restart when false, the next scene's
    // title room when true.
    global.storyrun = false;
    takeTheCall();
    ASSERT_TRUE(game.stepUntil(isLeavingRoom, 60 + 200));
    EXPECT_NEAR(cop->image_index, 25, 0.15) << "the request comes as frame 25 is reached";
    EXPECT_TRUE(effector()->restart);
    // A fade that never finished would answer 400 and fail the upper bound below, so the two
    // bounds accept 131 to 149 steps.
    const int steps = stepsUntilTheRoomChanges(400);
    EXPECT_GT(steps, 130) << "the fade is held back while he puts the gun away";
    EXPECT_LT(steps, 150);
    EXPECT_FALSE(inRoom(rmScene));
}

TEST_F(Telephone, InAStoryTheCallLeadsOnToTheSonsNight) {
    global.storyrun = true;
    takeTheCall();
    ASSERT_TRUE(game.stepUntil(isLeavingRoom, 60 + 200));
    EXPECT_FALSE(effector()->restart);
    EXPECT_EQ(effector()->nextroom, rmScene);
    EXPECT_TRUE(effector()->newsong);
    EXPECT_EQ(effector()->song, musMansion);
    EXPECT_EQ(global.title, "TAKE OVER");
    EXPECT_EQ(global.subtitle, "24TH SCENE");
    EXPECT_EQ(global.level, rmSonMansionFloor1);
    stepsUntilTheRoomChanges(400);
    EXPECT_EQ(currentRoom(), rmScene);
}

TEST_F(Telephone, NoPlayerMeansNoCall) {
    destroyAll<objPlayer>();
    game.tap(Key::MouseLeft);
    game.step(2);
    EXPECT_EQ(stage(), 0);
    EXPECT_FALSE(game.drew(sprArrow)) << "the arrow waits for someone who could answer";
}

} // namespace
} // namespace palmora
