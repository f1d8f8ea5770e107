/*
 * Stages single executions and compares the outcome with exact expectations: the chosen move, the
 * corpse and its frame, the weapon, the rounds, the score and the kill count. The usual path is to
 * lay a body, place a killer, begin through scrKill or the key, and play on until a living player
 * is back. Contact moves skip the lying body and are called directly on an enemy, and the mask
 * test spawns the move objects alone. The later tests use a fixture for the writer, whose moves
 * can be broken off with a key, except for first aid.
 */
#include "combat/execution.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/weapon.hpp"
#include "combat_test.hpp"

namespace palmora {
namespace {

using Executions = CombatTest;

TEST_F(Executions, ChooseTheirMoveAndLeaveTheRightCorpseAndWeapon) {
    // The field move must exist right after the key press; the fields from corpse onwards describe
    // the scene once the player is back. Rows that omit dropped expect no weapon on the floor.
    struct Case {
        KindId character;
        Sprite held;
        int ammo;
        Sprite body;
        KindId move;
        Sprite corpse;
        int corpseFrame;
        Sprite heldAfter;
        int ammoAfter;
        int dropped = 0;
    };
    // Ammunition takes part in the choice: the cop's 9mm with 3 rounds starts objPKill9mm and
    // leaves 2, while with 0 it starts objPKillStomp. It also sets how far a move runs: an Uzi
    // with 1 round stops the corpse at frame 3 with 0 left, and one with 5 stops it at frame 9
    // with 2 left.
    const KindId cop = kindOf<objCop>, zebra = kindOf<objPlayerZebra>, bear = kindOf<objPlayerBear>;
    const KindId son = kindOf<objSon>;
    // clang-format off
    const Case cases[] = {
        {cop, sprCopWalk9mm, 3, sprEGangGetUp, kindOf<objPKill9mm>, sprEGangDie9mm, 3, sprCopWalk9mm, 2},
        {cop, sprCopWalk9mm, 0, sprEGangGetUp, kindOf<objPKillStomp>, sprEGangDie9mm, 3, sprCopWalk9mm, 0},
        {cop, sprCopWalkUzi, 1, sprEGangGetUp, kindOf<objPKillUzi>, sprEGangDieUzi, 3, sprCopWalkUzi, 0},
        {cop, sprCopWalkUzi, 5, sprEGangGetUp, kindOf<objPKillUzi>, sprEGangDieUzi, 9, sprCopWalkUzi, 2},
        {cop, sprCopWalkKnife, 0, sprEGangGetUp, kindOf<objPKillKnife>, sprEGangDieKnife, 13, sprCopWalkKnife, 0},
        {zebra, sprZebraWalkUzi, 7, sprEGangGetUp, kindOf<objPKillBash>, sprEGangDeadBash, 0, sprZebraWalkUnarmed, 7, 1},
        {kindOf<objRat>, sprRatWalkBat, 0, sprEMafiaGetUpLean, kindOf<objPKillLean>, sprEMafiaDieLean, 9, sprRatWalkUnarmed, 0, 1},
        {kindOf<objPlayerCobra>, sprCobraWalkBottle, 0, sprEMafiaGetUp, kindOf<objPKillBottle>, sprEMafiaDieBottle, 20, sprCobraWalkBottleBroken, 0},
        {son, sprSonWalkStick, 0, sprGuardGetUp, kindOf<objPKillStick>, sprGuardDieStick, 25, sprSonWalkStick, 0},
        // The club has a move in every hand that can hold it.
        {zebra, sprZebraWalkClub, 0, sprEMafiaGetUp, kindOf<objPKillBlunt>, sprEMafiaDieBlunt, 11, sprZebraWalkClub, 0},
        {bear, sprBearWalkClub, 0, sprEGangGetUp, kindOf<objPKillBlunt>, sprEGangDieBlunt, 11, sprBearWalkClub, 0},
        // A weapon that stays in the hand is still there afterwards.
        {zebra, sprZebraWalkM16, 9, sprEMafiaGetUp, kindOf<objPKillBash>, sprEMafiaDeadBash, 0, sprZebraWalkM16, 9},
        {bear, sprBearWalkM16, 9, sprEGangGetUp, kindOf<objPKillStomp>, sprEGangDieStomp, 3, sprBearWalkM16, 9},
        {bear, sprBearWalkSpecial, 9, sprEGangGetUpLean, kindOf<objPKillLean>, sprEGangDieLean, 9, sprBearWalkSpecial, 9},
        {kindOf<objPlayerHenchman>, sprHenchmanWalkSilencer, 4, sprEGangGetUp, kindOf<objPKillBash>, sprEGangDeadBash, 0, sprHenchmanWalkSilencer, 4},
        {son, sprSonWalkSword, 0, sprEMafiaFatGetUp, kindOf<objTigerKnee>, sprEMafiaFatDieTiger, 5, sprSonWalkSword, 0},
        // A family without the animation dies in its nearest one.
        {zebra, sprZebraWalkUnarmed, 0, sprPoliceGetUp, kindOf<objPKillBash>, sprPoliceDieStomp, 3, sprZebraWalkUnarmed, 0},
        {cop, sprCopWalkChain, 0, sprColombianGetUp, kindOf<objPKillChain>, sprColombianDieBlunt, 11, sprCopWalkChain, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.held)) + " on " + std::string(nameOf(c.body)));
        game.arena();
        // A count of 3 is given to whoever is placed, but only the bear's is compared at the end,
        // to show that it survives his replacement by the move and his return.
        place(c.character, c.held, c.ammo).mags = 3;
        lay(c.body);
        game.tap(Key::Space);
        // This must be checked before playing on, because the move object is gone by the time the
        // player is back.
        ASSERT_TRUE(exists(c.move));
        ASSERT_TRUE(playOut());

        EXPECT_EQ(first<objDeadBody>()->sprite_index.get(), c.corpse);
        EXPECT_EQ(first<objDeadBody>()->image_index, c.corpseFrame);
        EXPECT_EQ(livingPlayer()->sprite_index.get(), c.heldAfter);
        EXPECT_EQ(livingPlayer()->ammo, c.ammoAfter);
        EXPECT_EQ(count<objWeapon>(), c.dropped);
        if (c.character == bear) {
            EXPECT_EQ(livingPlayer()->mags, 3);
        }
    }
}

// The body laid first is the one 18 to the right of the centre. After the successful call the
// first remaining body must be the second one, which shows that creation order decided.
TEST_F(Executions, TakeOnlyTheOldestBodyAndOnlyFromAWalk) {
    objPlayer& player = place(kindOf<objRat>, sprRatAttackBat);
    lay(sprEMafiaGetUp, centre + Point{18, 0});
    const objKnockedOut& second = lay(sprEMafiaGetUp);
    player.left = -1;
    EXPECT_FALSE(scrKill(player));
    // The call was refused because of the attack sprite, yet the player must already face the way
    // left says.
    EXPECT_EQ(player.image_yscale, -1);

    player.sprite_index = sprRatWalkBat;
    EXPECT_TRUE(scrKill(player));
    EXPECT_EQ(first<objKnockedOut>(), &second);
}

TEST_F(Executions, BluntMoveWaitsForThreeClicks) {
    lay(sprEMafiaGetUp);
    scrKill(place(kindOf<objRat>, sprRatWalkBat));
    game.tap(Key::MouseLeft); // Too early: the bat is still being raised.
    for (int blow = 0; blow < 3; ++blow) {
        // Sixty steps without a click must not advance the move. The punch count equals the loop
        // index: 0 on the first pass, which proves that the early click was not stored, then 1 and
        // 2.
        game.step(60);
        ASSERT_TRUE(exists<objKill>());
        EXPECT_EQ(game.timesPlayed(sndPunch), blow);
        game.tap(Key::MouseLeft);
    }
    // No objRat exists while the move runs, so his reappearance within 30 steps marks the end
    // after the third click.
    EXPECT_TRUE(game.stepUntil([] { return exists<objRat>(); }, 30));
}

TEST_F(Executions, ReturnThePlayerWhereHeStoodIfTheBodyLayInAWall) {
    const Point stood = centre - Point{15, 0};
    lay(sprEMafiaGetUp);
    scrKill(place(kindOf<objRat>, sprRatWalkKnife, 0, stood));
    // The wall goes up only after the move has begun, so it cannot interfere with the start and
    // only affects where the player may return.
    wallAt(centre.x);
    ASSERT_TRUE(playOut());
    EXPECT_EQ(livingPlayer()->position(), stood);
}

TEST_F(Executions, PistolShotIsHeardWhileNoPlayerExists) {
    lay(sprEGangGetUp);
    scrKill(place(kindOf<objCop>, sprCopWalk9mm, 3));
    // The listener is created once the move has replaced the player, so his reaction cannot come
    // from anything before the shot. Being on a path right after the sound is the sign that he
    // heard it.
    const objEnemy& listener = enemy(kindOf<objEPoliceStatic>, centre + Point{120, 0});
    ASSERT_TRUE(game.stepUntil([&] { return game.timesPlayed(snd9mm) > 0; }, 60));
    EXPECT_TRUE(listener.onPath());
}

TEST_F(Executions, ContactMovesLeaveACorpseAndThePlayer) {
    // The dog is alive and stands 14 to the right of the centre, yet its corpse must lie at an
    // offset of 9 and 5: the move sets the place itself and does not reuse the dog's.
    executeDog(place(kindOf<objPlayerTiger>, sprTigerAttackPunch1), enemy(kindOf<objDogPatrol>, centre + Point{14, 0}));
    ASSERT_TRUE(playOut());
    EXPECT_EQ(first<objDeadBody>()->position(), (centre + Point{9, 5}));
    EXPECT_EQ(livingPlayer()->sprite_index.get(), sprTigerWalkUnarmed);

    // A new arena removes the dog's corpse, which the lookups of the first dead body would
    // otherwise find.
    game.arena();
    objPlayer& swan = place(kindOf<objPlayerSwanChainsaw>, sprSwanAttackChainsaw);
    // Mirrors the killer before the move, and the corpse must later carry the same -1 in
    // image_yscale.
    swan.left = -1;
    executeFatWithChainsaw(swan, enemy(kindOf<objEMafiaFat>, centre + Point{20, 0}));
    ASSERT_TRUE(playOut());
    EXPECT_EQ(first<objDeadBody>()->sprite_index.get(), sprEMafiaFatDeadSwan);
    EXPECT_EQ(first<objDeadBody>()->image_yscale, -1);
    EXPECT_EQ(livingPlayer()->sprite_index.get(), sprSwanWalkChainsaw);
    // 10 - 14 puts him 4 to the left of the centre, 24 away from where the fat enemy stood.
    EXPECT_EQ(livingPlayer()->position(), (centre + Point{10 - 14, 0}));
}

TEST_F(Executions, ShowTheMaskOrTheHoodOnlyWhereTheKillerHasAHeadForIt) {
    struct Case {
        KindId move;
        bool mask, hood;
    };
    // clang-format off
    const Case cases[] = {
        {kindOf<objPKillBlunt>,        true,  false}, {kindOf<objPigKillBlunt>,      false, false},
        {kindOf<objPKillStick>,        false, true},  {kindOf<objPKillStomp>,        true,  false},
        {kindOf<objCopKillShotgun>,    false, false}, {kindOf<objPigKillStomp>,      false, false},
        {kindOf<objPKill9mm>,          false, false}, {kindOf<objSonKillStomp>,      false, true},
        {kindOf<objSonKillSword>,      true,  false}, {kindOf<objPKillUzi>,          false, false},
        {kindOf<objPKillMachete>,      true,  false}, {kindOf<objPKillKnife>,        true,  false},
        {kindOf<objPKillBottle>,       true,  false}, {kindOf<objPKillBottleBroken>, true,  false},
        {kindOf<objPKillChain>,        false, false}, {kindOf<objSonKillClub>,       false, false},
        {kindOf<objPKillLean>,         true,  true},  {kindOf<objPigKillLean>,       false, false},
        {kindOf<objTigerKill>,         false, false}, {kindOf<objPKillChainsaw>,     true,  false},
        {kindOf<objPKillChainsawLean>, true,  false}, {kindOf<objPKillBash>,         false, false},
        {kindOf<objSonKillKnife>,      false, false}, {kindOf<objTigerKnee>,         true,  false},
    };
    // clang-format on
    for (const auto& [move, mask, hood] : cases) {
        // The knee shows its killer alone once the corpse has slid away, and still with his mask.
        for (const bool afterTheBlow : {false, move == kindOf<objTigerKnee>}) {
            // For a move other than the knee both loop values are false, so it runs twice under
            // the same conditions; only the knee is also tried with dead set.
            SCOPED_TRACE(std::string(nameOf(move)) + (afterTheBlow ? " after the blow" : ""));
            game.arena();
            // The cast to a reference throws if a listed kind is not an objKill, so a wrong row
            // cannot pass unnoticed.
            auto& kill = dynamic_cast<objKill&>(spawn(move, centre));
            // The move was spawned without a killer or a victim, so the sprites that it draws have
            // to be supplied by hand.
            kill.sprite_index = sprCobraKillStomp;
            kill.sprite = sprEGangDieStomp;
            // Both flags are on for all the moves, so whether a mask or a hood appears depends on
            // the move and not on the killer.
            kill.cobra = kill.robber = true;
            kill.dead = afterTheBlow;
            game.step();
            EXPECT_EQ(game.drew(sprCobraMasks), mask);
            EXPECT_EQ(game.drew(sprSonMask), hood);
        }
    }
}

struct WriterExecutions : CombatTest {
    // A recognisable point given to the victim as the place where he fell. It is stored apart from
    // where the body lies, so a test can tell whether it came through the move.
    static constexpr Point fellAt{100, 120};

    void begin(Sprite held, Sprite body, int kills = 0) {
        game.arena();
        objKnockedOut& victim = lay(body);
        victim.enemyx = fellAt.x;
        victim.enemyy = fellAt.y;
        objPlayer& writer = place(kindOf<objWriter>, held);
        writer.kills = kills;
        // This assertion ends only the helper. The calling test continues and would fail at its
        // own checks.
        ASSERT_TRUE(scrKill(writer));
    }
};

TEST_F(WriterExecutions, CountEachKillOnce) {
    struct Case {
        Sprite held, body;
        int before, after;
    };
    const Case cases[] = {
        {sprWriterWalkUnarmed, sprEGangGetUp, 0, 1},      {sprWriterWalkBat, sprEGangGetUp, 1, 2},
        {sprWriterWalkClub, sprEMafiaGetUp, 1, 2},        {sprWriterWalkPipe, sprEGangGetUp, 0, 1},
        {sprWriterWalkUnarmed, sprGangLeaderGetUp, 0, 1}, {sprWriterWalkUnarmed, sprEGangGetUpLean, 1, 1},
        {sprWriter2WalkKnife, sprPoliceGetUp, 3, 4},
    };
    // Most rows rise by one, such as 0 to 1 or 3 to 4. The leaning body stays at 1, so a finished
    // move against a wall does not add to the writer's own count.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.held)) + " on " + std::string(nameOf(c.body)));
        begin(c.held, c.body, c.before);
        ASSERT_TRUE(playOut());
        EXPECT_EQ(livingPlayer()->kills, c.after);
        // Comparing the two truth values checks both directions: the pipe must exist for the gang
        // leader and must be absent for the others.
        EXPECT_EQ(exists<objGangLeaderPipe>(), c.body == sprGangLeaderGetUp);
    }
}

TEST_F(WriterExecutions, StoppingEarlyPutsTheVictimBackAndPaysNothing) {
    // Only the first row names std::pair, and the braces after it take their type from that row,
    // so it has to stay first.
    for (const auto& [held, body] : {std::pair{sprWriterWalkPipe, sprEGangGetUp},
                                     {sprWriterWalkBat, sprGangLeaderGetUp},
                                     {sprWriterWalkUnarmed, sprEMafiaGetUp}}) {
        begin(held, body, 1);
        // Pressed before any blow has landed, so the move must undo itself: the body returns with
        // its sprite and its stored point, and the writer keeps his weapon and his count of 1.
        game.tap(Key::X);
        const objKnockedOut* victim = first<objKnockedOut>();
        ASSERT_TRUE(victim);
        EXPECT_EQ(victim->sprite_index.get(), body);
        EXPECT_EQ(victim->fallenAt(), fellAt);
        EXPECT_EQ(livingPlayer()->sprite_index.get(), held);
        EXPECT_EQ(livingPlayer()->kills, 1);
        EXPECT_EQ(global.myscore + roomKills(), 0);
        EXPECT_FALSE((exists<objWeapon, objGangLeaderPipe>()));
    }
}

TEST_F(WriterExecutions, StoppingLateLeavesTheVictimUnconsciousAndPays) {
    for (const auto& [held, blows] : {std::pair{sprWriterWalkPipe, 1}, {sprWriterWalkUnarmed, 3}}) {
        // The score is compared with exactly 1000, so the first pair's points must not be carried
        // into the second.
        global.myscore = 0;
        begin(held, sprEMafiaGetUp, 1);
        // One blow is enough with the pipe and three with bare hands; from then on, stopping pays.
        for (int n = 0; n < blows; ++n)
            strikeOnce();
        game.tap(Key::X);
        ASSERT_TRUE(exists<objDeadBody>());
        // The man left behind is an objDeadBody with dead unset. The points are paid, but the
        // writer's count stays at 1.
        EXPECT_FALSE(first<objDeadBody>()->dead);
        EXPECT_EQ(livingPlayer()->kills, 1);
        EXPECT_EQ(global.myscore, 1000);
    }
}

TEST_F(WriterExecutions, FirstAidCannotBeCutShort) {
    executeCasinoGuard(place(kindOf<objWriter>), spawn(kindOf<objDecoration>, centre));
    // Pressed before the first punch. The four strikes that follow must still bring him to the
    // first aid sprite, which shows that the key did not end the move.
    game.tap(Key::X);
    for (int n = 0; n < 4; ++n)
        strikeOnce();
    ASSERT_TRUE(exists<objKill>());
    EXPECT_EQ(first<objKill>()->sprite_index.get(), sprWriterCpr1);

    const auto start = stepCount();
    ASSERT_TRUE(playOut(Key::X));
    // The sum is 294 + 522 - 12 = 804, so anything from 800 to 808 steps passes. The count starts
    // after the fourth strike, so the punches are not part of it.
    EXPECT_NEAR(double(stepCount() - start), 294 + 2 * 261 - 12, 4);
    EXPECT_TRUE(wasCreated(kindOf<objAskForHelp>));
    EXPECT_FALSE(first<objDeadBody>()->dead);
}

TEST_F(WriterExecutions, WhileHeGivesFirstAidThePromptCountsTheSecondsDown) {
    constexpr std::string_view prompt = "FIRST AID ";
    // Returns the number drawn after the prompt in the last frame, or 0 if no such text was drawn,
    // so 0 means that the prompt is absent.
    const auto secondsShown = [&] {
        for (const DrawnText& drawn : game.lastFrame().picture.texts)
            if (drawn.text.starts_with(prompt))
                return std::stoi(drawn.text.substr(prompt.size()));
        return 0;
    };
    executeCasinoGuard(place(kindOf<objWriter>), spawn(kindOf<objDecoration>, centre));
    for (int n = 0; n < 3; ++n)
        strikeOnce();
    EXPECT_EQ(secondsShown(), 0) << "the punches are his to throw";
    strikeOnce();
    ASSERT_TRUE(game.stepUntil([&] { return secondsShown() > 0; }, 30));
    // About 805 steps of first aid remain: 13 seconds at 62 steps each, counted down one by one to the last.
    EXPECT_EQ(secondsShown(), 13);
    int shown = 13;
    bool countedDown = true;
    while (exists<objKill>()) {
        game.step();
        const int now = secondsShown();
        // Leaving before shown is overwritten keeps the last number that was visible, which must
        // be 1.
        if (now == 0)
            break;
        // From 13 a step may show 13 or 12. A jump to 11 or a rise to 14 clears the flag, and it
        // stays cleared.
        countedDown &= now == shown || now == shown - 1;
        shown = now;
    }
    EXPECT_TRUE(countedDown);
    EXPECT_EQ(shown, 1);
    game.step(2);
    EXPECT_EQ(secondsShown(), 0);
}

} // namespace
} // namespace palmora
