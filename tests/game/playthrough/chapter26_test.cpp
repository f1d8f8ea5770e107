#include "combat/weapon.hpp"
#include "enemies/enemy.hpp"
#include "game/game_test.hpp"

#include <set>

// The abyss: Lev's car on the Lodge's drive, the front hall, the bar floor, the library floor and the lodge room. Its
// playthroughs from the chapter select are the table of chapters' row "TheAbyss".

namespace palmora {
namespace {

using playtest::Stage;

constexpr int theAbyss = 26;

/// Each floor of the Lodge is a fight of its own: seven to eighteen men of several kinds, and a gun lying for Lev to
/// find. The radio man keeps to his desk in the porter's lodge whatever happens in the hall.
TEST(TheAbyssFloors, EachHoldsAMixedGarrisonAndAGunToFind) {
    constexpr int fewestMen = 7;
    constexpr int mostMen = 18;
    constexpr int fewestKindsOfMan = 4;
    Stage game({.seed = 265});
    game.chapter(theAbyss, false);
    for (const Room room : {rmLodge1, rmLodge2, rmLodge3, rmLodge4}) {
        SCOPED_TRACE(nameOf(room));
        game.enter(room);
        std::set<int> kindsOfMan;
        for (objEnemy& man : all<objEnemy>())
            kindsOfMan.insert(man.kind().index);
        EXPECT_GE(count<objEnemy>(), fewestMen);
        EXPECT_LE(count<objEnemy>(), mostMen);
        EXPECT_GE(kindsOfMan.size(), fewestKindsOfMan);
        int guns = 0;
        for (objWeapon& item : all<objWeapon>())
            guns += scrIsGun(item.kind()) ? 1 : 0;
        EXPECT_GE(guns, 1);
        EXPECT_EQ(count(kindOf<objLodgeNerd>), room == rmLodge1 ? 1 : 0);
    }
}

} // namespace
} // namespace palmora
