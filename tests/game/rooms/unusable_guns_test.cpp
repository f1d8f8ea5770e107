#include "combat/weapon.hpp"
#include "enemies/enemy.hpp"
#include "enemies/weapons.hpp"
#include "game/game_test.hpp"

namespace palmora {
namespace {

/// The detective can hold a silenced pistol and the writer a magnum, but neither can fire it: their floors must not
/// offer one, neither lying about nor in an enemy's hands.
const struct {
    KindId gun;
    std::vector<Room> floors;
} unusable[] = {
    {kindOf<objSilencer>, {rmDiner, rmMallFloor1, rmMallFloor2}},
};

using UnusableGuns = GameTest;

TEST_F(UnusableGuns, AreKeptOffTheFloorsOfThoseWhoCannotFireThem) {
    for (const auto& [gun, floors] : unusable) {
        for (const Room floor : floors) {
            SCOPED_TRACE(nameOf(floor));
            game.enter(floor);
            EXPECT_FALSE(exists(gun));
            for (objEnemy& enemy : all<objEnemy>())
                scrEnemyDropWeapon(enemy);
            EXPECT_FALSE(exists(gun));
        }
    }
}

} // namespace
} // namespace palmora
