#include "assets/chapter10.hpp"
#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/chapter10/sewer_meeting.hpp"
#include "story/chapter10/swan_apartment.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

// The other mascot at the storm drain, and Ash tidying her flat before the detective comes in.

namespace palmora {
namespace {

constexpr int aMinute = 60 * stepsPerSecond;

/// Pages through whatever is said, and answers how many messages there were.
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

// ---- The storm drain ----

constexpr Point fanAt{300, 200};

struct StormDrain : GameTest {
    void enterYard(KindId player, std::vector<Placement> more = {}) {
        std::vector<Placement> placed = {{kindOf<objFanSewers>, fanAt}, {player, fanAt + Point{0, 150}}};
        placed.insert(placed.end(), more.begin(), more.end());
        game.arena(640, 480, rmSewersEntrance, placed);
        game.step(2);
    }
    objFanSewers& fan() { return *first<objFanSewers>(); }
};

TEST_F(StormDrain, ShowsUpOnlyOnceTheYardIsQuietAndHoldsTheVanTillHeHasSpoken) {
    enterYard(kindOf<objPlayerBear>, {{kindOf<objEGangStatic>, {560, 400}}});
    game.step(30);
    EXPECT_FALSE(fan().visible);
    EXPECT_EQ(fan().state, objFanSewers::State::Hidden);

    destroyAll(kindOf<objEnemy>);
    game.step(2);
    EXPECT_TRUE(fan().visible);
    EXPECT_EQ(fan().sprite_index.get(), sprTigerWalkUnarmed);
    global.done = true; // The objective met meanwhile does not let him drive off.
    game.step(1);
    EXPECT_FALSE(global.done);
    EXPECT_FALSE(isTalking());

    // Without anyone to speak to, nothing starts.
    livingPlayer()->destroy();
    game.step(10);
    EXPECT_EQ(fan().state, objFanSewers::State::Waiting);
}

TEST_F(StormDrain, TalksFiveTimesAndLetsHimGoBeforeTheLastHasClosed) {
    enterYard(kindOf<objPlayerBear>);
    game.step(2);
    livingPlayer()->moveTo(fanAt + Point{0, 40});
    ASSERT_TRUE(game.stepUntil(isTalking, 10));
    EXPECT_FALSE(livingPlayer()->active);
    int messages = 1;
    while (fan().state != objFanSewers::State::Done) {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
        game.step(2);
        messages = static_cast<int>(fan().state) - static_cast<int>(objFanSewers::State::Talking);
        ASSERT_LT(messages, 10);
    }
    EXPECT_TRUE(isTalking());
    EXPECT_TRUE(livingPlayer()->active);
    hearEverything(game);

    // Once he has climbed down and back, the place is empty.
    fan().roomStart();
    game.step(1);
    EXPECT_FALSE(exists<objFanSewers>());
}

TEST_F(StormDrain, TheTigerMeetsTheBear) {
    enterYard(kindOf<objPlayerTiger>);
    game.step(2);
    EXPECT_EQ(fan().sprite_index.get(), sprBearWalkUnarmed);
}

// ---- The twins' flat ----

constexpr Point doorstep{400, 140};
constexpr Point robeAt{340, 112};

struct SwanFlat : GameTest {
    /// The flat with Ash behind the door, the detective in the hall below it, and whatever lies about.
    void enterFlat(std::vector<Placement> lyingAbout) {
        std::vector<Placement> placed = {{kindOf<objSwanAparment>, {0, 0}},
                                         {kindOf<objSwanTowel>, robeAt, 270},
                                         {kindOf<objEditorDoorV>, {420, 96}},
                                         {kindOf<objCop>, doorstep}};
        placed.insert(placed.end(), lyingAbout.begin(), lyingAbout.end());
        game.arena(640, 480, rmSwanApartment, placed);
        game.step(2);
        first(kindOf<objEditorDoorV>)->solid = true; // Locked, as the room has it.
    }
    objSwanAparment& scene() { return *first<objSwanAparment>(); }
    objSwanAparment::State stage() { return scene().state; }
    objPlayer& player() { return *livingPlayer(); }

    /// Walks him up to the door and waits for the knocks.
    void knock() {
        player().moveTo(knockAt);
        ASSERT_TRUE(game.stepUntil([&] { return stage() == objSwanAparment::State::FirstTalk; }, aMinute));
    }

    /// Ash to the door, through the first talk, until she is let go.
    void answerDoor() {
        knock();
        player().moveTo(first<objNPC>()->position() + Point{-30, 0});
        ASSERT_TRUE(game.stepUntil(isTalking, 5));
        hearEverything(game);
        game.step(2);
    }

    void clickOn(const Instance& thing) {
        player().moveTo(thing.position());
        game.tap(Key::MouseRight);
    }

    static constexpr Point knockAt{404, 116};
};

TEST_F(SwanFlat, TheKnocksHandTheSceneToAsh) {
    enterFlat({{kindOf<objSwanClothes>, {200, 300}}});
    livingPlayer()->destroy(); // Nobody at the door: nothing happens.
    game.step(20);
    EXPECT_EQ(stage(), objSwanAparment::State::Waiting);

    enterFlat({{kindOf<objSwanClothes>, {200, 300}}});
    player().moveTo(knockAt);
    game.step(1);
    EXPECT_EQ(stage(), objSwanAparment::State::Knocking);
    EXPECT_FALSE(player().active);
    EXPECT_EQ(player().sprite_index.get(), sprCopKnock);
    EXPECT_EQ(player().y, 112);
    EXPECT_NEAR(player().dir, 180, 1e-5);
    EXPECT_GE(player().x, knockAt.x - 32 - 1e-5);
    EXPECT_GE(frameCount(sprCopKnock), 24);

    ASSERT_TRUE(game.stepUntil([&] { return stage() == objSwanAparment::State::FirstTalk; }, aMinute));
    EXPECT_TRUE(livingPlayer()->isExactly<objPlayerSwan1>());
    EXPECT_EQ(count<objPlayer>(), 1);
    EXPECT_EQ(player().sprite_index.get(), sprSwan1WalkTowel);
    EXPECT_NEAR(player().position().x, robeAt.x, 1e-5);
    EXPECT_FALSE(exists<objSwanTowel>());
    ASSERT_TRUE(first<objNPC>());
    EXPECT_EQ(first<objNPC>()->sprite_index.get(), sprCopWalkUnarmed);
    EXPECT_NEAR(first<objNPC>()->image_angle, 180, 1e-5);
}

TEST_F(SwanFlat, EveryThingMustBeHiddenByItsOwnClickBeforeTheOutfitIsOffered) {
    enterFlat({{kindOf<objSwanClothes>, {200, 300}},
               {kindOf<objSwanClothes>, {260, 360}},
               {kindOf<objSwanOutfit>, {300, 240}}});
    objSwanOutfit& outfit = *first<objSwanOutfit>();
    EXPECT_FALSE(first<objSwanClothes>()->on);
    answerDoor();
    EXPECT_EQ(stage(), objSwanAparment::State::Tidying);
    EXPECT_TRUE(player().active);
    for (const objSwanClothes& clothes : all<objSwanClothes>())
        EXPECT_TRUE(clothes.on);

    clickOn(outfit); // Not yet.
    EXPECT_TRUE(exists<objSwanOutfit>());
    EXPECT_FALSE(outfit.on);

    objSwanClothes* second = nullptr;
    for (objSwanClothes& clothes : all<objSwanClothes>())
        second = &clothes; // The later one first: the order is the player's.
    clickOn(*second);
    EXPECT_EQ(player().sprite_index.get(), sprSwan1HideClothes);
    EXPECT_NE(second->speed, 0);
    game.step(1);
    game.tap(Key::MouseLeft); // On the way out of sight, it does not start again.
    EXPECT_EQ(count<objSwanClothes>(), 2);
    game.step(12);
    EXPECT_EQ(count<objSwanClothes>(), 1);
    EXPECT_FALSE(outfit.on);

    ASSERT_TRUE(game.stepUntil([&] { return player().sprite_index == sprSwan1WalkTowel; }, aMinute));
    clickOn(*first<objSwanClothes>());
    game.step(12);
    EXPECT_FALSE(exists<objSwanClothes>());
    game.step(1);
    EXPECT_TRUE(outfit.on);

    // She may dress while she is still pushing the last of it away.
    ASSERT_EQ(player().sprite_index.get(), sprSwan1HideClothes);
    clickOn(outfit);
    EXPECT_FALSE(exists<objSwanOutfit>());
    EXPECT_EQ(player().sprite_index.get(), sprSwan1WalkCasual);
}

TEST_F(SwanFlat, WithNothingToHideSheIsLetGoBeforeTheOutfitIsOffered) {
    enterFlat({{kindOf<objSwanOutfit>, {300, 240}}});
    knock();
    player().moveTo(first<objNPC>()->position() + Point{-30, 0});
    ASSERT_TRUE(game.stepUntil(isTalking, 5));
    for (int page = 0; page < 20 && stage() != objSwanAparment::State::Tidying; ++page) {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
        game.step(2);
    }
    ASSERT_EQ(stage(), objSwanAparment::State::Tidying);
    ASSERT_TRUE(isTalking());
    EXPECT_FALSE(player().active);
    game.step(20);
    EXPECT_EQ(stage(), objSwanAparment::State::Tidying);
    EXPECT_FALSE(first<objSwanOutfit>()->on);
    hearEverything(game);
    game.step(2);
    EXPECT_EQ(stage(), objSwanAparment::State::Dressing);
    EXPECT_TRUE(player().active);
    EXPECT_TRUE(first<objSwanOutfit>()->on);
}

TEST_F(SwanFlat, DressedSheLetsHimInAndAfterTheTalkHeHasTheGameBack) {
    enterFlat({{kindOf<objSwanOutfit>, {300, 240}}});
    answerDoor();
    clickOn(*first<objSwanOutfit>());
    game.step(2);
    EXPECT_EQ(stage(), objSwanAparment::State::SecondTalk);
    const Instance& detective = *first<objNPC>();
    EXPECT_EQ(detective.position(), (Point{460, 204}));
    EXPECT_NEAR(detective.image_angle, 90, 1e-5);
    const Instance& door = *first(kindOf<objEditorDoorV>);
    EXPECT_FALSE(door.solid);

    game.step(30); // Outside the living room nothing is said.
    EXPECT_FALSE(isTalking());
    player().moveTo({420, 240});
    EXPECT_EQ(hearEverything(game), 7);
    game.step(2);
    EXPECT_EQ(stage(), objSwanAparment::State::Done);
    EXPECT_TRUE(global.done);
    ASSERT_TRUE(livingPlayer());
    EXPECT_TRUE(livingPlayer()->isExactly<objCop>());
    EXPECT_EQ(player().position(), (Point{460, 204}));
    EXPECT_EQ(count<objNPC>(), 1);
    EXPECT_EQ(first<objNPC>()->sprite_index.get(), sprSwan1WalkCasual);
}

/// The flat as it is laid out, played by the automatic player through its own keys and clicks.
struct TheFlatOnEachSeed : testing::TestWithParam<int> {};

TEST_P(TheFlatOnEachSeed, EndsWithTheDetectiveDrivingOff) {
    playtest::Stage game({.seed = 100U + GetParam()});
    playtest::Autoplayer player(game);
    game.enter(rmSwanApartment);
    ASSERT_TRUE(player.playUntil([] { return !exists<objSwanClothes>(); }, aMinute * 2));
    EXPECT_TRUE(livingPlayer() && livingPlayer()->isExactly<objPlayerSwan1>());
    ASSERT_TRUE(player.playUntil([] { return global.done; }, aMinute * 2));
    EXPECT_FALSE(exists<objSwanOutfit>());
    EXPECT_TRUE(player.playUntil(rmScene, aMinute));
    EXPECT_FALSE(game.logged("no such kind"));
}

INSTANTIATE_TEST_SUITE_P(SwanFlat, TheFlatOnEachSeed, testing::Range(0, 3));

/// From the chapter select, the meeting in the shed: nobody leaves before the bear has sat in on it.
struct TheShedOnEachSeed : testing::TestWithParam<int> {};

TEST_P(TheShedOnEachSeed, HoldsTheVanUntilTheMeetingAndThenDrivesToTheStormDrain) {
    constexpr int intoThePit = 10;
    playtest::Stage game({.seed = 110U + GetParam()});
    playtest::Autoplayer player(game);
    game.chapter(intoThePit, true);
    ASSERT_TRUE(inRoom(rmFansHeadQuarters3));
    game.step(aMinute / 2); // Left alone, he never hears the talk.
    EXPECT_FALSE(global.done);
    ASSERT_TRUE(player.playUntil([] { return global.done; }, aMinute * 2));
    EXPECT_FALSE(isTalking());
    ASSERT_TRUE(player.playUntil(rmScene, aMinute * 2));
    EXPECT_EQ(global.level, rmSewersEntrance);
}

INSTANTIATE_TEST_SUITE_P(Shed, TheShedOnEachSeed, testing::Range(0, 2));

} // namespace
} // namespace palmora
