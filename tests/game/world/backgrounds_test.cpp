/*
 * Checks which background a room gets, how long it lives and when its lightning strikes. Each test
 * builds an arena with a chosen room and character, then looks at the objBG instance that
 * appeared. Lightning is observed through its sounds, which strikes adds up.
 */
#include "game/game_test.hpp"

#include "assets/sounds.hpp"
#include "world/backgrounds.hpp"

namespace palmora {
namespace {

struct Backgrounds : GameTest {
    int strikes() const {
        return game.timesPlayed(sndLightning1) + game.timesPlayed(sndLightning2) + game.timesPlayed(sndLightning3);
    }
};

TEST_F(Backgrounds, TheRoomChoosesBeforeTheCharacter) {
    const struct {
        Room room;
        // An empty expected kind means that the room gets no background, whoever plays. The son
        // shows the order of choice: his own background in rmLevelTest, but the pig's in rmLodge1.
        KindId character, expected;
    } cases[] = {
        {rmLevelTest, kindOf<objPlayerZebra>, kindOf<objNewBGNormal>},
        {rmLevelTest, kindOf<objSon>, kindOf<objNewBGSon>},
        {rmLevelTest, kindOf<objPigButcher>, kindOf<objNewBGPig>},
        {rmLodge1, kindOf<objSon>, kindOf<objNewBGPig>},
        {rmBearBoss, kindOf<objSon>, kindOf<objNewBGTiger>},
        {rmBankVault, kindOf<objSon>, {}},
        {rmLodge2, kindOf<objZazed>, {}},
    };
    for (const auto& [room, character, expected] : cases) {
        game.arena(640, 480, room, {{character, {100, 100}}});
        const objBG* background = first<objBG>();
        EXPECT_EQ(background ? background->kind() : KindId{}, expected) << nameOf(room) << " " << nameOf(character);
    }
}

TEST_F(Backgrounds, APauseWithoutTheCharacterKeepsHisBackground) {
    game.arena(640, 480, rmLevelTest, {{kindOf<objPigButcher>, {100, 100}}});
    // With him gone, the return from the pause has no character to choose by, so the pig's
    // background must have been kept.
    destroyAll<objPlayer>();
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmPause, 5));
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmLevelTest, 20));
    game.step(2);
    EXPECT_EQ(count<objBG>(), 1);
    EXPECT_TRUE(exists<objNewBGPig>());
}

TEST_F(Backgrounds, FreeTheirOwnSurfacesAndNobodyElses) {
    const Surface other(8, 8);
    game.arena();
    // Read before the second arena replaces this background, when first would find the new one.
    const auto own = first<objBG>()->surf1.id();
    game.step(2);
    game.arena();
    game.step(2);
    EXPECT_FALSE(Surface::isAlive(own));
    EXPECT_TRUE(Surface::isAlive(other.id()));
}

TEST_F(Backgrounds, AFlareDiesDownAndHoldsOffTheLightning) {
    game.arena(640, 480, rmLodge1);
    for (int frame = 0; frame < 1500; ++frame) {
        // Renewed before each step, so the flare cannot die down during the 1500 steps.
        global.blink = 1;
        game.step();
    }
    EXPECT_EQ(strikes(), 0);
    game.step(51);
    EXPECT_EQ(global.blink, 0);
    // A strike within the same span of 1500 steps shows that the silence before was the flare's
    // doing.
    EXPECT_TRUE(game.stepUntil([&] { return strikes() > 0; }, 1500));
}

TEST_F(Backgrounds, TheFilmSetHasNoWeather) {
    game.arena(640, 480, rmTutorialFloor1, {{kindOf<objPigBackground>, {}}});
    game.step(1500);
    EXPECT_TRUE(exists<objNewBGPig>());
    EXPECT_EQ(strikes(), 0);
}

} // namespace
} // namespace palmora
