/*
 * Sets off a lab standing in the middle of the arena with one bullet and checks what the blast
 * does over distance, over time, and to the music across a saved floor. The fixture's constructor
 * puts the lab and its explosion in place, so a test that calls arena() again spawns both anew
 * before setOff().
 */
#include "assets/songs.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "game/world/world_test.hpp"

namespace palmora {
namespace {

struct MethLab : WorldTest {
    MethLab() {
        spawn(kindOf<objMethExplosion>, centre - Point{77, 75});
        spawn(kindOf<objMethLab>, centre);
    }

    void setOff() {
        shootAt(centre);
        game.step(2);
    }
};

TEST_F(MethLab, KillsNearTheCentreAndKnocksDownFurtherOut) {
    enemy(kindOf<objEMafiaStatic>, centre + Point{0, 70});
    enemy(kindOf<objEMafiaStatic>, centre + Point{60, -60});
    enemy(kindOf<objDogPatrol>, centre + Point{-65, -65});
    spawn(kindOf<objEditorDoorV>, centre + Point{50, 10});
    const Instance& pane = spawn(kindOf<objWoodWindowH>, centre + Point{-60, 40});
    game.step();
    ASSERT_EQ(count<objEnemy>(), 3);
    setOff();
    EXPECT_FALSE((exists<objMethLab, objEditorDoorV>()));
    ASSERT_EQ(count<objDeadBody>(), 1);
    EXPECT_EQ(first<objDeadBody>()->sprite_index.get(), sprEMafiaDeadExplosion);
    EXPECT_EQ(count<objKnockedOut>(), 1);
    EXPECT_EQ(count<objDog>(), 1);
    game.step(4);
    EXPECT_EQ(pane.image_index, 2);
}

TEST_F(MethLab, HarmsForThirteenStepsOnly) {
    // The player is put in only after the blast has run for a while. setOff() takes 2 steps, then
    // come 10 and the one that follows his arrival, so he dies in step 13; with 11 it is step 14,
    // and he lives.
    for (const auto& [steps, dies] : {std::pair{10, true}, {11, false}}) {
        game.arena();
        spawn(kindOf<objMethExplosion>, centre - Point{77, 75});
        spawn(kindOf<objMethLab>, centre);
        setOff();
        game.step(steps);
        place(kindOf<objPlayerZebra>);
        game.step();
        EXPECT_EQ(exists<objPlayerDead>(), dies);
    }
}

TEST_F(MethLab, TheMusicComesBackWithTheFloor) {
    scrPlaySong(musLevelClear);
    // Read before the blast, which turns the music down to a tenth; loading the floor has to give
    // back exactly this gain.
    const double usual = gainOf(musLevelClear);
    scrSaveFloor();
    setOff();
    EXPECT_NEAR(gainOf(musLevelClear), usual * 0.1, 1e-6);
    ASSERT_TRUE(scrLoadFloor());
    game.step(2);
    EXPECT_EQ(gainOf(musLevelClear), usual);
    EXPECT_TRUE(exists<objMethLab>());
}

} // namespace
} // namespace palmora
