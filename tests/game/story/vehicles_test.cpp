/*
 * Checks how level vehicles let their character out, take him aboard and lead on to the next room,
 * and the rules peculiar to some of them. Tests build an arena with park, and walkAboard then
 * walks a waiting player down into the vehicle. Global state such as global.done, the save slot
 * and the sound counts outlives a single pass of a loop, so each test sets it, clears it or notes
 * its value before relying on it.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "assets/vehicles.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "runtime/files.hpp"
#include "story/vehicles/van.hpp"

namespace palmora {
namespace {

constexpr Point parking{320, 240};
// Lies 50 px straight above the parking spot, so holding S alone brings a player to the vehicle.
constexpr Point kerb{320, 190};

struct Vehicles : GameTest {
    // The vehicle is placed last, so a character given in earlier is already there when it
    // arrives. The kind must derive from LevelVehicle, as the cast is unchecked.
    LevelVehicle& park(KindId kind, Room room = rmLevelTest, std::vector<Placement> earlier = {}, double heading = 0) {
        earlier.push_back({kind, parking, heading});
        game.arena(640, 480, room, std::move(earlier));
        return static_cast<LevelVehicle&>(*first(kind));
    }

    // Being hidden is the sign that he is aboard. The key is released on failure too, so a refused
    // attempt does not leave him walking into the next one. A player must exist.
    bool walkAboard() {
        game.hold(Key::S);
        const bool aboard = game.stepUntil([] { return !first<objPlayer>()->visible; }, 100);
        game.release(Key::S);
        return aboard;
    }
};

TEST_F(Vehicles, EachWalksItsCharacterOutOfTheLeftDoorAndSavesTheFloor) {
    struct Case {
        KindId vehicle, character;
        int steps;
        double walked;
    };
    for (const Case& row :
         {Case{kindOf<objCopCar>, kindOf<objCop>, 49, 36}, Case{kindOf<objCobraCar>, kindOf<objPlayerCobra>, 49, 36},
          Case{kindOf<objHenchmanCar>, kindOf<objPlayerHenchman>, 50, 36},
          Case{kindOf<objSonCar>, kindOf<objSon>, 34, 36}, Case{kindOf<objFansVan>, kindOf<objPlayerZebra>, 80, 38}}) {
        SCOPED_TRACE(nameOf(row.vehicle));
        park(row.vehicle, rmLevelTest, {}, 270).on = LevelVehicle::Order::LetOut;
        // Stops one step short of the handover: for objSonCar, 33 steps leave the character
        // present but inactive, and the 34th makes him active.
        game.step(row.steps - 1);
        ASSERT_TRUE(exists(row.character));
        EXPECT_FALSE(livingPlayer()->active);
        // Removed just before the last step, so a save found afterwards must come from the
        // handover itself.
        deleteSaveFile(floorSlot);
        game.step();
        EXPECT_TRUE(livingPlayer()->active);
        // At heading 270 the vehicle faces down the screen, which puts its left door on the side
        // of larger x: 320 + 36 = 356.
        EXPECT_EQ(playerPosition(), (parking + Point{row.walked, 0}));
        EXPECT_TRUE(livingPlayer()->placeFree(playerPosition()));
        EXPECT_FALSE(exists<objPlayerDead>());
        EXPECT_TRUE(saveFileExists(floorSlot));
    }
}

TEST_F(Vehicles, EachTakesThePlayerOnOnlyOnceTheObjectiveIsMet) {
    for (const KindId kind :
         {kindOf<objCopCar>, kindOf<objCobraCar>, kindOf<objHenchmanCar>, kindOf<objSonCar>, kindOf<objFansVan>}) {
        SCOPED_TRACE(nameOf(kind));
        park(kind, rmMallFloor1, {{kindOf<objCop>, kerb}});
        const int starts = game.timesPlayed(sndCarStart);
        global.done = false;
        EXPECT_FALSE(walkAboard());
        global.done = true;
        ASSERT_TRUE(walkAboard());
        EXPECT_TRUE(game.until(rmScore, 100));
        EXPECT_EQ(game.timesPlayed(sndCarStart), starts + 1);
    }
}

TEST_F(Vehicles, OneThatFindsACharacterStillLetsHimRestart) {
    for (const KindId kind : {kindOf<objCopCar>, kindOf<objHenchmanCar>, kindOf<objSonCar>, kindOf<objFansVan>}) {
        SCOPED_TRACE(nameOf(kind));
        park(kind, rmLevelTest, {{kindOf<objCop>, kerb}});
        game.step(30);
        // A count of one shows that the vehicle took the character already there and added none of
        // its own.
        ASSERT_EQ(count<objPlayer>(), 1);
        scrSaveFloor();
        scrPlayerDieShot(*livingPlayer(), 90, 1);
        game.step(30);
        game.tap(Key::R);
        EXPECT_TRUE(game.stepUntil(scrMovingPlayerExists, 30));
    }
}

TEST_F(Vehicles, OneThatWaitsForAMenuOffersNoRestart) {
    park(kindOf<objSonCar>);
    game.step(100);
    EXPECT_TRUE(exists<objPlayerDead>());
    EXPECT_FALSE(effector()->drawrestart);
}

TEST_F(Vehicles, TheDetectiveFindsAShotgunInTheTrunkOnlyWhereThereAreEnemies) {
    park(kindOf<objCopCar>);
    EXPECT_FALSE(exists<objShotgun>());

    // The enemy stands far outside the 640 by 480 arena: it counts as present but plays no part in
    // the scene.
    park(kindOf<objCopCar>, rmLevelTest, {{kindOf<objEGangStatic>, {3000, 3000}}});
    game.step(60);
    livingPlayer()->moveTo(parking - Point{62, 0});
    game.step(12);
    EXPECT_EQ(Fields(*first(kindOf<objCopCar>)).find("trunkindex")->read().number(), 6);
    game.tap(Key::X);
    EXPECT_FALSE(exists<objShotgun>());
    // No shotgun lies in the room in either case, so his ammo is what shows that he took one from
    // the trunk.
    EXPECT_GT(livingPlayer()->ammo, 0);
}

TEST_F(Vehicles, TheHenchmanDoesNotLeaveWithoutTheBag) {
    park(kindOf<objHenchmanCar>, rmHenchmanLevel1Floor1, {{kindOf<objCop>, kerb}});
    global.done = true;
    EXPECT_FALSE(walkAboard());
    // Nothing but his sprite changes between the two attempts, so the sprite alone decides whether
    // he may leave.
    livingPlayer()->sprite_index = sprHenchmanWalkBag;
    EXPECT_TRUE(walkAboard());
}

TEST_F(Vehicles, TheVanDrivesInParksAndOpensTheMaskMenu) {
    game.arena(800, 480, rmFansLevel2Floor1);
    Instance& drive = spawn(kindOf<objFansVanDrive>, {900, -84});
    drive.hspeed = -12;
    drive.image_angle = 180;
    ASSERT_TRUE(game.stepUntil([] { return exists<objMaskMenu>(); }, 120));
    // The driving van has been replaced by a parked objFansVan, so the drive reference must not be
    // used from here on.
    EXPECT_FALSE(exists<objFansVanDrive>());
    EXPECT_NEAR(first<objFansVan>()->image_angle, 187, 0.5);
    EXPECT_NEAR(first<objFansVan>()->x, view.centre().x, 8);
}

} // namespace
} // namespace palmora
