/*
 * Kills the player by bullets, blows, dogs and scripted scenes, and checks what is left behind:
 * the corpse's sprite, dropped weapons, blood, and what the game still reports about a player who
 * is gone. Some tests call the death scripts directly, others let a hit land during a game step.
 */
#include "player_test.hpp"

#include "frame/checkpoint.hpp"
#include "player/characters/trip_son.hpp"

namespace palmora {

using Dying = PlayerTest;

TEST_F(Dying, TheFirstVolleyWoundsAndTheSecondKills) {
    // However many pellets land in one step, they cost a single wound. The number in the fatal
    // volley chooses the corpse: 3 give the machine gun's, 4 the shotgun's.
    for (const auto& [pellets, corpse] : {std::pair{3, sprZebraDeadMachinegun}, {4, sprZebraDeadShotgun}}) {
        play(kindOf<objPlayerZebra>, sprZebraWalkBat);
        for (int volley = 0; volley < 2; ++volley) {
            EXPECT_TRUE(scrMovingPlayerExists());
            for (int i = 0; i < pellets; ++i)
                incomingBullet();
            game.step();
            EXPECT_FALSE(exists<objEBullet>());
        }
        EXPECT_FALSE(scrMovingPlayerExists());
        EXPECT_EQ(playerSprite(), corpse);
        EXPECT_TRUE(exists<objBat>());
        EXPECT_EQ(first(kindOf<objMaskDrop>)->image_index, 3);
    }
}

TEST_F(Dying, ABulletThatEnteredAWallDoesNotReachBehindIt) {
    objPlayer& rat = play(kindOf<objRat>);
    wallAt(centre.x - 15);
    scrPlayerHitShot(rat, incomingBullet());
    EXPECT_EQ(rat.energie, 1);
    EXPECT_FALSE(exists<objEBullet>());
}

TEST_F(Dying, ABlowThrowsTheBodyAwayUntilAWallStopsIt) {
    play(kindOf<objCop>);
    wallAt(centre.x + 8);
    Instance& attacker = bystander(centre - Point{10, 0});
    attacker.sprite_index = sprEGangAttackKnife;
    scrPlayerDieMelee(attacker);
    // The attacker may vanish right after the blow, because the body has already taken its
    // direction and its wound from him.
    attacker.destroy();
    objPlayerDead& body = *first<objPlayerDead>();
    EXPECT_EQ(body.sprite_index, sprCopDeadCut);
    body.speed = 3;
    // The body has to stop at walls even when they are not solid. Five frames at 3 units would
    // carry it to 15, past the wall at 8.
    setSolid<objWall>(false);
    game.step(5);
    EXPECT_EQ(body.position(), centre + Point(2.85, 0));
    EXPECT_EQ(count<objBloodPool>(), 1);
}

TEST_F(Dying, AMauledBodyStillShowsWhoItWas) {
    const auto frameOf = [](KindId character, int kills = 0) {
        // Clears out the previous character, so that the mauling finds only the new one.
        destroyAll<objPlayer>();
        spawn(character, centre).as<objPlayer>()->kills = kills;
        maulPlayer(kindOf<objPlayerDieDog>, 0);
        return first<objPlayerDieDog>()->image_index;
    };
    EXPECT_NE(frameOf(kindOf<objCop>), frameOf(kindOf<objPlayerZebra>));
    // The writer without his jacket uses the last picture, which ties the table of characters to
    // the length of the sprite.
    EXPECT_EQ(frameOf(kindOf<objWriter>, 2), frameCount(sprPlayerDeadDog) - 1) << "the art and the table have parted";
}

TEST_F(Dying, ADogEatsItsFillAndWalksOff) {
    play(kindOf<objRat>, sprRatWalkBat);
    Instance& dog = spawn(kindOf<objDogPatrol>, centre);
    scrPlayerDieDog(dog);
    // The scene draws its own dog for 73 frames, and a real one appears on the next.
    dog.destroy();
    game.step(73);
    EXPECT_EQ(count<objPlayer>(), 1);
    EXPECT_TRUE(game.drew(sprDogEat));
    EXPECT_FALSE((exists<objDog, objBat>()));
    game.step();
    EXPECT_FALSE(game.drew(sprDogEat));
    EXPECT_TRUE(exists<objDog>());
}

TEST_F(Dying, TheWoundedCobraCanRestartOnlyWithNobodyLeftToDragHim) {
    for (const bool someoneIsLeft : {true, false}) {
        objPlayer& cobra = play(kindOf<objPlayerCobra>, {}, 0, rmMethLabFloor3);
        // A restart needs a saved floor to go back to.
        scrSaveFloor();
        if (someoneIsLeft)
            bystander();
        scrPlayerDieShot(cobra, 0, 1);
        game.step(50);
        EXPECT_EQ(playerSprite(), sprCobraWounded1);
        game.tap(Key::R);
        game.step(20);
        EXPECT_EQ(scrMovingPlayerExists(), !someoneIsLeft);
        game.step(40);
        EXPECT_FALSE(exists<objEGang>()); // He has become the dragger.
    }
}

TEST_F(Dying, TheTripSonFallsToBulletsAndBurstsInTheSwansFire) {
    scrPlayerDieShot(play(kindOf<objSonLSD>), 0, 1);
    EXPECT_FALSE(scrMovingPlayerExists());

    // The cast throws if the character in play is of another type, so the test cannot go on with
    // the wrong one.
    dynamic_cast<objSonLSD&>(play(kindOf<objSonLSD>)).burst(incomingBullet());
    EXPECT_EQ(playerSprite(), sprSonDeadExplode);
    EXPECT_EQ(count<objBrains>(), 24);
}

TEST_F(Dying, HisLastPlaceAndSpriteOutliveHim) {
    objPlayer& rat = play(kindOf<objRat>, sprRatWalkBat);
    rat.moveTo({10, 20});
    // No step runs between the move and this, so the place reported later cannot come from an
    // earlier frame.
    rat.destroy();
    game.step();
    EXPECT_EQ(playerPosition(), Point(10, 20));
    EXPECT_EQ(playerSprite(), sprRatWalkBat);
}

} // namespace palmora
