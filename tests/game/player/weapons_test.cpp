/*
 * Checks picking up, using, throwing and dropping weapons for the playable characters, mostly as
 * tables of cases that are run one after another on a fresh floor. What a character holds is told
 * by his sprite, so the tests arm him by setting sprite_index and recognise an attack by the
 * sprite changing. Z attacks, and X picks up or throws. Some tests send key events or call step()
 * directly instead of running a whole frame, so that nothing else on the floor moves before the
 * check.
 */
#include "player_test.hpp"

#include "combat/melee.hpp"
#include "player/hands.hpp"
#include "player/partner.hpp"

namespace palmora {

namespace {

// The weapons counts in the next test are out of these 23, so an item added here can change the
// expected number of several characters.
constexpr KindId items[] = {
    kindOf<objBat>,     kindOf<objClub>,         kindOf<objChain>,   kindOf<objPipe>,        kindOf<objKnife>,
    kindOf<objStick>,   kindOf<objHammer>,       kindOf<objTaser>,   kindOf<objBottle>,      kindOf<objSword>,
    kindOf<objMachete>, kindOf<objAxe>,          kindOf<obj9mm>,     kindOf<objSilencer>,    kindOf<objUzi>,
    kindOf<objMP5>,     kindOf<objDoubleBarrel>, kindOf<objShotgun>, kindOf<objKalashnikov>, kindOf<objM16>,
    kindOf<objFamae>,   kindOf<objMendoza>,      kindOf<objMagnum>,
};

} // namespace

using Weapons = PlayerTest;

// Offers the items to each character in turn and takes the ones he accepts through a full round:
// pick up, attack, wait, throw. He must end with the sprite he had before, because the next item
// starts from empty hands. The number accepted is compared at the end, so a weapon wrongly refused
// is noticed although the loop skips it.
TEST_F(Weapons, EveryoneTakesUsesAndThrowsAllThatHeMayHold) {
    const struct {
        KindId character;
        int weapons;
    } cast[] = {{kindOf<objPlayerZebra>, 12}, {kindOf<objRat>, 9},          {kindOf<objPlayerHenchman>, 8},
                {kindOf<objPlayerBear>, 12},  {kindOf<objPlayerCobra>, 11}, {kindOf<objCop>, 12},
                {kindOf<objPigButcher>, 7},   {kindOf<objSon>, 13},         {kindOf<objSonLSD>, 3},
                {kindOf<objWriter>, 13},      {kindOf<objPlayerTiger>, 0},  {kindOf<objPlayerSwanChainsaw>, 0},
                {kindOf<objZazed>, 0},        {kindOf<objZazedStore>, 0},   {kindOf<objPlayerSwan1>, 0}};

    for (const auto& [character, weapons] : cast) {
        objPlayer& player = play(character, character == kindOf<objWriter> ? sprWriter2WalkUnarmed : Sprite{});
        player.kills = 2;
        int taken = 0;
        for (const KindId item : items) {
            SCOPED_TRACE(testing::Message() << nameOf(character) << " with " << nameOf(item));
            // Bullets and weapons of the previous item must be gone, since the checks below ask
            // only whether any exist.
            destroyAll<objWeapon, objBullet>();
            const Sprite unarmed = player.sprite_index;
            spawnWeapon(item, centre, 2);
            game.tap(Key::X);
            // A weapon still on the floor after X means that he cannot hold it. Characters with a
            // count of 0 leave the loop here for all the items.
            if (exists<objWeapon>())
                continue;
            ++taken;

            const Sprite held = player.sprite_index;
            // These two are guns by kind, yet Z fires no bullet with them in hand.
            const bool isOnlyCarried = isOneOf(held, sprCopWalkSilencer, sprWriterWalkMagnum);
            EXPECT_TRUE(scrIsWalking(player));
            game.tap(Key::Z);
            EXPECT_EQ(exists<objBullet>(), scrIsGun(item) && !isOnlyCarried);
            EXPECT_EQ(scrIsAttacking(player.sprite_index), !scrIsGun(item));
            // Long enough for a swing or shot to end and the walking sprite to return, with its
            // animation standing still.
            game.step(55);
            EXPECT_EQ(player.sprite_index, held);
            EXPECT_EQ(player.image_speed, 0);

            player.reload = 0; // On the trip it is the trail that counts it down.
            game.tap(Key::X);
            const objWeapon* thrown = first<objWeapon>();
            ASSERT_NE(thrown, nullptr);
            // A knife may leave the hand as an objButterfly, as it does when the son drops his.
            EXPECT_TRUE(thrown->kind() == item || (item == kindOf<objKnife> && thrown->is<objButterfly>()));
            // The rounds travel with the gun: a shot taken from the 2 it was spawned with stays
            // spent.
            EXPECT_EQ(thrown->ammo, player.ammo);
            EXPECT_NEAR(thrown->speed, 12, 0.2);
            EXPECT_EQ(player.sprite_index, unarmed);
        }
        EXPECT_EQ(taken, weapons) << nameOf(character);
    }
}

// The uzi lies right under the butcher, who cannot hold it. Pressing X during the swing must
// neither take it nor leave him stuck in the attack.
TEST_F(Weapons, AnItemThatHeCannotHoldIsPassedOverEvenInMidSwing) {
    objPlayer& butcher = play(kindOf<objPigButcher>, sprPigWalkHammer);
    spawnWeapon(kindOf<objUzi>, centre, 30);
    game.tap(Key::Z);
    game.tap(Key::X);
    // framesUntil() gives up at 1000 frames, so a swing that never ends fails here instead of
    // hanging.
    EXPECT_LT(framesUntil(butcher, sprPigWalkHammer), 40);

    // The bat is 20 pixels away and the uzi at no distance, so X has to look past the nearer item.
    // The hammer he held is put down in exchange.
    spawnWeapon(kindOf<objBat>, centre + Point{0, 20}, 0);
    game.tap(Key::X);
    EXPECT_EQ(butcher.sprite_index, sprPigWalkBat);
    EXPECT_TRUE(exists<objUzi>());
    EXPECT_TRUE(exists<objHammer>());
}

TEST_F(Weapons, SwingsAlternateExceptTheCobras) {
    // Only the first entry names std::tuple; the list's type is deduced from it and the bare
    // braces convert.
    for (const auto& [character, bat, side] :
         {std::tuple{kindOf<objRat>, sprRatWalkBat, -1}, {kindOf<objPlayerCobra>, sprCobraWalkBat, 1}}) {
        objPlayer& player = play(character, bat);
        game.tap(Key::Z);
        // Zero frames would mean that the sprite never left the walking one, that is, no swing
        // took place.
        EXPECT_GT(framesUntil(player, bat), 0);
        // One swing turns the rat's side to -1, while the cobra's is still 1 afterwards.
        EXPECT_EQ(player.left, side);
    }
}

TEST_F(Weapons, APunchNeedsSomeoneToPunch) {
    objPlayer& son = play(kindOf<objSon>);
    game.tap(Key::Z);
    EXPECT_EQ(son.sprite_index, sprSonWalkUnarmed);
    // He stands at (40, 40), over 300 pixels away, so his mere presence on the floor permits the
    // punch, not his being in reach.
    bystander();
    game.tap(Key::Z);
    EXPECT_EQ(son.sprite_index, sprSonAttackPunch);
}

TEST_F(Weapons, OnlyFiveCharactersAttackDuringDialogue) {
    const struct {
        KindId character;
        Sprite holding;
        bool attacks, whileTalking;
    } cast[] = {
        {kindOf<objZazed>, sprZazedWalkKnife, true, true},
        {kindOf<objCop>, sprCopWalkBat, true, true},
        {kindOf<objRat>, sprRatWalkBat, true, true},
        {kindOf<objWriter>, sprWriterWalkBat, true, true},
        {kindOf<objPlayerCobra>, sprCobraWalkBat, true, true},
        {kindOf<objSonLSD>, sprSonWalkAxeLSD, true, false},
        {kindOf<objPlayerSwanChainsaw>, sprSwanWalkChainsaw, true, false},
        {kindOf<objPigButcher>, sprPigWalkBat, true, false},
        {kindOf<objSon>, sprSonWalkPipe, true, false},
        {kindOf<objPlayerHenchman>, sprHenchmanWalkBat, true, false},
        {kindOf<objPlayerTiger>, sprTigerWalkUnarmed, true, false},
        {kindOf<objPlayerZebra>, sprZebraWalkBat, true, false},
        {kindOf<objPlayerBear>, sprBearWalkBat, true, false},
        // These two never attack.
        {kindOf<objZazedStore>, sprZazedWalkStore, false, false},
        {kindOf<objPlayerSwan1>, sprSwan1WalkCasual, false, false},
    };
    for (const auto& [character, holding, attacks, whileTalking] : cast) {
        for (const bool talking : {false, true}) {
            SCOPED_TRACE(std::string(nameOf(character)) + (talking ? " in a conversation" : ""));
            objPlayer& player = play(character, holding);
            // play() has run 60 frames since setting the sprite. If it had changed by itself, the
            // comparison below would report an attack that was not made.
            ASSERT_EQ(player.sprite_index.get(), holding);
            bystander(); // Bare fists are raised only while there is someone to punch.
            if (talking)
                spawn(kindOf<objConversation>, {});
            sendKeyPress(Key::Z); // The tiger punches once for each press; the others swing while it is held.
            sendKeyHeld(Key::Z);
            // No frame runs between the key events and this line, so a changed sprite can only
            // come from the attack they started.
            EXPECT_EQ(player.sprite_index.get() != holding, talking ? whileTalking : attacks);
        }
    }

    // The partner fires on X, but not while anyone talks.
    for (const bool talking : {false, true}) {
        play(kindOf<objPlayerSwanChainsaw>);
        auto& partner = spawn<objPlayerSwanGun>(centre + Point{0, 30});
        if (talking)
            spawn(kindOf<objConversation>, {});
        sendKeyHeld(Key::X);
        // Fewer than 15 rounds is the sign that the partner has fired.
        EXPECT_EQ(partner.ammo < 15, !talking) << (talking ? "in a conversation" : "");
    }
}

// Each case gives the kind that must exist after one blow: the enemy himself if he is spared,
// otherwise what takes his place. An empty sprite leaves the character with the one he is spawned
// with.
TEST_F(Weapons, ASwingSparesWhomItMust) {
    const struct {
        KindId character;
        Sprite holding;
        KindId enemy;
        KindId outcome; ///< The enemy himself, if he is spared.
    } cases[] = {
        {kindOf<objRat>, sprRatWalkBat, kindOf<objEGangFat>, kindOf<objEGangFat>},
        {kindOf<objRat>, sprRatWalkBat, kindOf<objEMafiaFat>, kindOf<objDeadBody>},
        {kindOf<objCop>, sprCopWalkBat, kindOf<objFatPolice>, kindOf<objFatPolice>},
        {kindOf<objPlayerZebra>, sprZebraWalkUnarmed, kindOf<objDogPatrol>, kindOf<objDogPatrol>},
        {kindOf<objPlayerZebra>, sprZebraWalkKnife, kindOf<objDogPatrol>, kindOf<objDeadBody>},
        {kindOf<objPlayerZebra>, sprZebraWalkUnarmed, kindOf<objEGangStatic>, kindOf<objKnockedOut>},
        {kindOf<objPigButcher>, sprPigWalkUnarmed, kindOf<objEPoliceStatic>, kindOf<objKnockedOut>},
        {kindOf<objPlayerTiger>, {}, kindOf<objEGangStatic>, kindOf<objDeadBody>},
        {kindOf<objPlayerTiger>, {}, kindOf<objEGangFat>, kindOf<objKnockedOut>},
        {kindOf<objPlayerTiger>, {}, kindOf<objDogPatrol>, kindOf<objTigerKillDog>},
        {kindOf<objPlayerSwanChainsaw>, {}, kindOf<objEMafiaFat>, kindOf<objSwanKillFat>},
    };
    for (const auto& [character, holding, enemy, outcome] : cases) {
        objPlayer& player = play(character, holding);
        // Within reach, 23 pixels to the right, and turned towards the player.
        spawn(enemy, centre + Point{23, 0}).direction = 180;
        sendKeyPress(Key::Z);
        sendKeyHeld(Key::Z);
        // Stepping the player alone lets the blow land before the enemy has had a turn to move or
        // strike.
        player.step();
        EXPECT_TRUE(exists(outcome)) << nameOf(character) << " against " << nameOf(enemy);
        EXPECT_EQ(exists(enemy), outcome == enemy);
    }
}

TEST_F(Weapons, AutomaticGunsKeepTheirRateUntilTheyAreEmpty) {
    objPlayer& zebra = play(kindOf<objPlayerZebra>, sprZebraWalkKalashnikov, 12);
    game.hold(Key::Z);
    game.step(60);
    // Ten rounds in 60 frames is one shot every six frames.
    EXPECT_EQ(zebra.ammo, 2);
    game.step(60);
    EXPECT_EQ(zebra.ammo, 0);
    // The last two rounds need only a fraction of the second 60 frames. Twelve sounds for twelve
    // rounds show that the empty gun stays silent while Z is still held.
    EXPECT_EQ(game.timesPlayed(sndKalashnikov), 12);
}

TEST_F(Weapons, AShotShowsItsFlashWhereverTheWalkHadGotTo) {
    const struct {
        KindId shooter;
        Sprite holding, flashing;
        int flashFrame;
    } shots[] = {
        {kindOf<objPlayerZebra>, sprZebraWalk9mm, sprZebraAttack9mm, 0},
        {kindOf<objPlayerCobra>, sprCobraWalkShotgun, sprCobraAttackShotgun, 0},
        {kindOf<objCop>, sprCopTurnShotgun, sprCopAttackShotgun, 0},
        {kindOf<objPlayerBear>, sprBearWalkSpecial, sprBearArm, 1},
    };
    for (const auto& shot : shots) {
        objPlayer& player = play(shot.shooter);
        player.sprite_index = shot.holding;
        player.ammo = 6;
        // The walk has reached frame 6. Carried over into the attack sprite, that index would show
        // a late frame of it instead of the flash.
        player.image_index = 6;
        game.tap(Key::MouseLeft);
        const DrawnSprite* drawn = findRow(game.lastFrame().picture.sprites, &DrawnSprite::sprite, shot.flashing);
        ASSERT_TRUE(drawn) << nameOf(shot.holding);
        EXPECT_EQ(drawn->frame, shot.flashFrame) << nameOf(shot.holding);
    }
}

TEST_F(Weapons, ADoubleBarrelFiresOneBarrelAtATime) {
    objPlayer& rat = play(kindOf<objRat>, sprRatWalkDoubleBarrel, 2);
    for (const Sprite barrel : {sprRatAttackDoubleBarrel1, sprRatAttackDoubleBarrel2}) {
        game.tap(Key::Z);
        EXPECT_EQ(rat.sprite_index, barrel);
        EXPECT_EQ(count<objBullet>(), 12);
        // The pause lets the first 12 pellets disappear and the gun become ready. Without it the
        // second count could be 24.
        game.step(60);
    }
}

// With the wall 8 pixels from his centre the shot still costs a round and throws out a shell, but
// turns into eight puffs of smoke instead of bullets.
TEST_F(Weapons, ABlockedMuzzleSpendsTheShotAsSmoke) {
    objPlayer& zebra = play(kindOf<objPlayerZebra>, sprZebraWalkShotgun, 6);
    wallAt(centre.x + 8);
    game.tap(Key::Z);
    EXPECT_EQ(count<objSmokeHit>(), 8);
    EXPECT_EQ(count<objBullet>(), 0);
    EXPECT_EQ(count<objShell>(), 1);
    EXPECT_EQ(zebra.ammo, 5);
    // Testing the muzzle must not leave him with another collision mask than the one he walks
    // with.
    EXPECT_EQ(zebra.mask_index, playerMask());
}

TEST_F(Weapons, NoShotPassesThroughANearWall) {
    // The wall moves away one pixel at a time, because a bullet could start beyond it or stride
    // over it at some distances and not at others.
    for (int gap = 7; gap < 60; ++gap) {
        play(kindOf<objPlayerZebra>, sprZebraWalk9mm, 6);
        wallAt(centre.x + gap);
        game.tap(Key::Z);
        game.step(6);
        EXPECT_FALSE(exists<objBullet>()) << gap;
    }
}

// The items are compared in order as well as by kind. Empty hands do not imply an item on the
// floor: the bottle and the bag leave none. The reverse holds too, as the chainsaw falls while the
// sprite stays the same.
TEST_F(Weapons, WhatFallsFromTheHand) {
    const struct {
        KindId character;
        Sprite before, after;
        std::vector<KindId> items;
    } cases[] = {
        {kindOf<objCop>, sprCopTurnShotgun, sprCopWalkUnarmed, {kindOf<objShotgun>}},
        {kindOf<objSon>, sprSonAttackKnife, sprSonWalkUnarmed, {kindOf<objButterfly>}},
        {kindOf<objZazed>, sprZazedWalkKnifeSniper, sprZazedWalkUnarmed, {kindOf<objKnife>, kindOf<objShotgun>}},
        {kindOf<objZazed>, sprZazedWalkKnife, sprZazedWalkUnarmed, {kindOf<objKnife>}},
        {kindOf<objPlayerCobra>, sprCobraWalkBottle, sprCobraWalkUnarmed, {}},
        {kindOf<objPlayerBear>, sprBearWalkSpecial, sprBearWalkSpecial, {}},
        {kindOf<objPlayerHenchman>, sprHenchmanWalkBag, sprHenchmanWalkUnarmed, {}},
        {kindOf<objPlayerSwanChainsaw>, sprSwanWalkChainsaw, sprSwanWalkChainsaw, {kindOf<objChainsaw>}},
    };
    for (const auto& [character, before, after, expected] : cases) {
        objPlayer& player = play(character);
        // Set after play() and not passed to it, since an attack sprite such as the son's could
        // run out during the 60 frames spent aiming.
        player.sprite_index = before;
        scrDropWeapon(player);
        std::vector<KindId> dropped;
        for (const objWeapon& item : all<objWeapon>())
            dropped.push_back(item.kind());
        EXPECT_EQ(dropped, expected) << nameOf(before);
        EXPECT_EQ(player.sprite_index, after);
    }
}

} // namespace palmora
