#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter9/tiki_bar.hpp"
#include "story/generals.hpp"
#include "story/scene.hpp"

// The bar on the island, where the sergeant is interviewed and photographed, and the first camp's briefing.

namespace palmora {
namespace {

constexpr Point writerAt{352, 372};

/// Pages through whatever is said.
void hearEverything(playtest::Stage& game) {
    while (game.stepUntil(isTalking, 40)) {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
    }
}

struct Photograph : GameTest {
    /// The sergeant, the writer and the photographer; the interview over and the walk to the spot about to begin.
    void setUp(Point sergeant, Point photographerAt) {
        game.arena(640, 480, rmTikiBar,
                   {{kindOf<objWarWriter>, writerAt, 160},
                    {kindOf<objWarPhotographer>, photographerAt},
                    {kindOf<objZazed>, {313, 200}, 90}});
        game.step(2);
        lockPlayer();
        writer().state = objWarWriter::WalkToSpot;
        livingPlayer()->moveTo(sergeant);
    }
    objWarWriter& writer() { return *first<objWarWriter>(); }
    objPlayer& sergeant() { return *livingPlayer(); }
};

TEST_F(Photograph, HeIsWalkedOntoTheSpotExactlyFromAFractionOfAPixelAway) {
    setUp({320.5, 340.5}, {232, 356});
    ASSERT_TRUE(game.stepUntil([&] { return writer().state == objWarWriter::Comrade; }, 600))
        << "stuck at " << toJson(sergeant().position()).dump();
    EXPECT_EQ(sergeant().y, objWarWriter::spotY);
    EXPECT_GE(sergeant().x, objWarWriter::spotLeft);
    EXPECT_LE(sergeant().x, objWarWriter::spotRight);
    EXPECT_FALSE(sergeant().active);
}

TEST_F(Photograph, HeTurnsForThePictureWhicheverSideOfEastTheCameraIs) {
    // Due east of the spot the pose faces 5 degrees short of it, which is written below 0.
    for (const Point camera : {Point{420, 356}, Point{420, 350}, Point{232, 356}, Point{313, 460}}) {
        SCOPED_TRACE(toJson(camera).dump());
        setUp({313, 356}, camera);
        ASSERT_TRUE(game.stepUntil([&] { return writer().state == objWarWriter::Comrade; }, 600));
        EXPECT_TRUE(game.stepUntil([&] { return writer().state == objWarWriter::Pose; }, 60))
            << "facing " << sergeant().dir << " for " << writer().dir;
    }
}

TEST_F(Photograph, ThePrintIsHisForOneClickOnlyOnceTheWriterIsDone) {
    setUp({313, 356}, {232, 356});
    objWarPhotographer& camera = *first<objWarPhotographer>();
    sergeant().moveTo(camera.position() + Point{30, 0});
    game.tap(Key::MouseLeft); // Too soon: the picture has not been taken.
    game.step(2);
    EXPECT_FALSE(camera.state);

    sergeant().moveTo({313, 356});
    ASSERT_TRUE(game.stepUntil([&] { return writer().state >= objWarWriter::Afterword; }, 2000));
    hearEverything(game);
    ASSERT_TRUE(game.stepUntil([&] { return writer().state == objWarWriter::WaitForPrint; }, 600));
    EXPECT_TRUE(sergeant().active);
    EXPECT_EQ(sergeant().sprite_index.get(), sprZazedWalkUnarmed);

    sergeant().moveTo(camera.position() + Point{60, 0}); // Out of reach.
    game.tap(Key::MouseLeft);
    game.step(2);
    EXPECT_FALSE(camera.state);
    EXPECT_TRUE(game.drew(sprArrow)) << "the print is held out";

    sergeant().moveTo(camera.position() + Point{30, 0});
    game.tap(Key::MouseLeft);
    game.step(2);
    EXPECT_TRUE(camera.state);
    EXPECT_EQ(writer().state, objWarWriter::Done);
    game.step(10);
    EXPECT_EQ(camera.image_index, 79);
    EXPECT_FALSE(game.drew(sprArrow));
}

TEST_F(Photograph, AnArrowShowsTheSergeantWhereTheWriterWaitsUntilTheInterviewBegins) {
    game.arena(640, 480, rmTikiBar, {{kindOf<objWarWriter>, writerAt, 160}, {kindOf<objZazed>, {313, 120}, 90}});
    for (const Point from : {Point{313, 120}, Point{600, 200}}) {
        sergeant().moveTo(from);
        game.step(2);
        EXPECT_TRUE(game.drew(sprArrow)) << from.x;
    }
    sergeant().moveTo(writerAt + Point{-40, 0});
    game.step(2);
    ASSERT_TRUE(isTalking());
    EXPECT_FALSE(game.drew(sprArrow));
}

TEST_F(Photograph, NobodyIsWalkedOrAskedWithoutAPlayer) {
    setUp({313, 200}, {232, 356});
    writer().state = 0;
    sergeant().moveTo({313, 330}); // Where he was last seen is well within the writer's reach.
    sergeant().destroy();
    game.step(30);
    EXPECT_EQ(writer().state, 0);
    EXPECT_FALSE(isTalking());
}

// ---- The sergeant getting off his stool ----

TEST(BarStool, HeGetsUpPushesTheStoolBackAndWalksOffAsThePlayer) {
    playtest::Stage game;
    game.arena(640, 480, rmTikiBar,
               {{kindOf<objTikiChair>, {400, 118}},
                {kindOf<objTikiChair>, {300, 118}},
                {kindOf<objWarZazed>, {400, 118}, 90}});
    first<objWarZazed>()->sprite_index = sprZazedSitBar;
    game.step(2);
    EXPECT_FALSE(livingPlayer());
    EXPECT_EQ(playerPosition(), (Point{400, 118})); // The seated figure answers for the player meanwhile.
    hearEverything(game);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 600));
    objPlayer& sergeant = *livingPlayer();
    EXPECT_TRUE(sergeant.is<objZazed>());
    EXPECT_TRUE(sergeant.active);
    EXPECT_TRUE(sergeant.aimon);
    EXPECT_EQ(sergeant.x, 336);
    EXPECT_FALSE(exists<objWarZazed>());
    for (const objTikiChair& stool : all<objTikiChair>()) {
        if (stool.x == 400)
            EXPECT_GT(stool.y, 118); // His has skidded back ...
        else
            EXPECT_EQ(stool.y, 118); // ... and the empty one stands.
    }
}

// ---- The jeep ----

TEST(SquadJeep, TakesTheSergeantWheneverHeClimbsInAndQuillonAfterHim) {
    constexpr Point jeepAt{500, 300};
    playtest::Stage game;
    game.arena(
        640, 480, rmTikiBar,
        {{kindOf<objWarJacket>, {380, 300}}, {kindOf<objZazed>, {420, 300}}, {kindOf<objMilitaryJeepUSA>, jeepAt}});
    game.step(5);
    ASSERT_TRUE(livingPlayer());
    objWarJacket& quillon = *first<objWarJacket>();
    quillon.persistent = true;
    game.hold(Key::D); // Into its flank.
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 120));
    game.release(Key::D);
    EXPECT_FALSE(quillon.persistent);
    const double quillonWasAt = quillon.x;
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->visible; }, 120));
    EXPECT_LE(distance(livingPlayer()->position(), jeepAt), 12);
    EXPECT_GT(quillon.x, quillonWasAt);
    EXPECT_TRUE(game.stepUntil([] { return inRoom(rmCamp1); }, 30 + 60)); // The engine runs 30 steps, then the fade.
}

// ---- The first camp ----

struct Briefing : GameTest {
    static constexpr Point tableAt{200, 360};

    void SetUp() override {
        game.arena(640, 480, rmCamp1,
                   {{kindOf<objWeaponTable>, tableAt},
                    {kindOf<objGeneralTalk1>, {156, 348}},
                    {kindOf<objZazed>, {400, 300}, 180}});
        game.step(2);
        livingPlayer()->sprite_index = sprZazedWalkUnarmed;
    }
    bool isOpen() { return findField(*first(kindOf<objWeaponTable>), "on")->read().integer() == 1; }
};

TEST_F(Briefing, TheTableOpensTheStepAfterTheBriefingIsDismissedWhereverHeHasGone) {
    // The strip beside the table is open at its edges: on the table's own row nothing happens.
    livingPlayer()->moveTo(tableAt + Point{30, 0});
    game.step(5);
    EXPECT_FALSE(isTalking());

    livingPlayer()->moveTo(tableAt + Point{30, -12});
    ASSERT_TRUE(game.stepUntil(isTalking, 5));
    EXPECT_TRUE(livingPlayer()->active); // He is not held.
    livingPlayer()->moveTo({500, 200});
    game.step(30);
    EXPECT_FALSE(isOpen());
    while (isTalking()) {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
        game.step(1);
    }
    game.step(1);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(first<objGeneralTalk1>()->talked);
    game.step(120);
    EXPECT_FALSE(isTalking()); // Once only.
}

} // namespace
} // namespace palmora
