#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// The night of Lev's trip, played by input: the call and the pills on his couch, the basin, and Osip, who leaves him
// the shotgun and the flat in pieces. The rest of its playthroughs are the table of chapters' row "TripIntro".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::expectTheFlatInPieces;
using playthrough::holdsTheShotgun;
using playthrough::whereabouts;

constexpr int framesForTheFlat = 4'000;

double fieldOf(KindId kind, std::string_view name) {
    Instance* thing = first(kind);
    return thing ? findField(*thing, name)->read().number() : -1;
}

bool isOnHisFeet() {
    return livingPlayer() != nullptr;
}

struct TripIntro : testing::Test {
    playthrough::Playthrough run{playthrough::chapterNamed("TripIntro"), 253};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    /// From the chapter select with its story to his flat, and on to his feet.
    void getHimUp() {
        ASSERT_NO_FATAL_FAILURE(run.start(true));
        ASSERT_TRUE(player.playUntil(isOnHisFeet, framesForTheFlat)) << whereabouts();
    }
};

bool isReadyForAPill() {
    const Instance* lev = first(kindOf<objSonTakeLSD>);
    return lev && lev->sprite_index == sprSonTakePillLSD && lev->image_speed == 0 &&
           fieldOf(kindOf<objSonTakeLSD>, "wait") == 0 && !isTalking();
}

/// Presses while he swallows, while he waits or while someone talks take no pill; the fourth gets him up at his mark.
TEST_F(TripIntro, TakesOnePillForEachPressThatFindsHimReady) {
    ASSERT_NO_FATAL_FAILURE(run.start(true));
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

/// Random input in the flat, with the automatic player carrying the scene on between turns.
TEST_F(TripIntro, SurvivesAMonkey) {
    playthrough::monkeyAlong(
        game, player, [] { return !inRoom(rmLSDIntro) && !inRoom(rmScene); }, [this](int) { run.begin(true); }, 8);
    SUCCEED();
}

} // namespace
} // namespace palmora
