#include "assets/figures.hpp"
#include "frame/actor.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"

// The drug eater and the shotgun shrine on the floors of Lev's trip.

namespace palmora {
namespace {

constexpr Point eaterAt{300, 300};
constexpr Point shrineAt{300, 300};

struct TripEncounters : GameTest {
    objPlayer* lev = nullptr;

    void arrive(Point at) {
        game.arena(640, 800, rmLSDFloor1);
        lev = &dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, at));
        game.step();
    }
};

/// Until Lev is up past y 512 the eater only eats; a bullet then lays him out and pays 400 points.
TEST_F(TripEncounters, TheEaterShotBeforeHeStandsIsACorpseWorth400) {
    arrive({300, 600});
    Instance& eater = spawn(kindOf<objMafiaEatLSD>, eaterAt);
    game.step(200);
    ASSERT_TRUE(exists(kindOf<objMafiaEatLSD>));
    EXPECT_EQ(eater.sprite_index, sprMafiaEatLSD);
    const int before = global.myscore;
    spawn(kindOf<objBullet>, eaterAt);
    game.step(2);
    EXPECT_FALSE(exists(kindOf<objMafiaEatLSD>));
    EXPECT_FALSE(exists(kindOf<objEMafiaRandom>));
    EXPECT_TRUE(exists(kindOf<objDeadBody>));
    EXPECT_EQ(global.myscore - before, 400);
}

/// With Lev above y 512, 30 steps later he catches fire, and on frame 14 he is a gunman with 24 rounds.
TEST_F(TripEncounters, TheEaterBurstsIntoFlameAndStandsUpArmed) {
    arrive({300, 500});
    Instance& eater = spawn(kindOf<objMafiaEatLSD>, eaterAt);
    game.step(31);
    ASSERT_TRUE(exists(kindOf<objMafiaEatLSD>));
    EXPECT_EQ(eater.sprite_index, sprMafiaFlameOnLSD);
    ASSERT_TRUE(game.stepUntil([] { return !exists(kindOf<objMafiaEatLSD>); }, 200));
    Instance* gunman = first(kindOf<objEMafiaRandom>);
    ASSERT_NE(gunman, nullptr);
    EXPECT_EQ(dynamic_cast<Actor&>(*gunman).ammo, 24);
}

/// Either button takes the shotgun, but only from near the shrine, and only once.
TEST_F(TripEncounters, TheShrineGivesItsShotgunOnceToAPressFromNearIt) {
    arrive({300, 600});
    Instance& shrine = spawn(kindOf<objShotgunMonumentLSD>, shrineAt);
    game.step();
    EXPECT_TRUE(exists(kindOf<objShotgunMonumentPileLSD>));
    game.tap(Key::MouseLeft);
    EXPECT_EQ(findField(shrine, "on")->read().integer(), 1);
    lev->moveTo(shrineAt + Point{0, 30});
    game.tap(Key::MouseRight);
    EXPECT_EQ(findField(shrine, "on")->read().integer(), 0);
    EXPECT_EQ(lev->sprite_index, sprSonWalkShotgunLSD);
    EXPECT_EQ(lev->ammo, 6);
    lev->ammo = 0;
    game.tap(Key::MouseRight);
    EXPECT_EQ(lev->ammo, 0);
}

/// The club is taken from him only while he holds it and stands left of x 288.
TEST_F(TripEncounters, TheGiverTakesTheClubOnlyWestOfTheLine) {
    const struct {
        double x;
        Sprite holds, keeps;
    } cases[] = {
        {200, sprSonWalkClub, sprSonWalkUnarmed},
        {400, sprSonWalkClub, sprSonWalkClub},
        {200, sprSonWalkShotgun, sprSonWalkShotgun},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.x);
        arrive({row.x, 700});
        lev->sprite_index = row.holds;
        spawn(kindOf<objMafiaSuicide>, {300, 200});
        game.step(2);
        EXPECT_EQ(lev->sprite_index, row.keeps);
    }
}

/// He holds Lev from the first step that finds him within 96 px below, stops 48 px above him, holds the gun out and
/// lets him go; a press from beside the gun's stock plays the shot and leaves Lev with five rounds and a crawler.
TEST_F(TripEncounters, TheGiftOfTheShotgunEndsInTheShot) {
    arrive({200, 400});
    Instance& giver = spawn(kindOf<objMafiaSuicide>, {200, 320});
    game.step();
    EXPECT_FALSE(lev->active);
    ASSERT_TRUE(game.stepUntil([&giver] { return findField(giver, "state")->read().integer() == 2; }, 400));
    EXPECT_GE(giver.y, 400 - 48);
    EXPECT_LT(giver.y, 400 - 48 + 1.5);
    EXPECT_TRUE(lev->active);

    game.tap(Key::MouseLeft); // From where he was stopped, 48 px off, the gun is out of reach.
    EXPECT_TRUE(exists(kindOf<objMafiaSuicide>));
    lev->moveTo(giver.position() + Point{0, 14});
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(exists(kindOf<objMafiaSuicide>));
    EXPECT_TRUE(exists(kindOf<objSonKillMafia>));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 200));
    EXPECT_EQ(livingPlayer()->ammo, 5);
    ASSERT_TRUE(exists(kindOf<objMafiaSlither>));
    EXPECT_TRUE(game.stepUntil([] { return !exists(kindOf<objMafiaSlither>); }, 2000));
}

} // namespace
} // namespace palmora
