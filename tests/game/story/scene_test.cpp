/*
 * Checks the helpers that scenes share: triggers on the player's place, the talk loop, swapping
 * the player for a figure and back, chasing, and idle animation. Most tests use a bare arena with
 * just the instances they spawn; the talk loop runs in a real room.
 */
#include "assets/figures.hpp"
#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

using Scene = DialogueTest;
constexpr Point spot{200, 200};

TEST_F(Scene, TriggersAreFalseWhereThePlayerNoLongerIs) {
    game.arena();
    Instance& figure = spawn(kindOf<objNPC>, spot + Point{20, 0});
    figure.sprite_index = sprDirector;
    Instance& player = spawn(kindOf<objCop>, spot);
    // Adds up four yes-or-no answers, so 4 means that all of them hold and 0 that none does. The
    // figure stands at x 220, and its offset of -20 leads back to the player at 200.
    const auto triggers = [&] {
        return isPlayerInside({0, 0, beyond, beyond}) + isPlayerWithin(1, spot) + isPlayerAt(figure, {-20, 0}) +
               isPlayerAround(figure);
    };
    EXPECT_EQ(triggers(), 4);
    EXPECT_FALSE(isPlayerAt(figure));
    // The area starts at the player's own x, and that border does not count as inside.
    EXPECT_FALSE(isPlayerInside({spot.x, 0, beyond, beyond}));

    player.destroy();
    EXPECT_EQ(triggers(), 0);
    // With nobody to turn, this must simply return.
    lockPlayerFacing(90);
    EXPECT_EQ(replacePlayerBy(kindOf<objNPC>), nullptr);
}

TEST_F(Scene, TheTalkLoopAsksForEachMessageOnce) {
    enter(rmTutorialFloor2MovieSet);
    int next = 0;
    int pages = 0;
    // The loop turns a page for as long as the talk is unfinished, and next moves on as messages
    // are asked for. The limit of 50 stops a talk that repeats itself.
    while (!talkThrough(*effector(), next, 2) && ++pages < 50)
        turnPage();
    EXPECT_EQ(pages, 4 + 6);
    EXPECT_EQ(next, 2);
}

TEST_F(Scene, ASubstituteHandsBackThePlaceAndFacing) {
    game.arena();
    spawn(kindOf<objCop>, spot);
    // From (200, 200) this point is straight up, which is a facing of 90.
    lockPlayerFacing(Point{200, 0});
    Instance& substitute = *replacePlayerBy(kindOf<objNPC>);
    leavePlayerPlaceholder(spot);
    EXPECT_FALSE(scrMovingPlayerExists());
    EXPECT_EQ(becomePlayer(substitute, kindOf<objCop>).dir, 90);
    EXPECT_EQ(count<objPlayer>(), 1);
    EXPECT_FALSE(exists<objNPC>());
}

TEST_F(Scene, AFollowerGivesUpOnAPlaceDeepInsideASolid) {
    game.arena();
    Instance& block = spawn(kindOf<objSolid>, {400, 240});
    block.sprite_index = sprDirector;
    // Enlarged so that the block's centre lies far from any free ground.
    block.setScale(16);
    Actor& walker = *spawn(kindOf<objVictim4>, {40, 40}).as<objEnemy>();
    scrSwanChase(walker, block.position());
    EXPECT_FALSE(walker.onPath());
    EXPECT_EQ(walker.image_xscale, 1);
}

TEST_F(Scene, IdleFiguresRestAndStartAgain) {
    for (const KindId kind :
         {kindOf<objSwan2Sitting>, kindOf<objSwanIdleJoint>, kindOf<objSquadBlack1>, kindOf<objSquadJacket1>,
          kindOf<objSoundEngineer>, kindOf<objWriterCourt>, kindOf<objWarSwan1>, kindOf<objCameraman>}) {
        game.arena();
        Instance& figure = spawn(kind, spot);
        figure.sprite_index = sprSquadJacket1Idle;
        // Each figure must play, rest and play again, with at most 1000 steps for each change.
        for (const bool playing : {true, false, true})
            EXPECT_TRUE(game.stepUntil([&] { return (figure.image_speed > 0) == playing; }, 1000)) << nameOf(kind);
    }
}

} // namespace
} // namespace palmora
