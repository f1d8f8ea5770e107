/*
 * Follows blood and debris from live objects into the floor picture. The first tests count
 * instances: what settles must disappear, and chunks must wait while a pool lies. The later ones
 * run a stage with a camera, spill blood, and then read a pixel of the window or the number of
 * live surface pixels. With these they check that the picture belongs to its room, survives return
 * visits and a pause, loses only what a reload undoes, and is freed with the room.
 */
#include "combat/blood.hpp"
#include "combat/floor_picture.hpp"
#include "combat/gore_layer.hpp"
#include "combat_test.hpp"
#include "frame/checkpoint.hpp"

namespace palmora {
namespace {

using Gore = CombatTest;

TEST_F(Gore, EverythingThatSettlesIsBakedAndRemoved) {
    scrBloodShot(centre, 2, 0);
    EXPECT_EQ(count<objSplat>(), 5);
    bloodBurst(centre, 90);
    const KindId thrown[] = {kindOf<objShard>, kindOf<objPlasticShard>, kindOf<objTVShards>,    kindOf<objWoodDebris>,
                             kindOf<objShell>, kindOf<objWaterSplat>,   kindOf<objWaterSmudge>, kindOf<objHeadPiece>};
    for (const KindId kind : thrown)
        scatter(kind, centre, 2, 4);
    game.step(230);
    EXPECT_FALSE((exists<objBlood, objTinyBlood>()));
    for (const KindId kind : thrown)
        EXPECT_FALSE(exists(kind)) << nameOf(kind);
}

TEST_F(Gore, ButcherDrawsMoreBloodThanAnyoneOrNobody) {
    scrMeleeBlood(centre);
    EXPECT_EQ(count<objBlood>(), 2 + 4);
    // Removes the first 6 drops so that the second count shows only the Butcher's 14.
    destroyAll<objBlood>();
    place(kindOf<objPigButcher>);
    scrMeleeBlood(centre);
    EXPECT_EQ(count<objBlood>(), 6 + 5 + 3);
}

TEST_F(Gore, ChunksStayLiveWhileAPoolLies) {
    spawn(kindOf<objBloodPool>, centre);
    spawn(kindOf<objBrains>, centre);
    game.step(300);
    EXPECT_TRUE(exists<objBrains>());
    // After 300 steps the brains were still live, so it is the pool and not time that holds them
    // back. Once it is gone, 5 steps are enough.
    destroyAll<objBloodPool>();
    game.step(5);
    EXPECT_FALSE(exists<objBrains>());
}

TEST_F(Gore, HeadIsKickedAwayFromWhereThePlayerLastWas) {
    // The player is destroyed at once, so only a remembered position, 100 to the left, can send
    // the head to the right at speed 3.
    place(kindOf<objCop>, {}, 0, centre - Point{100, 0}).destroy();
    const Instance& head = spawn(kindOf<objSeveredHead>, centre);
    enemy(kindOf<objEGang>).speed = 0.1;
    game.step();
    EXPECT_NEAR(head.hspeed, 3, 1e-6);
}

/// These look at the picture that the player sees.
struct GoreLayer : testing::Test {
    playtest::Stage game{{.camera = true}};

    void enterFloor(double size, Room room = rmLevelTest) {
        game.arena(size, size, room, {{kindOf<objCop>, {32, 32}}});
        game.step(3);
    }

    void spill(Point at) {
        spawn(kindOf<objBigBlood>, at);
        game.step(20);
        // No live blood may remain, or a later look at the pixel could see the object instead of
        // the picture.
        ASSERT_FALSE(exists<objBlood>());
    }

    // Needs a player, since the view is brought to the spot by moving him; he stands 60 below it
    // so as not to cover it. Each call also advances the game by 100 steps.
    bool isBloody(Point at) {
        first<objPlayer>()->moveTo(at + Point{0, 60});
        game.step(100);
        // Takes the offset from the view's centre, undoes the view's rotation and adds half the
        // view size. A point at the view's centre thus lands in the middle of the picture, before
        // scaling to window pixels.
        const Point onScreen = rotated(at - view.centre(), -view.angle) + view.size() * 0.5;
        const Box picture = pictureInWindow();
        const Colour seen = game.pixel(Point{picture.left, picture.top} + onScreen * (picture.width() / view.width));
        // Red must exceed 100 and be more than twice both other channels: 150, 60, 60 passes,
        // while 150, 80, 60 fails because 2 * 80 is 160.
        return seen.r > 100 && seen.r > 2 * seen.g && seen.r > 2 * seen.b;
    }
};

TEST_F(GoreLayer, FitsEachRoomAndCostsOnlyWhereBloodLies) {
    enterFloor(512, rmFansLevel1Floor1);
    spill({200, 200});
    enterFloor(4096);
    EXPECT_FALSE(isBloody({200, 200}));

    // Sampled after the look at the empty spot, so the difference holds only what the spill adds:
    // one square patch, however large the room is.
    const std::size_t before = Surface::livePixels();
    spill({2112, 2112});
    constexpr std::size_t side = FloorPicture::patchSize * FloorPicture::resolution;
    EXPECT_EQ(Surface::livePixels() - before, side * side);
    EXPECT_TRUE(isBloody({2112, 2112}));
}

TEST_F(GoreLayer, KeptRoomShowsEarlierVisitsInOnePictureThatIsFreedWithIt) {
    enterFloor(640);
    const std::size_t clean = Surface::livePixels();
    setRoomPersistent(true);
    spill({300, 300});
    // Three more visits with spills must not raise this figure, so earlier blood has to be merged
    // into one picture and not kept as one per visit.
    const std::size_t afterOneVisit = Surface::livePixels();
    for (int visit = 0; visit < 3; ++visit) {
        game.enter(rmLevelTest);
        spill({340, 340});
    }
    game.enter(rmLevelTest);
    EXPECT_TRUE(isBloody({300, 300}));
    EXPECT_TRUE(isBloody({340, 340}));
    EXPECT_EQ(Surface::livePixels(), afterOneVisit);

    // Without persistence the next entry starts the room anew, and the surface total must fall
    // back to what it was before any blood.
    setRoomPersistent(false);
    game.enter(rmLevelTest);
    game.step(2);
    EXPECT_EQ(Surface::livePixels(), clean);
}

TEST_F(GoreLayer, ReloadWipesOnlyTheFailedAttempt) {
    enterFloor(640);
    setRoomPersistent(true);
    spill({300, 300});
    game.enter(rmLevelTest);
    game.step(3); // The floor is saved.
    // Spilled after the save, so the reload must remove it, while the blood from before the save
    // stays.
    spill({340, 340});
    ASSERT_TRUE(scrLoadFloor());
    game.step(2);
    EXPECT_FALSE(global.loaded);
    EXPECT_TRUE(isBloody({300, 300}));
    EXPECT_FALSE(isBloody({340, 340}));
    // New blood must still reach the picture after a reload.
    spill({340, 300});
    EXPECT_TRUE(isBloody({340, 300}));
}

TEST_F(GoreLayer, PauseKeepsTheBloodAndAddsNoPicture) {
    enterFloor(640);
    spill({300, 300});
    game.tap(Key::Escape);
    ASSERT_TRUE(game.stepUntil([] { return !inRoom(rmLevelTest); }, 20));
    game.enter(rmLevelTest);
    EXPECT_TRUE(isBloody({300, 300}));
    EXPECT_FALSE(exists<objSurfaceReturn>());
}

} // namespace
} // namespace palmora
