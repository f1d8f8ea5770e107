#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/weapon.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "presentation/conversation.hpp"
#include "runtime/snapshot.hpp"
#include "world/door.hpp"

// The scenes of the detective's nightmare: Pell's interview room, the carts of the studio, the chief and the patrol
// at the door.

namespace palmora {
namespace {

constexpr int tenSeconds = 620;

int fieldOf(KindId kind, std::string_view name) {
    Instance* one = first(kind);
    return one ? static_cast<int>(findField(*one, name)->read().integer()) : -1;
}

objPlayer& copAt(Point at, Sprite holding = sprCopWalkUnarmed) {
    auto& cop = *spawn(kindOf<objCop>, at).as<objPlayer>();
    cop.sprite_index = holding;
    return cop;
}

/// Steps on, skipping every page as soon as it is shown, until the condition holds.
bool skipTalkUntil(playtest::Stage& game, const std::function<bool()>& condition, int frames) {
    return game.stepUntil(
        [&] {
            destroyAll<objConversation>();
            return condition();
        },
        frames);
}

struct Nightmare : GameTest {};

TEST_F(Nightmare, TheDummyShutsEveryDoorComesNoFasterThanOneAndAHalfAndTakesHimByTheThroat) {
    game.enter(rmNightmareFloor2);
    game.step(3);
    for (objEditorDoorV& door : all<objEditorDoorV>()) {
        door.image_angle = 80;
        door.swingspeed = 4;
    }
    copAt({330, 350});
    game.step(30); // Pell's first page, while the doors swing to.
    EXPECT_TRUE(exists<objConversation>());
    EXPECT_FALSE(livingPlayer()->active);
    constexpr int chasing = 9;
    ASSERT_TRUE(skipTalkUntil(
        game, [] { return fieldOf(kindOf<objPhantom>, "state") == chasing; }, tenSeconds));

    double fastest = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            if (const Instance* pell = first(kindOf<objPhantom>))
                fastest = max(fastest, pell->speed.get());
            return exists(kindOf<objPhantomChokeCop>);
        },
        tenSeconds));
    EXPECT_LE(fastest, 1.5 + 1e-9);
    EXPECT_GT(fastest, 1);
    EXPECT_FALSE(exists<objPlayer>());
    EXPECT_FALSE(exists(kindOf<objPhantom>));
    int doors = 0;
    for (const objEditorDoorV& door : all<objEditorDoorV>()) {
        EXPECT_DOUBLE_EQ(door.image_angle, 0);
        EXPECT_TRUE(door.solid);
        ++doors;
    }
    EXPECT_EQ(doors, 10);
}

/// While nobody plays (during a finishing move, say), none of the dream's directors starts.
TEST_F(Nightmare, NoDirectorStartsWhileThereIsNoPlayer) {
    struct Director {
        Room room;
        KindId kind;
        Point at;
    };
    const Director directors[] = {
        {rmNightmareFloor2, kindOf<objPhantom>, {318, 400}},
        {rmNightmarePoliceOffice, kindOf<objPoliceChief>, {286, 164}},
        {rmNightmareFloor2MovieSet, kindOf<objGolfCart>, {330, 400}},
        {rmNightmareFloor6, kindOf<objPolicePoint2>, {240, 50}},
    };
    for (const Director& director : directors) {
        SCOPED_TRACE(nameOf(director.room));
        game.arena(640, 480, director.room);
        spawn(director.kind, director.at);
        game.step(60);
        EXPECT_EQ(fieldOf(director.kind, "state"), 0);
        EXPECT_FALSE(exists<objConversation>());
    }
}

/// A loop of the choke is 50 steps. Clicks in the first two do nothing; the first click after them throws him off.
TEST_F(Nightmare, ClicksDuringTheFirstTwoTurnsOfTheChokeDoNothing) {
    game.arena(608, 480, rmNightmareFloor2);
    Instance& choke = spawn(kindOf<objPhantomChokeCop>, {200, 200});
    choke.image_angle = 0;
    for (int turn = 0; turn < 9; ++turn) {
        game.step(10);
        game.tap(Key::MouseLeft);
    }
    EXPECT_TRUE(exists(kindOf<objPhantomChokeCop>));
    EXPECT_FALSE(exists<objPlayer>());
    game.step(10);
    ASSERT_GE(fieldOf(kindOf<objPhantomChokeCop>, "done"), 2);
    game.tap(Key::MouseLeft);
    game.step();

    EXPECT_FALSE(exists(kindOf<objPhantomChokeCop>));
    const objPlayer* cop = first<objPlayer>();
    ASSERT_NE(cop, nullptr);
    EXPECT_TRUE(cop->is<objCop>());
    EXPECT_FALSE(cop->active);
    EXPECT_EQ(cop->sprite_index, sprCopPush);
    const Instance* dummy = first(kindOf<objPhantomFall>);
    ASSERT_NE(dummy, nullptr);
    EXPECT_GT(dummy->x, 200);
    EXPECT_DOUBLE_EQ(dummy->image_angle, 180);
}

/// The cart stands solid until he is to board it; then it lets him walk on, though he respects every solid thing.
TEST_F(Nightmare, TheCartOnTheSetLetsHimOnAndDrivesOffWithHimInALongFade) {
    game.enter(rmNightmareFloor2MovieSet);
    game.step(3);
    Instance& cart = *first(kindOf<objGolfCart>);
    EXPECT_TRUE(cart.solid);
    copAt({cart.x - 80, cart.y}).setControlled(true);
    constexpr int free = 2;
    ASSERT_TRUE(skipTalkUntil(
        game, [] { return fieldOf(kindOf<objGolfCart>, "state") == free; }, tenSeconds));
    EXPECT_TRUE(cart.solid);

    game.hold(Key::D);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && !livingPlayer()->visible; }, tenSeconds));
    game.release(Key::D);
    EXPECT_FALSE(cart.solid);
    EXPECT_LE(distance(livingPlayer()->position(), cart.position()), 4);

    ASSERT_TRUE(game.stepUntil(isLeavingRoom, 10));
    EXPECT_EQ(effector()->nextroom, rmNightmarePoliceOffice);
    EXPECT_EQ(effector()->song, musNightmare);
    int fade = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            ++fade;
            return inRoom(rmNightmarePoliceOffice);
        },
        tenSeconds));
    EXPECT_NEAR(fade, 65, 3);
}

/// From the chapter select: the stage's cart brings him in, with no restart on offer for the body that waits in his
/// place, and lets him off facing down the screen.
TEST_F(Nightmare, TheStagesCartBringsHimInWithNoRestartOnOffer) {
    game.chapter(23, false);
    ASSERT_TRUE(game.until(rmNightmarePoliceOffice, tenSeconds));
    bool offered = false;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            offered = offered || (effector() && effector()->drawrestart);
            return livingPlayer() != nullptr;
        },
        tenSeconds));
    EXPECT_FALSE(offered);
    EXPECT_FALSE(livingPlayer()->active);
    EXPECT_DOUBLE_EQ(livingPlayer()->dir, 270);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer()->active; }, tenSeconds));
    EXPECT_FALSE(exists<objPlayerDead>());
    EXPECT_GT(livingPlayer()->y, first(kindOf<objGolfCartDrive>)->y);
}

/// With the detective far off across the stage, the view stands nearer the chief than it would without him.
TEST_F(Nightmare, TheChiefDrawsTheCameraBeforeTheDetectiveComesNear) {
    const Point chief{302, 164};
    const auto viewAfterAWhile = [&](bool withChief) {
        game.arena(672, 448, rmNightmarePoliceOffice);
        if (withChief)
            spawn(kindOf<objPoliceChief>, {286, 164});
        copAt({600, 400}).setControlled(true);
        game.step(120);
        return distance(view.corner() + Point{view.width, view.height} * 0.5, chief);
    };
    const double alone = viewAfterAWhile(false);
    EXPECT_LT(viewAfterAWhile(true), alone - 20);
    EXPECT_EQ(fieldOf(kindOf<objPoliceChief>, "state"), 0);
}

/// An armed detective drops his gun once as he steps out under theirs; an unarmed one has nothing to drop. Either
/// way the volley ends in static and the apartment.
TEST_F(Nightmare, AtTheDoorHeDropsOnlyWhatHeHoldsAndTheVolleyEndsInStatic) {
    for (const Sprite holding : {sprCopWalk9mm, sprCopWalkUnarmed}) {
        SCOPED_TRACE(nameOf(holding));
        game.enter(rmNightmareFloor6);
        game.step(3);
        destroyAll<objWeapon>();
        copAt({240, 200}, holding).setControlled(true);
        game.hold(Key::W);
        ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && !livingPlayer()->active; }, tenSeconds));
        game.release(Key::W);
        game.step(30);
        EXPECT_EQ(count<objWeapon>(), holding == sprCopWalk9mm ? 1 : 0);

        constexpr int firing = 2;
        ASSERT_TRUE(skipTalkUntil(
            game, [] { return fieldOf(kindOf<objPolicePoint2>, "state") == firing; }, tenSeconds));
        EXPECT_NEAR(playerPosition().y, 96, 1e-5);
        ASSERT_TRUE(skipTalkUntil(game, isLeavingRoom, tenSeconds));
        EXPECT_EQ(effector()->nextroom, rmCopApartment3Floor2Part3);
        EXPECT_EQ(effector()->song, musFilmSet);
        EXPECT_GT(effector()->noise, 900);
        EXPECT_GT(game.timesPlayed(snd9mm), 0);
        EXPECT_EQ(count<objWeapon>(), holding == sprCopWalk9mm ? 1 : 0);
        game.enter(rmLevelTest);
        resetRoom(rmNightmareFloor6);
    }
}

} // namespace
} // namespace palmora
