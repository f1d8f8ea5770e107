#include "assets/chapter6.hpp"
#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/scene.hpp"
#include "story/sister.hpp"

// The fans' third job: Dee in the attic, and the drive home.

namespace palmora {
namespace {

constexpr int aMinute = 60 * stepsPerSecond;
constexpr Point deeAt{320, 100};

/// Pages on until nobody has spoken for a moment, and answers how many messages there were.
int hearEverything(playtest::Stage& game) {
    int messages = 0;
    Ref<> last;
    while (game.stepUntil(isTalking, 40)) {
        messages += !last.refersTo(*first<objConversation>());
        last = first<objConversation>();
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
    }
    return messages;
}

struct Dee : GameTest {
    /// The attic with Dee at the top, her door below and to the side, and the zebra standing where he is put.
    void enterAttic(Point zebra, std::vector<Placement> more = {}) {
        std::vector<Placement> placed = {
            {kindOf<objEditorAtticDoorH>, {200, 200}}, {kindOf<objSister>, deeAt}, {kindOf<objPlayerZebra>, zebra}};
        placed.insert(placed.end(), more.begin(), more.end());
        game.arena(640, 480, rmFansLevel3Floor3, placed);
        first(kindOf<objEditorAtticDoorH>)->solid = true; // Bolted, as the room's plan has it.
        game.step(2);
    }
    objSister& dee() { return *first<objSister>(); }

    /// The whole talk, from below her, and the walk back.
    void talkToHer() {
        livingPlayer()->moveTo(deeAt + Point{0, 40});
        EXPECT_EQ(hearEverything(game), 6);
        ASSERT_TRUE(game.stepUntil([&] { return dee().state == objSister::State::Watching; }, aMinute));
    }
};

TEST_F(Dee, WaitsForHerHostsAndForSomebodyToStandBelowHer) {
    enterAttic(deeAt + Point{0, 40}, {{kindOf<objEGangStatic>, {560, 400}}});
    game.step(60);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(dee().sprite_index.get(), sprSisterDrawGun);
    EXPECT_TRUE(first(kindOf<objEditorAtticDoorH>)->solid);

    destroyAll(kindOf<objEnemy>);
    livingPlayer()->moveTo(deeAt + Point{40, 40});
    game.step(60);
    EXPECT_FALSE(isTalking());
    EXPECT_FALSE(first(kindOf<objEditorAtticDoorH>)->solid);

    // During a finishing move there is nobody at all, and she has nothing to look at.
    livingPlayer()->destroy();
    game.step(30);
    EXPECT_EQ(dee().state, objSister::State::Talking);
    EXPECT_FALSE(isTalking());
}

TEST_F(Dee, TakesHisWeaponSpeaksAndWalksHimBackOutOfHerReach) {
    enterAttic(deeAt + Point{0, 120});
    livingPlayer()->sprite_index = sprZebraWalkBat;
    talkToHer();
    const objPlayer& zebra = *livingPlayer();
    EXPECT_EQ(zebra.sprite_index.get(), sprZebraWalkUnarmed);
    EXPECT_TRUE(exists(kindOf<objBat>));
    EXPECT_GE(zebra.y, deeAt.y + 76);
    EXPECT_NEAR(zebra.x, deeAt.x, 1e-5);
    EXPECT_TRUE(zebra.active && zebra.aimon);
    EXPECT_EQ(dee().sprite_index.get(), sprSisterIdle);
}

TEST_F(Dee, ShootsOnlyWhoeverComesBackUnderHerGunAndKillsHimOutright) {
    enterAttic(deeAt + Point{0, 120});
    talkToHer();
    for (const Point aside : {Point{20, 40}, Point{0, 60}}) {
        livingPlayer()->moveTo(deeAt + aside);
        game.step(60);
        EXPECT_FALSE(dee().restart) << toJson(aside).dump();
        ASSERT_TRUE(livingPlayer());
    }

    ASSERT_EQ(livingPlayer()->energie, 1) << "a mascot takes one round and lives";
    livingPlayer()->moveTo(deeAt + Point{0, 44});
    game.step(1);
    EXPECT_TRUE(dee().restart);
    game.step(20);
    EXPECT_FALSE(livingPlayer()) << "all three rounds are meant to kill";
    EXPECT_TRUE(exists<objPlayerDead>());
    EXPECT_EQ(dee().state, objSister::State::Done);
}

/// Stands in for the steps of the breakdown, since there is nobody to follow until Ash gets up.
struct Breakdown : GameTest {
    Breakdown() { game.arena(480, 256, rmHighwayNight, {{kindOf<objFansVanRepair>, {300, 120}}}); }
};

TEST_F(Breakdown, TalksMendsTheEngineAndLetsAshOutBehindIt) {
    EXPECT_TRUE(exists<objPlayerDead>());
    game.step(55);
    EXPECT_FALSE(isTalking()) << "a second's silence first";
    EXPECT_EQ(hearEverything(game), 6);
    EXPECT_FALSE(global.done);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 200));
    EXPECT_TRUE(global.done);
    EXPECT_FALSE(exists<objPlayerDead>());
    const objPlayer& ash = *livingPlayer();
    EXPECT_TRUE(ash.is<objPlayerSwan1>());
    EXPECT_EQ(ash.sprite_index.get(), sprSwan2WalkUnarmed);
    EXPECT_EQ(ash.position(), (Point{300 - 79, 120}));
}

TEST_F(Breakdown, TakesAshInAndDrivesOnToTheReturnCard) {
    playtest::Autoplayer autoplayer{game};
    ASSERT_TRUE(autoplayer.playUntil([] { return livingPlayer() != nullptr; }, aMinute));
    ASSERT_TRUE(autoplayer.playUntil(rmReturn, aMinute));
    EXPECT_EQ(global.level, rmSonHideout1);
}

} // namespace
} // namespace palmora
