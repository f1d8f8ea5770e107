/*
 * Takes the third chapter from the shave and the telephone call through the three newspaper floors
 * to the tattooist and the talk show. Single scenes are tested by placing the player and clicking,
 * while longer stretches are left to an autoplayer that drives the same game object. Conversations
 * are paged through by a helper that reports the faces, and the chapter flag chooses whether the
 * story scenes run. Most room changes are awaited with a step limit, so a scene that stalls fails
 * instead of hanging.
 */
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "combat/launch.hpp"
#include "frame/checkpoint.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

struct HardNews : DialogueTest {
    playtest::Autoplayer bot{game};

    HardNews() { game.pointAt({}); } // Its buttons count only once the mouse has moved.

    Instance& the(KindId kind) {
        Instance* found = first(kind);
        if (!found)
            throw std::logic_error("the room has none");
        return *found;
    }

    // Runs at least one frame after the move, so the room's objects have seen him at the new place
    // before a test clicks.
    void standAt(Point place, int frames = 1) {
        the(kindOf<objPlayer>).moveTo(place);
        game.step(frames);
    }

    void finishShaving() {
        game.chapter(3, true);
        ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 3000));
    }

    /// Pages through a talk, and answers who spoke each message.
    std::vector<Sprite> hearOut() {
        std::vector<Sprite> faces;
        // Looks the conversation up again on every pass, because turning the page may end it and
        // bring another. With none open at the start the answer is an empty list.
        while (const objConversation* talk = first<objConversation>()) {
            // A face is noted only while the conversation is at its first entry, so later ones in
            // the same conversation do not count twice.
            if (talk->current == 0)
                faces.push_back(talk->sprite);
            turnPage();
        }
        return faces;
    }

    void pauseAndResume() {
        const Room room = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 60));
        ASSERT_TRUE(bot.playUntil(room, 300));
    }

    // Enters the top floor directly, with a player of its own and no enemies, since a living enemy
    // would keep the case from being taken.
    void enterTopFloor() {
        game.enter(rmNewsPaperFloor3);
        spawn(kindOf<objPlayerCobra>, {400, 230});
        destroyAll<objEnemy>();
    }
};

TEST_F(HardNews, TheShaveEndsWithTheRazorOnTheSink) {
    finishShaving();
    EXPECT_EQ(playerSprite(), sprCobraWalkUnarmed);
    EXPECT_EQ(count<objShaver>(), 1);
    EXPECT_EQ(the(kindOf<objShaver>).position(), the(kindOf<objDirtySink>).position());
}

TEST_F(HardNews, TheCallIsTakenOnceFromInFrontOfThePhone) {
    finishShaving();
    // The reference is read again after the pause, so this relies on the same instance lasting
    // through the visit to rmPause.
    Instance& phone = the(kindOf<objCobraPhone>);
    standAt(phone.position() + Point{0, 48});
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());

    standAt(phone.position() + Point{0, 20});
    game.tap(Key::MouseLeft);
    EXPECT_TRUE(global.done);
    // Pauses while he is still reaching for the receiver, to show that the call carries on
    // afterwards: the hand still arrives at frame 3 and the telephone at frame 1.
    pauseAndResume();
    game.step(60);
    EXPECT_EQ(playerSprite(), sprCobraPhone);
    EXPECT_EQ(livingPlayer()->image_index, 3);
    EXPECT_EQ(phone.image_index, 1);

    const Sprite voss = sprFaceCobraPhone, jake = sprFaceCobra;
    EXPECT_EQ(hearOut(), (std::vector{voss, jake, voss, jake, voss, jake}));
    EXPECT_FALSE(livingPlayer()->active);
    // He stays held when the last message closes and is released within the next 21 steps, by
    // which time the receiver is back.
    game.step(21);
    EXPECT_TRUE(livingPlayer()->active);
    EXPECT_EQ(phone.image_index, 0);
    game.tap(Key::Z);
    EXPECT_FALSE(isTalking());
}

TEST_F(HardNews, TheFormsCanBeReadAtTheTable) {
    finishShaving();
    const Point spot = the(kindOf<objForms>).position() - Point{0, 16};
    // The reading spot must be one he can really stand on, because moving him there directly would
    // not reveal that it is blocked.
    EXPECT_TRUE(livingPlayer()->placeFree(spot));
    standAt(spot);
    game.tap(Key::Z);
    EXPECT_EQ(hearOut(), std::vector{sprFaceForms});
}

TEST_F(HardNews, LeavingBeforeTheCallMeansGoingBackForIt) {
    finishShaving();
    standAt({516, 292});
    ASSERT_TRUE(game.until(rmCobraApartmentExit1, 300));
    ASSERT_TRUE(bot.playUntil(rmCobraApartment1, 2000));
    EXPECT_EQ(count<objPlayer>(), 1);
    EXPECT_TRUE(bot.playUntil(rmNewsPaperFloor1, 8000));
}

TEST_F(HardNews, TheEditorCanBeShotOnlyWithHisHandsUp) {
    enterTopFloor();
    Instance& editor = the(kindOf<objNewsPaperEditor>);
    // Fires from 48 below the editor, pointing up at him, and gives the bullet 8 steps to arrive
    // and take effect.
    const auto shoot = [&] {
        launchFacing(kindOf<objBullet>, editor.position() + Point{0, 48}, 90, 12);
        game.step(8);
    };
    game.step(200);
    shoot();
    EXPECT_EQ(editor.sprite_index.get(), sprEditorTalk);
    EXPECT_EQ(editor.image_speed, 0.15);

    standAt({400, 180}, 16);
    EXPECT_EQ(editor.sprite_index.get(), sprEditorGiveUp);
    EXPECT_EQ(editor.image_index, 4);
    // Stepping back from 180 to 230 makes him lower his hands again, so the first shot fails for
    // his pose and not because bullets miss him.
    standAt({400, 230}, 17);
    EXPECT_EQ(editor.sprite_index.get(), sprEditorTalk);
    EXPECT_EQ(editor.image_speed, 0);

    standAt({400, 180}, 16);
    shoot();
    EXPECT_EQ(editor.sprite_index.get(), sprEditorDead);
}

TEST_F(HardNews, TheCaseIsTakenFromNearbyOnAQuietFloor) {
    enterTopFloor();
    const Point place = the(kindOf<objMoneyCase>).position();
    standAt(place + Point{0, 39});
    // One step at 39 and then 24 steps at 40 leave the case at frame 6, yet from 40 the key does
    // not take it.
    standAt(place + Point{0, 40}, 24);
    EXPECT_EQ(the(kindOf<objMoneyCase>).image_index, 6);
    game.tap(Key::X);
    ASSERT_TRUE(exists<objMoneyCase>());

    // The guard stands far from the case, so it is his being alive on the floor that blocks the
    // taking, not his nearness.
    spawn(kindOf<objEMafiaStatic>, {400, 640});
    standAt(place + Point{0, 30});
    game.tap(Key::X);
    ASSERT_TRUE(exists<objMoneyCase>());

    destroyAll<objEnemy>();
    game.tap(Key::MouseRight);
    EXPECT_FALSE(exists<objMoneyCase>());
    EXPECT_EQ(playerSprite(), sprCobraWalkSuitcase);
}

TEST_F(HardNews, TheTattooistHagglesOnceWhenClickedFromNearby) {
    game.enter(rmTattoo);
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());

    standAt(the(kindOf<objTattooerTalk>).position() + Point{0, 48});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(hearOut().size(), 9u);
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());
}

TEST_F(HardNews, EveryFloorHasASafeArrivalAndSurvivesADeathAndAPause) {
    game.chapter(3, false);
    for (const Room floor : {rmNewsPaperFloor1, rmNewsPaperFloor2, rmNewsPaperFloor3}) {
        SCOPED_TRACE(nameOf(floor));
        ASSERT_TRUE(bot.playUntil(floor, 60000));
        // On the first floor he pulls on his hood before the fight begins.
        ASSERT_TRUE(bot.playUntil([] { return !exists<objCobraMaskMenu>(); }, 600));
        // Counted on arrival, to be compared after the restart: each guard must be back, and none
        // doubled.
        const int guards = count<objEnemy>();
        // Standing idle for 1800 steps shows that nobody reaches or shoots him where he comes in.
        game.step(1800);
        ASSERT_TRUE(livingPlayer());

        for (int shots = 0; shots < 2; ++shots) {
            launchFacing(kindOf<objEBullet>, playerPosition(), 0, 1);
            game.step();
        }
        ASSERT_TRUE(game.stepUntil([] { return effector()->drawrestart; }, 300));
        game.tap(Key::R);
        ASSERT_TRUE(game.stepUntil(scrMovingPlayerExists, 120));
        EXPECT_EQ(count<objEnemy>(), guards);
        pauseAndResume();
    }
    EXPECT_TRUE(bot.playUntil(rmScore, 60000));
}

TEST_F(HardNews, ARewindFromTheTopFloorLeavesALevelThatCanBeFinished) {
    game.chapter(3, false);
    ASSERT_TRUE(bot.playUntil(rmNewsPaperFloor3, 60000));
    game.step(60);
    // Loads the level slot while on the third floor, which has to lead back to the first with
    // enemies in place and a single player.
    ASSERT_TRUE(custom_game_load(levelSlot));
    ASSERT_TRUE(game.until(rmNewsPaperFloor1, 300));
    game.step(30);
    EXPECT_TRUE(exists<objEnemy>());
    EXPECT_EQ(count<objPlayer>(), 1);
    ASSERT_TRUE(bot.playUntil(rmNewsPaperFloor2, 60000));
    EXPECT_TRUE(exists<objEnemy>());
    EXPECT_TRUE(bot.playUntil(rmScore, 60000));
}

// The parameter is the story flag handed to the chapter, so the playthrough runs once with the
// story scenes and once without.
struct WholeChapter3 : HardNews, testing::WithParamInterface<bool> {};

TEST_P(WholeChapter3, PlaysThroughToTheTalkShow) {
    game.chapter(3, GetParam());
    // The milestones are awaited in the order of play: case in hand, score screen, the tattooist's
    // talk, then the talk show.
    ASSERT_TRUE(bot.playUntil([] { return playerSprite() == sprCobraWalkSuitcase; }, 120000));
    ASSERT_TRUE(bot.playUntil(rmScore, 5000));
    ASSERT_TRUE(bot.playUntil(isTalking, 5000));
    EXPECT_EQ(currentRoom(), rmTattoo);
    EXPECT_TRUE(bot.playUntil(rmTalkShow, 5000));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutStory, WholeChapter3, testing::Bool());

} // namespace
} // namespace palmora
