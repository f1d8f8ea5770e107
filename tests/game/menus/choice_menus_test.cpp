/*
 * Tests the choices made beside a parked vehicle before a level begins. Each test places the
 * vehicle and its menu on the same spot, picks with A, D and Z, and waits until the player becomes
 * active. From there it checks the character, sprite, ammunition or mask that the choice led to.
 */
#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "player/partner.hpp"
#include "player/player.hpp"

namespace palmora {
namespace {

constexpr Point parking{320, 240};

struct ChoiceMenus : GameTest {
    // The order of the two kinds is the order of placement. The tests use both, with the vehicle
    // first or the menu first.
    void open(KindId earlier, KindId later, double heading = 0) {
        game.arena(640, 480, rmLevelTest, {{earlier, parking, heading}, {later, parking, heading}});
    }

    void type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            game.tap(key);
            game.step();
        }
    }

    bool playerGetsControl() {
        return game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 200);
    }
};

TEST_F(ChoiceMenus, TheMaskMenuWrapsBothWaysAndTheVanBringsTheChosenMascot) {
    open(kindOf<objFansVan>, kindOf<objMaskMenu>);
    type({Key::A});
    EXPECT_TRUE(game.drewText("MARK"));
    // From the last mask, D goes round to the first and then on to the next.
    type({Key::D, Key::D, Key::R});
    EXPECT_TRUE(game.drewText("TONY"));
    EXPECT_FALSE(game.drewText("PRESS R"));
    // The first Z decides. The D and Z after it come too late to change the mascot.
    type({Key::D, Key::Z, Key::D, Key::Z});
    ASSERT_TRUE(playerGetsControl());
    EXPECT_FALSE(exists<objMaskMenu>());
    EXPECT_TRUE(exists<objPlayerSwanChainsaw>());

    game.step(100);
    const objPlayerSwanGun& partner = *first<objPlayerSwanGun>();
    EXPECT_TRUE(partner.active);
    // The partner must not end up inside something solid, where he couldn't move.
    EXPECT_TRUE(partner.placeFree(partner.position()));
}

TEST_F(ChoiceMenus, TheViewShowsTheGroundBeforeTheDoor) {
    open(kindOf<objFansVan>, kindOf<objMaskMenu>);
    // At heading 0 the vehicle sits four fifths down the view, showing the ground above it; turned
    // by 180 it sits one fifth down.
    EXPECT_NEAR(parking.y - view.y, 0.8 * view.height, 0.01);
    open(kindOf<objFansVan>, kindOf<objMaskMenu>, 180);
    EXPECT_NEAR(parking.y - view.y, 0.2 * view.height, 0.01);
}

TEST_F(ChoiceMenus, TheSonsMenuStopsAtItsLastStyle) {
    open(kindOf<objSonCar>, kindOf<objSonStyleMenu>);
    // The third D goes past the last style and has no effect, so TwoGuns stays chosen.
    type({Key::D, Key::D, Key::D, Key::Z});
    ASSERT_TRUE(playerGetsControl());
    EXPECT_EQ(livingPlayer()->style, SonStyle::TwoGuns);
    EXPECT_EQ(playerSprite(), sprSonWalkSpecial);
    EXPECT_EQ(livingPlayer()->ammo, 64);
}

TEST_F(ChoiceMenus, TheCobraEndsUpMaskedAndFreeWheneverHeChooses) {
    // The menu and the car run at the same time, so different waits make the choice fall at
    // different moments of the arrival.
    for (const int hesitation : {0, 38, 120}) {
        SCOPED_TRACE(hesitation);
        open(kindOf<objCobraMaskMenu>, kindOf<objCobraCar>);
        game.step(hesitation);
        type({Key::A});
        EXPECT_FALSE(global.maskon);
        type({Key::Z});
        game.step(80);
        EXPECT_FALSE(exists<objCobraMaskMenu>());
        EXPECT_TRUE(playerGetsControl());
        EXPECT_EQ(playerSprite(), sprCobraWalkUnarmed);
        EXPECT_TRUE(global.maskon);
        EXPECT_EQ(global.maskindex, 2);
    }
}

} // namespace
} // namespace palmora
