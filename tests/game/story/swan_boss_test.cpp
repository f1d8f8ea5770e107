#include "assets/chapter25.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/story/swan_hall.hpp"
#include "player/death.hpp"
#include "story/chapter25/swan.hpp"

#include <cmath>
#include <set>

// The two-headed swan: its necks, its heads' open and shut guards, and its end.

namespace palmora {
namespace {

constexpr Point bodyAt{320, 200};

/// The body and its two heads as the shadows' meeting leaves them, on an empty floor.
struct SwanOnTheFloor : ArenaTest {
    objSwanBossBody* body = nullptr;
    objSwanChainsawHead* saw = nullptr;
    objSwanGunHead* gun = nullptr;

    SwanOnTheFloor() {
        body = &spawn<objSwanBossBody>(bodyAt);
        gun = &spawn<objSwanGunHead>(bodyAt - Point{swanNeckSpread, 0});
        saw = &spawn<objSwanChainsawHead>(bodyAt + Point{swanNeckSpread, 0});
    }

    static std::vector<NeckLink> linksOf(const SwanHead& head, double divisor, std::optional<int> burst) {
        std::vector<NeckLink> links;
        walkNeck(head, head.anchorOn(*first<objSwanBossBody>()), divisor, burst,
                 [&](const NeckLink& link) { links.push_back(link); });
        return links;
    }
};

TEST_F(SwanOnTheFloor, ABurstingNeckWhoseHeadLiesOnItsAnchorStaysStraight) {
    saw->moveTo(saw->anchorOn(*body));
    saw->dead = true;
    saw->sway = 20;
    saw->dir = 0; // At full bend, if the bend could be shared out over no length at all.
    const std::vector<NeckLink> links = linksOf(*saw, 2, 3);
    ASSERT_EQ(links.size(), 3U);
    for (const NeckLink& link : links) {
        EXPECT_TRUE(std::isfinite(link.angle));
        EXPECT_TRUE(std::isfinite(link.at.x) && std::isfinite(link.at.y));
    }
    EXPECT_EQ(links.front().frame, 1);
    EXPECT_EQ(links.back().frame, 2) << "the last link is the torn one";
    for (const NeckLink& link : links) {
        if (link.at != saw->position()) {
            EXPECT_NEAR(link.angle, directionTo(link.at, saw->position()), 1e-9) << "no bend";
        }
    }
}

TEST_F(SwanOnTheFloor, NecksAreWalkedInLinksOf22Pixels) {
    struct Case {
        Point headOffset; ///< From the chainsaw head's anchor.
        double sway;
        size_t freeLinks; ///< Before the stretched one.
    };
    const Case cases[] = {
        {{0, 0}, 0, 0},   // On the anchor: only a stretched link of no length.
        {{20, 0}, 40, 0}, // Within one link: only the stretched one.
        {{110, 0}, 0, 4}, // Straight: four whole links, and the fifth stretched over what is left.
    };
    for (const Case& c : cases) {
        saw->moveTo(saw->anchorOn(*body) + c.headOffset);
        saw->sway = c.sway;
        saw->dir = 0;
        const std::vector<NeckLink> links = linksOf(*saw, saw->swayDivisor(), std::nullopt);
        ASSERT_EQ(links.size(), c.freeLinks + 1) << c.headOffset.x << " sway " << c.sway;
        const NeckLink& closing = links.back();
        const Point end = closing.at + polar(closing.xscale * swanLinkLength, closing.angle);
        EXPECT_LT(distance(end, saw->position()), 1e-6) << "the neck ends at the head";
        for (size_t i = 1; i + 1 < links.size(); ++i)
            EXPECT_NEAR(distance(links[i - 1].at, links[i].at), swanLinkLength, 1e-9);
    }

    // Bent straight back from its head all the way, it gives up after ceil(110 / 22) + 4 links.
    gun->dead = true;
    gun->sway = 180;
    gun->dir = 0;
    gun->moveTo(gun->anchorOn(*body) + Point{110, 0});
    EXPECT_EQ(linksOf(*gun, gun->swayDivisor(), std::nullopt).size(), 9U + 1);
}

TEST_F(SwanOnTheFloor, TheChainsawHeadDiesOnlyWhileItHangsOpen) {
    struct Case {
        Sprite sprite;
        double frame;
        bool dies;
    };
    const Case cases[] = {
        {sprSwanChainsawHeadMove, 2, false},
        {sprSwanChainsawHeadAttack, 6, false}, // Mid-saw, the blade is out.
        {sprSwanChainsawHeadAttack, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        saw->dead = false;
        saw->setMotion(0, 0);
        saw->moveTo({320, 300});
        body->state = objSwanBossBody::State::Fighting;
        saw->attack = objSwanChainsawHead::Attack::Rest;
        saw->wait = 30;
        saw->sprite_index = c.sprite;
        saw->image_index = c.frame;
        saw->image_speed = 0;
        destroyAll<objPlayer>();
        objPlayer& son = dynamic_cast<objPlayer&>(spawn(kindOf<objSonLSD>, {320, 310}));
        son.sprite_index = sprSonAttackAxeLSD;
        game.step(1);
        EXPECT_EQ(saw->dead, c.dies);
    }
}

TEST_F(SwanOnTheFloor, TheGunHeadCannotBeKilledWhileTheChainsawHeadLives) {
    body->state = objSwanBossBody::State::Fighting;
    gun->sprite_index = sprSwanChainsawHeadMove;
    gun->alarm[0] = 1; // The other head has just sawed.
    game.step(2);
    EXPECT_EQ(gun->sprite_index, sprSwanGunHeadAttackInvincible);
    saw->dead = true;
    gun->sprite_index = sprSwanChainsawHeadMove;
    gun->alarm[0] = 1;
    game.step(2);
    EXPECT_EQ(gun->sprite_index, sprSwanGunHeadAttack);
}

TEST_F(SwanOnTheFloor, BothHeadsDeadBurstTheNecksAndTheBodyGoesLeavingThem) {
    body->state = objSwanBossBody::State::Fighting;
    for (SwanHead* head : {static_cast<SwanHead*>(saw), static_cast<SwanHead*>(gun)}) {
        head->dead = true;
        head->sprite_index = sprSwanHeadDie;
    }
    saw->moveTo(saw->anchorOn(*body) + Point{0, 100}); // Four links, one more for the stretched end.
    gun->moveTo(gun->anchorOn(*body));                 // No links but the stretched one, which bursts too.
    game.step(1);
    EXPECT_EQ(saw->times, 5);
    EXPECT_EQ(gun->times, 1);
    game.step(1);
    EXPECT_EQ(saw->times, 4) << "the first burst comes at once";
    EXPECT_EQ(gun->times, 0);
    game.step(12);
    EXPECT_EQ(saw->times, 4) << "then twelve quiet steps";
    game.step(1);
    EXPECT_EQ(saw->times, 3);
    ASSERT_TRUE(game.stepUntil([&] { return body->state == objSwanBossBody::State::Dying; }, 100));
    EXPECT_EQ(saw->times, 0);
    ASSERT_TRUE(game.stepUntil([] { return !exists<objSwanBossBody>(); }, 40));
    EXPECT_TRUE(exists<objSwanChainsawHead>() && exists<objSwanGunHead>()) << "the dead heads stay where they lie";
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

/// The son comes up the stairs into the ballroom, where the two shadows glide in from beyond the glass.
struct SwanArrival : GameTest {
    SwanArrival() { arriveInTheSwansHall(game); }
};

TEST_F(SwanArrival, TheShadowsMeetOnTheirLineAndTheSwanIsThereHoldingHimUntilItHasRoared) {
    const double line = first(kindOf<objSwanShadow>)->y;
    ASSERT_EQ(count(kindOf<objSwanShadow>), 2);
    for (const Instance& shadow : all(kindOf<objSwanShadow>))
        EXPECT_EQ(shadow.y, line) << "the two shadows glide on one line";
    game.hold(Key::W); // Up the hall until the shadows come into view and hold him.
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 400));
    game.release(Key::W);
    ASSERT_TRUE(game.stepUntil([] { return exists<objSwanBossBody>(); }, 600));
    EXPECT_FALSE(exists(kindOf<objSwanShadow>));
    const objSwanBossBody* body = first<objSwanBossBody>();
    EXPECT_EQ(body->position(), (Point{roomWidth() / 2, line}));
    EXPECT_EQ(first<objSwanGunHead>()->position(), (body->position() - Point{swanNeckSpread, 0}));
    EXPECT_EQ(first<objSwanChainsawHead>()->position(), (body->position() + Point{swanNeckSpread, 0}));
    EXPECT_GT(effector()->whitealpha, 0);

    game.step(219);
    EXPECT_FALSE(livingPlayer()->active) << "held through the roar";
    EXPECT_EQ(body->state, objSwanBossBody::State::Roaring);
    game.step(1);
    EXPECT_EQ(body->state, objSwanBossBody::State::Fighting);
    EXPECT_TRUE(livingPlayer()->active);
}

TEST_F(SwanArrival, TwoSmallerShadowsDiveAcrossTheHallAMinuteApartAndNoThird) {
    std::vector<int> launchedAt;
    std::set<InstanceId> seen;
    for (int step = 0; step < 400; ++step) {
        for (const Instance& dive : all(kindOf<objSwanShadowDive>))
            if (seen.insert(dive.id()).second)
                launchedAt.push_back(step);
        game.step(1);
    }
    ASSERT_EQ(launchedAt.size(), 2U);
    EXPECT_EQ(launchedAt[1] - launchedAt[0], 60);
}

} // namespace
} // namespace palmora
