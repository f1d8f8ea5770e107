#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/room.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// The night of Lev's trip, played by input: the call and the pills on his couch, the basin, and Osip, who leaves him
// the shotgun and the flat in pieces.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int apocalypse = 25;
constexpr int framesForTheFlat = 4'000;

double fieldOf(KindId kind, std::string_view name) {
    Instance* thing = first(kind);
    return thing ? findField(*thing, name)->read().number() : -1;
}

bool holdsTheShotgun() {
    const objPlayer* lev = livingPlayer();
    return lev && lev->active && lev->sprite_index == sprSonWalkShotgun;
}

bool isOnHisFeet() {
    return livingPlayer() != nullptr;
}

void expectTheFlatInPieces() {
    const objPlayer& lev = *livingPlayer();
    EXPECT_EQ(lev.ammo, 1);
    EXPECT_TRUE(lev.aimon);
    EXPECT_FALSE(exists(kindOf<objLSDShotgun>));
    EXPECT_FALSE(exists(kindOf<objMafiaFlip>));
    EXPECT_EQ(global.shake, 0);
    EXPECT_EQ(global.currentsong, musTripFight);
    for (const Instance& screen : all(kindOf<objTVBig>))
        EXPECT_EQ(screen.sprite_index, sprTVBigBroken);
    for (const Instance& cabinet : all(kindOf<objArcadeIronmaw>))
        EXPECT_EQ(cabinet.sprite_index, sprArcadeIronmawBroken);
    EXPECT_EQ(first(kindOf<objLSDSink>)->sprite_index, sprLSDSinkOverflowing);
    const std::vector<Tile> trip = tilesOfLayer(3);
    ASSERT_FALSE(trip.empty());
    for (const Tile& tile : trip)
        EXPECT_TRUE(tile.visible);
}

struct TripIntroOnEachSeed : testing::TestWithParam<unsigned> {};

/// From the chapter select with its story: the pills, the tap and Osip, and out by the front door.
TEST_P(TripIntroOnEachSeed, LeavesLevArmedInAWreckedFlatAndLetsHimOut) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(apocalypse, true);
    ASSERT_TRUE(game.until(rmLSDIntro, framesForTheFlat));
    ASSERT_TRUE(player.playUntil(holdsTheShotgun, framesForTheFlat)) << whereabouts();
    expectTheFlatInPieces();
    EXPECT_TRUE(player.playUntil([] { return !inRoom(rmLSDIntro); }, framesForTheFlat)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Apocalypse, TripIntroOnEachSeed, testing::Values(250U, 251U, 252U));

struct TripIntro : testing::Test {
    Stage game{{.seed = 253}};
    Autoplayer player{game};

    void getHimUp() {
        game.chapter(apocalypse, true);
        ASSERT_TRUE(game.until(rmLSDIntro, framesForTheFlat));
        ASSERT_TRUE(player.playUntil(isOnHisFeet, framesForTheFlat)) << whereabouts();
    }
};

TEST_F(TripIntro, WithoutItsStoryTheChapterStartsOnTheCouchAndCanBeFinished) {
    game.chapter(apocalypse, false);
    EXPECT_FALSE(global.storyrun);
    ASSERT_TRUE(game.until(rmLSDIntro, framesForTheFlat));
    EXPECT_TRUE(exists(kindOf<objSonTakeLSD>));
    ASSERT_TRUE(player.playUntil(holdsTheShotgun, framesForTheFlat)) << whereabouts();
    EXPECT_TRUE(player.playUntil([] { return !inRoom(rmLSDIntro); }, framesForTheFlat)) << whereabouts();
}

bool isReadyForAPill() {
    const Instance* lev = first(kindOf<objSonTakeLSD>);
    return lev && lev->sprite_index == sprSonTakePillLSD && lev->image_speed == 0 &&
           fieldOf(kindOf<objSonTakeLSD>, "wait") == 0 && !isTalking();
}

/// Presses while he swallows, while he waits or while someone talks take no pill; the fourth gets him up at his mark.
TEST_F(TripIntro, TakesOnePillForEachPressThatFindsHimReady) {
    game.chapter(apocalypse, true);
    ASSERT_TRUE(game.until(rmLSDIntro, framesForTheFlat));
    EXPECT_EQ(fieldOf(kindOf<objLSDSink>, "on"), 0);
    for (int pill = 1; pill <= 4; ++pill) {
        SCOPED_TRACE(pill);
        for (int frames = 0; !isReadyForAPill() && frames < framesForTheFlat; frames += 20) {
            if (isTalking())
                game.tap(Key::Z);
            game.step(20);
            EXPECT_EQ(fieldOf(kindOf<objSonTakeLSD>, "pills"), pill - 1);
        }
        ASSERT_TRUE(isReadyForAPill()) << whereabouts();
        game.tap(Key::Z);
        EXPECT_EQ(fieldOf(kindOf<objSonTakeLSD>, "pills"), pill);
        game.step(10);
        game.tap(Key::Z); // While he swallows.
        EXPECT_EQ(fieldOf(kindOf<objSonTakeLSD>, "pills"), pill);
    }
    double strongest = 0;
    ASSERT_TRUE(game.stepUntil(
        [&strongest] {
            strongest = max(strongest, global.shake);
            return isOnHisFeet();
        },
        framesForTheFlat));
    EXPECT_LE(strongest, 8);
    EXPECT_GT(strongest, 1);
    EXPECT_EQ(global.shake, 0);
    EXPECT_EQ(livingPlayer()->position(), (Point{352, 372}));
    EXPECT_EQ(fieldOf(kindOf<objLSDSink>, "on"), 1);
    EXPECT_TRUE(exists(kindOf<objLSD>));
    EXPECT_FALSE(exists(kindOf<objMafiaStand>));
}

/// A click that finds him anywhere but under the basin does nothing; from under it he opens the tap, the water runs
/// for 30 steps once the tap is open, and the basin overflows once. Osip comes 40 steps later, wherever Lev is.
TEST_F(TripIntro, OpensTheTapOnlyFromUnderTheBasin) {
    getHimUp();
    game.tap(Key::MouseLeft);
    EXPECT_EQ(fieldOf(kindOf<objLSDSink>, "on"), 1);
    EXPECT_TRUE(livingPlayer()->active);

    livingPlayer()->moveTo({365, 262});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(fieldOf(kindOf<objLSDSink>, "on"), 0);
    EXPECT_FALSE(livingPlayer()->active);
    EXPECT_EQ(livingPlayer()->position(), (Point{365, 258}));

    Instance& sink = *first(kindOf<objLSDSink>);
    ASSERT_TRUE(game.stepUntil([&sink] { return sink.image_index > 0; }, 200));
    int running = 0;
    while (sink.sprite_index == sprLSDSink && running < 100) {
        game.step();
        ++running;
    }
    EXPECT_EQ(running, 31);
    EXPECT_EQ(sink.sprite_index, sprLSDSinkOverflowing);
    EXPECT_FALSE(livingPlayer()->active);
    game.step(39); // The director counts the step of the overflow as the first of its 40.
    EXPECT_FALSE(exists(kindOf<objMafiaFlip>));
    game.step();
    ASSERT_TRUE(exists(kindOf<objMafiaFlip>));
    EXPECT_EQ(first(kindOf<objMafiaFlip>)->position(), (Point{208, 272}));
    ASSERT_TRUE(game.stepUntil(holdsTheShotgun, framesForTheFlat));
    expectTheFlatInPieces();
}

TEST_F(TripIntro, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 97;
    game.chapter(apocalypse, true);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return holdsTheShotgun(); }, framesBetweenPauses, framesForTheFlat / framesBetweenPauses);
    EXPECT_TRUE(holdsTheShotgun()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in the flat, with the automatic player carrying the scene on between turns.
TEST_F(TripIntro, SurvivesAMonkey) {
    playthrough::monkeyAlong(
        game, player, [] { return !inRoom(rmLSDIntro) && !inRoom(rmScene); },
        [this](int) { game.chapter(apocalypse, true); }, 8);
    SUCCEED();
}

} // namespace
} // namespace palmora
