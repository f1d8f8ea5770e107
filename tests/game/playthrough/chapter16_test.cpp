#include "assets/figures.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The casualties, played by the automatic player from the chapter select: without the story, the store's blast whites
// out and R starts the game again; and the sergeant's knife and gun. The rest of its playthroughs are the table of
// chapters' row "Casualties".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesOfTheWhiteOut = 600;

const playthrough::Chapter& casualties() {
    return playthrough::chapterNamed("Casualties");
}

/// The store's blast is leading on to the seventeenth scene, where the row's story ends.
bool isOnToTheBikerBar() {
    return casualties().withStory.milestones.back().goal.isReached();
}

struct Casualties : testing::TestWithParam<unsigned> {
    playthrough::Playthrough run{casualties(), GetParam()};
};

/// The row's way without the story, to the bomb in the store.
TEST_P(Casualties, IsPlayedThroughWithoutItsStoryToAWhiteOutThatRStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(run.start(false));
    ASSERT_NO_FATAL_FAILURE(run.play(run.chapter.without.milestones));
    run.game.step(framesOfTheWhiteOut);
    EXPECT_FALSE(isOnToTheBikerBar()) << whereabouts();
    run.game.tap(Key::R);
    ASSERT_TRUE(run.game.stepUntil([] { return !inRoom(rmZazedStore); }, 60)) << whereabouts();
    EXPECT_FALSE(isOnToTheBikerBar());
    playthrough::expectNothingMissing(run.game);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Casualties, testing::Values(161U, 162U, 163U), testing::PrintToStringParamName());

/// After a rewind the automatic player's sergeant may stand with his knife drawn over an empty gun and a clip to spare;
/// he puts the knife away so that the gun is reloaded, rather than walking the rest of the chapter with the clip
/// unused.
TEST(CasualtiesRounds, AKnifeOverAnEmptyGunIsPutAwayToReload) {
    constexpr int framesToReload = 300;
    constexpr int clip = 20;
    Stage game{{.seed = 166}};
    Autoplayer player{game};
    game.arena();
    global.xbox = false; // On the mouse, whose right button the automatic player uses.
    auto& sergeant = dynamic_cast<objPlayer&>(spawn(kindOf<objZazed>, {320, 240}));
    sergeant.sprite_index = sprZazedWalkKnifeMachinegun;
    sergeant.ammo = 0;
    global.magammo = clip;
    ASSERT_TRUE(player.playUntil([&] { return sergeant.ammo == clip; }, framesToReload))
        << nameOf(sergeant.sprite_index) << " with " << sergeant.ammo << " rounds and " << global.magammo
        << " to spare";
    EXPECT_EQ(global.magammo, 0);
}

} // namespace
} // namespace palmora
