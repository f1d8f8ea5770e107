/*
 * Plays through what sets the characters apart: their attacks, reloads, poses, phone calls and
 * partners. A typical test puts one character into a room with a given sprite and ammo, presses
 * keys or sets an animation going by hand, and counts frames until the sprite changes. The sprite
 * shows what a character holds or is doing, so it serves as the state to check, while the active
 * flag tells whether a scene has given him back to the player. Sounds, dropped objects and the
 * save file show the side effects.
 */
#include "assets/songs.hpp"
#include "player_test.hpp"

#include "frame/checkpoint.hpp"
#include "player/partner.hpp"
#include "player/two_guns.hpp"
#include "player/worn_mask.hpp"
#include "runtime/files.hpp"

#include <set>

namespace palmora {

using Characters = PlayerTest;

TEST_F(Characters, TheTigerPunchesOncePerPressWithAlternateFists) {
    objPlayer& tiger = play(kindOf<objPlayerTiger>);
    bystander();
    for (const Sprite fist : {sprTigerAttackPunch2, sprTigerAttackPunch1, sprTigerAttackPunch2}) {
        game.hold(Key::Z);
        game.step();
        EXPECT_EQ(tiger.sprite_index, fist);
        // The key stays down much longer than a punch needs. The final count of three swings for
        // three presses shows that holding it does not punch again.
        game.step(60);
        game.release(Key::Z);
        game.step();
    }
    EXPECT_EQ(game.timesPlayed(sndSwing1) + game.timesPlayed(sndSwing2), 3);
}

TEST_F(Characters, TheButcherRecoversFromAStunWhateverIsPressed) {
    objPlayer& butcher = play(kindOf<objPigButcher>, sprPigStunned);
    // The sprite he returns to when the stun is over. The stun is set up by hand here, so the
    // active flag and the animation speed have to be set along with it.
    butcher.lastsprite = sprPigWalkHammer;
    butcher.active = false;
    butcher.image_speed = 0.2;
    game.tap(Key::X);
    game.step(300);
    EXPECT_EQ(butcher.sprite_index, sprPigWalkHammer);
    EXPECT_TRUE(butcher.active);
}

TEST_F(Characters, TheCopSwingsHisShotgunAfterASuddenTurnAndCanFireMeanwhile) {
    objPlayer& cop = play(kindOf<objCop>, sprCopWalkShotgun, 6);
    EXPECT_EQ(cop.sprite_index, sprCopWalkShotgun);
    game.pointAt(centre + Point{0, -80});
    game.step(2);
    EXPECT_EQ(cop.sprite_index, sprCopTurnShotgun);
    EXPECT_EQ(cop.left, -1);
    game.tap(Key::Z);
    // One shot gives eight bullets, and it must not cut the turn short: the turn still lasts its
    // full length below.
    EXPECT_EQ(count<objBullet>(), 8);
    EXPECT_EQ(framesUntil(cop, sprCopWalkShotgun) + 1, 70);
}

TEST_F(Characters, TheCopRipsThePoliceTape) {
    objPlayer& cop = play(kindOf<objCop>);
    cop.sprite_index = sprCopRipTape;
    cop.active = false;
    EXPECT_EQ(framesUntil(cop, sprCopWalkUnarmed), 76);
    EXPECT_EQ(game.timesPlayed(sndPoliceTape), 1);
    EXPECT_EQ(cop.x, centre.x + 10);
    EXPECT_TRUE(cop.active);
}

TEST_F(Characters, TheHenchmanCocksHisGunAndThenTheFloorIsSaved) {
    // The henchman is placed with the room itself so that its opening scene runs, and he is then
    // looked up as the living player.
    game.arena(640, 480, rmHenchmanLevel1Floor1, {{kindOf<objPlayerHenchman>, centre}});
    objPlayer& henchman = *livingPlayer();
    EXPECT_EQ(framesUntil(henchman, sprHenchmanWalkSilencer), 261);
    EXPECT_EQ(henchman.ammo, 12);
    EXPECT_TRUE(saveFileExists(floorSlot));
}

TEST_F(Characters, AWornMaskFollowsTheHeadAndRestsOnTheOriginBeyondItsTable) {
    // A fractional frame still finds its entry. Frames before the start or past the end, however
    // large, must give a zero offset and not read outside the table.
    EXPECT_EQ(maskOffset(sprCobraKillLean, 4.6), Point(-16, -2));
    for (const double frame : {-1.0, 11.0, 30.0, 1e9})
        EXPECT_EQ(maskOffset(sprCobraKillLean, frame), Point());
}

TEST_F(Characters, AFanTakesHisCallAndLeavesForTheNextRoom) {
    // The next room is prepared before the bear's own, so that he has somewhere to go when he
    // leaves.
    game.arena(640, 480, roomAfter(rmFansLevel5Floor2));
    objPlayer& bear = play(kindOf<objPlayerBear>, sprBearWalkSpecial, 64, rmFansLevel5Floor2);
    bystander();
    // Brings the call forward to two frames from now.
    bear.alarm[objPlayer::walkieTimer] = 2;
    // He has to put his guns away before he can take the call, which accounts for the 75 frames
    // and for the ammo being gone afterwards.
    EXPECT_GE(framesUntil(bear, sprBearWalkie), 75);
    EXPECT_EQ(bear.ammo, 0);
    game.step(100);
    ASSERT_TRUE(exists<objConversation>());
    // Removing the conversation stands for the player having read it to the end, and that is what
    // lets him leave.
    destroyAll<objConversation>();
    EXPECT_TRUE(game.until(roomAfter(rmFansLevel5Floor2), 40));
}

TEST_F(Characters, TheSwansCallEndsTheGame) {
    // As with the bear's call, the destination must exist before the scene can lead there.
    game.arena(640, 480, rmRestart);
    objPlayer& swan = play(kindOf<objPlayerSwanChainsaw>, {}, 0, rmFansLevel5Floor4);
    swan.alarm[objPlayer::walkieTimer] = 2;
    ASSERT_TRUE(game.stepUntil([] { return exists<objConversation>(); }, 40));
    destroyAll<objConversation>();
    EXPECT_TRUE(game.until(rmRestart, 40));
    EXPECT_EQ(global.currentsong, musGameOver);
}

TEST_F(Characters, TwoRoomsOpenOnAPose) {
    for (const auto& [character, room, sprite] : {std::tuple{kindOf<objCop>, rmDiner, sprCopWashHands},
                                                  {kindOf<objPlayerCobra>, rmCobraApartment1, sprCobraShave}}) {
        const objPlayer& player = play(character, {}, 0, room);
        EXPECT_EQ(player.sprite_index.get(), sprite);
        EXPECT_EQ(player.dir, 90);
        EXPECT_FALSE(player.active);
    }
}

TEST_F(Characters, TheCopWalksOnAfterHisPushOnlyOnTheFilmSet) {
    for (const Room room : {rmNightmareFloor2, rmNightmareFloor2MovieSet}) {
        objPlayer& cop = play(kindOf<objCop>, {}, 0, room);
        cop.setControlled(false);
        cop.sprite_index = sprCopPush;
        cop.image_index = 1;
        // Starting from image 1, the push takes 16 frames. After 15 he is still held in both
        // rooms; on the next the animation is back at image 0, and only the film set frees him.
        game.step(15);
        EXPECT_FALSE(cop.active);
        game.step();
        EXPECT_EQ(cop.image_index, 0);
        EXPECT_EQ(cop.active, room == rmNightmareFloor2MovieSet);
    }
}

// ---- The soldier ----

TEST_F(Characters, TheSoldierHearsOutTheRoomsCallsAndStaysThereUnarmed) {
    objPlayer& soldier = play(kindOf<objZazed>, {}, 0, rmJunglePlace3);
    int messages = 0;
    // Each call is counted and closed at once. The loop ends when 150 frames go by without
    // another.
    for (; game.stepUntil([] { return exists<objConversation>(); }, 150); ++messages)
        destroyAll<objConversation>();
    EXPECT_EQ(messages, 2);
    EXPECT_EQ(soldier.sprite_index.get(), sprZazedWalkUnarmed);
    EXPECT_TRUE(soldier.active);
}

TEST_F(Characters, TheStorekeeperStepsBackFromThePhone) {
    objPlayer& keeper = play(kindOf<objZazedStore>);
    keeper.setControlled(false);
    keeper.sprite_index = sprZazedStoreAnswerPhone;
    keeper.image_speed = 0.5;
    EXPECT_LT(framesUntil(keeper, sprZazedWalkStore), 200);
    EXPECT_TRUE(keeper.active);
    EXPECT_EQ(keeper.y, centre.y + 11);
}

TEST_F(Characters, TheSoldierReloadsAClipAtATimeWithoutAHud) {
    objPlayer& soldier = play(kindOf<objZazed>, sprZazedWalkMachinegun, 1);
    global.magammo = 25;
    // With 25 spare rounds and clips of 20, the first reload leaves 5 spare and the second loads
    // just those 5.
    for (const auto& [loaded, spare] : {std::pair{20, 5}, {5, 0}}) {
        soldier.ammo = 0;
        for (int i = 0; i < 100; ++i) { // Steps alone, so that no HUD is drawn.
            // Zeroed before each step, so that the reload cannot lean on a clip size kept in this
            // global.
            global.maxammo = 0;
            soldier.step();
        }
        EXPECT_EQ(soldier.ammo, loaded);
        EXPECT_EQ(global.magammo, spare);
    }
    // The loop stepped the soldier alone, so one whole game step runs before the sounds are
    // counted.
    game.step();
    EXPECT_EQ(game.timesPlayed(sndReloadClip), 2);
}

TEST_F(Characters, TheSoldierLoadsShellsUntilHeFires) {
    objPlayer& soldier = play(kindOf<objZazed>, sprZazedWalkShotgun, 0);
    global.magammo = 10;
    game.step(36);
    EXPECT_EQ(soldier.ammo, 0);
    // The first shell goes in on frame 37 and another every 17 frames after it, so 37 + 34 frames
    // make three.
    game.step(1 + 2 * 17);
    EXPECT_EQ(soldier.ammo, 3);
    game.tap(Key::Z);
    game.step(100);
    // One of the three shells was fired, and in 100 frames no other was loaded: the spare count
    // stays at 10 - 3 = 7.
    EXPECT_EQ(soldier.ammo, 2);
    EXPECT_EQ(global.magammo, 7);
}

TEST_F(Characters, TheSoldierFiresEachGunAndStabsBesideIt) {
    objPlayer& soldier = play(kindOf<objZazed>);
    for (const Key gun : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5}) {
        game.tap(gun);
        const Sprite held = soldier.sprite_index;
        const int full = soldier.ammo;
        game.tap(Key::Z);
        EXPECT_TRUE(gun == Key::Digit1 ? exists<objFlame>() : exists<objBullet>());
        // X changes the gun for the blade, Z stabs with it and X brings the gun back. The stab
        // costs no round, so only the first shot is missing from the ammo.
        for (const Key key : {Key::X, Key::Z, Key::X}) {
            game.step(60);
            const Sprite before = soldier.sprite_index;
            game.tap(key);
            EXPECT_NE(soldier.sprite_index, before);
        }
        EXPECT_EQ(soldier.sprite_index, held);
        EXPECT_EQ(soldier.ammo, full - 1);
    }
}

// ---- Two guns ----

TEST_F(Characters, TheBearEmptiesTwoLoadsAndHolsters) {
    bystander();
    objPlayer& bear = dynamic_cast<objPlayer&>(spawn(kindOf<objPlayerBear>, centre));
    game.hold(Key::Z);
    framesUntil(bear, sprBearReloadWeapons);
    // Thirty-one shots of two rounds and two of one make up the load of 64.
    EXPECT_EQ(game.timesPlayed(sndUzi), 33); // The last two rounds go one at a time.
    // The one added is the frame that first showed the reload, which the previous wait has already
    // stepped through.
    EXPECT_EQ(framesUntil(bear, sprBearWalkSpecial) + 1, 65);
    EXPECT_EQ(bear.ammo, 64);
    framesUntil(bear, sprBearHolsterWeapons);
    EXPECT_EQ(framesUntil(bear, sprBearWalkUnarmed) + 1, 75);
}

TEST_F(Characters, SpreadAndTurnedOneArmCoversHisBack) {
    auto& son = dynamic_cast<TwoGunCharacter&>(play(kindOf<objSon>, sprSonWalkSpecial, 64));
    game.hold(Key::Shift);
    game.hold(Key::MouseRight);
    game.step(40);
    // One arm follows the aim and the other points the opposite way. The tolerance allows for arms
    // that swing towards their angle over several frames.
    const double aim = directionTo(son.position(), global.aim());
    EXPECT_NEAR(son.armangle2, aim, 0.5);
    EXPECT_NEAR(son.armangle1, aim + 180, 0.5);

    game.tap(Key::X);
    EXPECT_EQ(son.sprite_index, sprSonTurnSpecial);
    game.release(Key::MouseRight);
    EXPECT_LT(framesUntil(son, sprSonWalkSpecial), 25);

    son.ammo = 0;
    game.step();
    EXPECT_EQ(son.sprite_index, sprSonWalkUnarmed);
    // Running dry makes him drop both guns, one for each hand.
    EXPECT_EQ(count<objMP5>(), 2);
}

TEST_F(Characters, OnATouchScreenTheThrowButtonSpreadsTheBearsArms) {
    auto& bear = dynamic_cast<TwoGunCharacter&>(play(kindOf<objPlayerBear>, sprBearWalkSpecial, 64));
    global.xbox = global.mobile_touch_throw = true;
    // The arms move while he is drawn, so a single direct call is enough to show it.
    bear.draw();
    EXPECT_EQ(bear.armangle, 5);
}

TEST_F(Characters, TheSonsStyleDecidesWhatHeMayDo) {
    const struct {
        int style;
        bool picksUp, punches, rolls;
    } styles[] = {{SonStyle::Sword, true, true, true},
                  {SonStyle::Fists, false, true, false},
                  {SonStyle::Hood, true, true, false},
                  {SonStyle::Peaceful, false, false, false}};
    for (const auto& [style, picksUp, punches, rolls] : styles) {
        // Set before he is spawned, since the mask is checked as soon as he is in play.
        global.style = style;
        objPlayer& son = play(kindOf<objSon>);
        EXPECT_EQ(game.drew(sprSonMask), style == SonStyle::Hood);
        bystander();
        spawnWeapon(kindOf<objPipe>, centre, 0);
        // The punch comes before the pick-up because it needs empty hands. The pipe already lies
        // at his feet and must not get in its way.
        game.tap(Key::Z);
        EXPECT_EQ(son.sprite_index == sprSonAttackPunch, punches);
        game.tap(Key::X);
        EXPECT_EQ(son.sprite_index == sprSonWalkPipe, picksUp);
        game.tap(Key::Space);
        EXPECT_EQ(son.sprite_index == sprSonRoll, rolls);
    }
}

// ---- The swans ----

struct Swans : PlayerTest {
    // Members are initialised in the order they are declared, so the swan is in play before the
    // partner is spawned beside him.
    objPlayer& swan = play(kindOf<objPlayerSwanChainsaw>);
    objPlayerSwanGun& partner = spawn<objPlayerSwanGun>(centre + Point{0, 30});
};

TEST_F(Swans, ThePartnerComesAliveOnceTheSawRuns) {
    // Clearing both flags replays the opening, in which neither can act until the saw is running.
    // The floor is saved by the end of it.
    swan.start = partner.active = false;
    game.step();
    EXPECT_FALSE(swan.active);
    framesUntil(swan, sprSwanWalkChainsaw);
    game.step();
    EXPECT_TRUE(swan.active && partner.active);
    EXPECT_TRUE(saveFileExists(floorSlot));
}

TEST_F(Swans, ThePartnerNeverFiresBelowEmptyAndTakesTheNextGunHeCanUse) {
    partner.active = false;
    game.hold(Key::X);
    // Far longer than his 15 rounds last, so the key is still down when the gun is empty and the
    // count must stop at 0.
    game.step(400);
    EXPECT_EQ(partner.ammo, 0);
    EXPECT_EQ(game.timesPlayed(snd9mm), 15);

    game.release(Key::X);
    partner.active = true;
    // Active again, he drops the empty pistol, which leaves his hands free for the next gun.
    game.step(30);
    EXPECT_EQ(partner.sprite_index, sprSwan2WalkUnarmed);
    EXPECT_EQ(count<obj9mm>(), 1);
    // He takes it without a key press, and the rounds in it become his.
    spawnWeapon(kindOf<objM16>, partner.position(), 7);
    game.step();
    EXPECT_EQ(partner.sprite_index, sprSwanWalkM16);
    EXPECT_EQ(partner.ammo, 7);
}

TEST_F(Swans, ThePartnerFindsHisWayRoundAWallAndGivesUpAfterADeath) {
    wallAt(centre.x - 50);
    // This puts the wall between him and the swan, so a straight walk would not get him there.
    partner.moveTo(centre - Point{120, 0});
    game.step(150);
    EXPECT_LT(distance(partner.position(), centre), 41);

    scrPlayerDieShot(swan, 0, 1);
    EXPECT_EQ(framesUntil(partner, sprSwanGiveUp), 61);
    game.step(60);
    // The giving-up animation comes to rest on this image and does not start over.
    EXPECT_EQ(partner.image_index, 4);
}

TEST_F(Swans, ThePartnerWaitsByAFinishingMove) {
    partner.moveTo(centre - Point{100, 0});
    game.step(10);
    spawn(kindOf<objEGangFat>, centre + Point{20, 0});
    game.tap(Key::Z);
    // The finishing move takes the player object away while it lasts, so the partner has to find
    // his place without it.
    ASSERT_FALSE(exists<objPlayer>());
    game.step(100);
    EXPECT_LT(distance(partner.position(), centre), 41);
}

// ---- The writer ----

TEST_F(Characters, TheWriterUnloadsGunsAndLeavesKnives) {
    const struct {
        KindId gun;
        int clips, shells;
    } cases[] = {{kindOf<objKalashnikov>, 1, 0}, {kindOf<objShotgun>, 0, 3}, {kindOf<objDoubleBarrel>, 0, 2}};
    for (const auto& [gun, clips, shells] : cases) {
        objPlayer& writer = play(kindOf<objWriter>);
        spawnWeapon(kindOf<objKnife>, centre, 0);
        spawnWeapon(gun, centre, 3);
        // A shell stays around for many frames, so the ids are collected to count each one once.
        std::set<InstanceId> ejected;
        // The writer starts out unarmed, so the loop must tap once before it looks at his sprite.
        // The step limit ends it if he never gets rid of the gun.
        do {
            game.tap(Key::X);
            for (const Instance& shell : all(kindOf<objShell>))
                ejected.insert(shell.id());
        } while (writer.sprite_index != sprWriterWalkUnarmed && stepCount() < 2000);
        EXPECT_EQ(std::ssize(ejected), shells);
        EXPECT_EQ(count<objGunClip>(), clips);
        EXPECT_EQ(count<objDiscardedGun>(), 1);
        // What remains is the knife: he took the gun lying on the same spot and left the blade
        // alone.
        EXPECT_EQ(count<objWeapon>(), 1);
    }
}

TEST_F(Characters, TheWritersSecondKillCostsHimHisPipeAndHisJacket) {
    objPlayer& writer = play(kindOf<objWriter>, sprWriterWalkPipe);
    writer.kills = 1;
    game.step(150);
    // Each kill is worth half: one brings the amount to 0.5, and the second fills it to 1.
    EXPECT_NEAR(effector()->killamount, 0.5, 0.01);

    writer.kills = 2;
    game.step();
    EXPECT_EQ(writer.sprite_index, sprWriterDropJacket);
    framesUntil(writer, sprWriter2WalkUnarmed);
    EXPECT_GT(effector()->whitealpha, 0);
    EXPECT_EQ(effector()->killamount, 1);
    EXPECT_EQ(count<objWriterJacket>(), 1);
    EXPECT_TRUE(exists<objPipe>());
}

} // namespace palmora
