/*
 * Puts enemies and a player into an arena, steps the game and checks the alert states, positions,
 * shots and bodies that result. An enemy stands at the shared point post unless a test gives
 * another place, and the player is placed relative to it, in the open or behind a wall, furniture
 * or glass. Tests that loop over kinds lay a new arena for each pass, so that walls, bodies and
 * alerts of one case don't reach the next. Where the order matters, a test first waits for an
 * alert and only then moves the player or removes an obstacle.
 */
#include "enemy_test.hpp"

#include "combat/weapon.hpp"
#include "enemies/families.hpp"
#include "frame/walls.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

using Behaviour = EnemyTest;

/// Every written kind of the six families that fights, by way of the catalog, so that none can be left out.
std::vector<KindId> fighters() {
    std::vector<KindId> kinds;
    for (const std::string_view name : catalog::kindNames()) {
        const KindId kind = findKind(name);
        // The grandparent must be objEnemy itself, which takes kinds exactly two levels below it
        // and leaves out the families, one level below. The parent is tested first because a root
        // kind has none to ask further.
        if (isWritten(kind) && parentOf(kind) && parentOf(parentOf(kind)) == kindOf<objEnemy>)
            kinds.push_back(kind);
    }
    return kinds;
}

TEST_F(Behaviour, EveryKindKillsAPlayerWhoStandsInSightAndThenCalmsDown) {
    // The lower bound keeps the loop from passing with few or no kinds, should the filter in
    // fighters() stop matching.
    ASSERT_GE(fighters().size(), 47U);
    for (const KindId kind : fighters()) {
        SCOPED_TRACE(nameOf(kind));
        game.arena();
        enemy(kind);
        player(post + Point{90, 0}).energie = 0;
        ASSERT_TRUE(untilThereIs<objPlayerDead>(400));
        game.step(20);
        EXPECT_EQ(count<objPlayer>(), 1);
        for (const objEnemy& survivor : all<objEnemy>())
            EXPECT_EQ(survivor.alert, Alert::AtRest);
    }
}

TEST_F(Behaviour, NobodyAttacksWhileThereIsNoPlayer) {
    // The attacking state is forced on them, since with no player in the arena nothing else would
    // bring it about.
    for (const KindId kind : fighters())
        enemy(kind).alert = Alert::Attacking;
    const int before = count<objEnemy>();
    game.step(60);
    EXPECT_EQ(count<objEnemy>(), before);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FALSE((exists<objShell, objPlayerDead>()));
}

TEST_F(Behaviour, AGunmanClosesToFiringDistanceAndFiresUntilEmpty) {
    objEnemy& gunman = enemy<objEGangPatrol>(post, sprEGangWalk9mm);
    gunman.ammo = 3;
    const objPlayer& target = player(post + Point{250, 0});
    game.step(300);
    EXPECT_EQ(gunman.alert, Alert::Attacking);
    // He starts 250 away and must end between 90 and 120 from the target.
    EXPECT_NEAR(distance(gunman.position(), target.position()), 105, 15);
    // Three rounds give three shots, and 300 steps leave time for a fourth if the ammo were not
    // counted down.
    EXPECT_EQ(game.timesPlayed(snd9mm), 3);
    EXPECT_EQ(gunman.sprite_index.get(), sprEGangWalk9mm);
}

TEST_F(Behaviour, AcrossFurnitureAGunmanStandsAndFiresButABrawlerGoesRound) {
    screen<objFurniture>(300);
    const objEnemy& gunman = enemy<objEMafiaStatic>();
    player(post + Point{200, 0});
    ASSERT_TRUE(untilThereIs<objEBullet>(60));
    EXPECT_EQ(gunman.alert, Alert::AcrossFurniture);
    EXPECT_EQ(gunman.position(), post);

    // The bullets go along with the gunman, or one still in flight could kill the player and pass
    // for the brawler's work.
    destroyAll<objEnemy, objEBullet>();
    const objEnemy& brawler = enemy<objEMafiaMeleePatrol>();
    ASSERT_TRUE(untilAlert(brawler, Alert::Searching, 20));
    EXPECT_TRUE(untilThereIs<objPlayerDead>(200));
}

TEST_F(Behaviour, ASentryWhoLosesThePlayerSearchesAndThenReturnsToHisPost) {
    // The wall covers x from 0 to 560, so a player below it is out of sight but can still be
    // reached round its right end.
    obstacle(kindOf<objWall>, {0, 320, 560, 328});
    const objEnemy& sentry = enemy<objEGangStatic>();
    objPlayer& target = player(post + Point{100, 0});
    ASSERT_TRUE(untilAlert(sentry, Alert::Attacking, 20));
    target.moveTo({400, 400});
    game.step(20);
    EXPECT_EQ(sentry.alert, Alert::Searching);
    EXPECT_TRUE(sentry.onPath());

    target.moveTo({20, 20});
    ASSERT_TRUE(untilAlert(sentry, Alert::AtRest, 400));
    target.moveTo({20, 460});
    // Both conditions are needed: the line above has already seen him at rest, which can happen
    // before he is back at his post.
    EXPECT_TRUE(game.stepUntil([&] { return sentry.position() == post && sentry.alert == Alert::AtRest; }, 2000));
}

TEST_F(Behaviour, OnlyAWanderingPoliceOfficerFollowsAHiddenPlayerToTheEnd) {
    for (const KindId kind : {kindOf<objEGangRandom>, kindOf<objEPoliceRandom>}) {
        game.arena(1200, 480);
        const objEnemy& gunman = enemy(kind);
        objPlayer& target = player(post + Point{100, 0});
        ASSERT_TRUE(untilAlert(gunman, Alert::Attacking, 20));
        target.moveTo({600, 240});
        game.step(40);
        target.moveTo({1150, 240});
        game.step(250);
        // One comparison covers both kinds: the gang member must be at rest by now, while the
        // officer may be in any other state.
        EXPECT_EQ(gunman.alert != Alert::AtRest, kind == kindOf<objEPoliceRandom>);
    }
}

TEST_F(Behaviour, EachGunmanDealsInHisOwnWayWithAPlayerWhomNoPathReaches) {
    const struct {
        KindId kind;
        Alert now, orNow; ///< Where he has settled after a while.
    } cases[] = {
        {kindOf<objEGangStatic>, Alert::AtRest, Alert::AtRest},
        {kindOf<objColombianPatrol>, Alert::AtRest, Alert::AtRest},
        {kindOf<objEPolicePatrol>, Alert::AtRest, Alert::AtRest},
        {kindOf<objGuardRandom>, Alert::Searching, Alert::Waiting},
        {kindOf<objEPoliceStatic>, Alert::Searching, Alert::Searching},
        {kindOf<objEPoliceRandom>, Alert::Searching, Alert::Searching},
    };
    // The middle of a closed cell whose four walls, each 8 thick, leave 368 to 432 free in both
    // directions.
    constexpr Point cell{400, 400};
    for (const auto& [kind, now, orNow] : cases) {
        SCOPED_TRACE(nameOf(kind));
        game.arena();
        for (const Box& side :
             {Box{360, 360, 440, 368}, Box{360, 432, 440, 440}, Box{360, 360, 368, 440}, Box{432, 360, 440, 440}})
            obstacle(kindOf<objWall>, side);
        const objEnemy& gunman = enemy(kind);
        objPlayer& target = player(post + Point{100, 0});
        ASSERT_TRUE(untilAlert(gunman, Alert::Attacking, 20));
        // The player is moved in only after the gunman has begun to attack, so that there is a
        // pursuit to give up or go on with.
        target.moveTo(cell);
        game.step(200);
        EXPECT_FALSE(gunman.onPath());
        EXPECT_TRUE(isOneOf(gunman.alert, now, orNow)) << static_cast<int>(gunman.alert);
    }
}

TEST_F(Behaviour, PatrolsAndDogsCircleARoomWithoutLeavingIt) {
    const Box room{100, 100, 300, 300};
    for (const KindId kind : {kindOf<objEGangPatrol>, kindOf<objGuardMeleePatrol>, kindOf<objDogPatrol>}) {
        game.arena();
        for (const Box side : {Box{92, 92, 308, 100}, {92, 300, 308, 308}, {92, 92, 100, 308}, {300, 92, 308, 308}})
            obstacle(kindOf<objWall>, side);
        player({620, 460});
        const objEnemy& walker = enemy(kind);
        // Starts as a box without size at post and only ever grows, so a single step outside the
        // room still shows at the end.
        Box covered{post.x, post.y, post.x, post.y};
        for (int i = 0; i < 1200; ++i) {
            game.step();
            covered = {min(covered.left, walker.x), min(covered.top, walker.y), max(covered.right, walker.x),
                       max(covered.bottom, walker.y)};
        }
        EXPECT_TRUE(room.contains({covered.left, covered.top}) && room.contains({covered.right, covered.bottom}));
        // The smaller side counts: a walker who goes up and down one wall might cover 200 by 10,
        // and 10 fails.
        EXPECT_GT(min(covered.width(), covered.height()), 160) << nameOf(kind);
    }
}

TEST_F(Behaviour, NobodyChargesThroughGlass) {
    screen<objGlassPanel>(240, 240);
    player(post + Point{220, 0});
    for (const KindId kind :
         {kindOf<objEGangMeleeRandom>, kindOf<objEGangPatrol>, kindOf<objDogPatrol>, kindOf<objEMafiaFat>})
        enemy(kind).ammo = 0;
    game.step(300);
    // All four must still be there, or the loop below would say nothing about a missing one.
    EXPECT_EQ(count<objEnemy>(), 4);
    for (const objEnemy& charger : all<objEnemy>())
        EXPECT_LT(charger.x, 240) << nameOf(charger.kind());
}

TEST_F(Behaviour, GuardsIgnoreThePeacefulSonAndNobodyElseDoes) {
    global.style = SonStyle::Peaceful;
    player(post + Point{60, 0}, kindOf<objSon>).style = SonStyle::Peaceful;
    const objEnemy& sentry = enemy<objGuardStatic>();
    const objEnemy& patrol = enemy<objGuardMeleePatrol>(post + Point{0, 40});
    const objEnemy& mobster = enemy<objEMafiaStatic>();
    game.step(30);
    EXPECT_EQ(sentry.alert, Alert::AtRest);
    // The patrol has walked 30 pixels in 30 steps, straight on along his beat.
    EXPECT_EQ(patrol.position(), (post + Point{30, 40}));
    // The mobster shares the sentry's post, so his attack shows that the player could be seen from
    // there.
    EXPECT_EQ(mobster.alert, Alert::Attacking);
}

TEST_F(Behaviour, AnUnarmedEnemyFetchesAWeaponThatHeCanSee) {
    player({620, 460});
    const objEnemy& gunman = enemy<objEGangRandom>(post, sprEGangWalkUnarmed);
    Instance& wall = screen<objWall>(250);
    spawnWeapon(kindOf<objUzi>, post + Point{100, 0}, 7);
    game.step(60);
    // The wall hides the gun, so for now he stays where he is.
    EXPECT_LT(distance(gunman.position(), post), 2);

    wall.destroy();
    ASSERT_TRUE(game.stepUntil([] { return !exists<objWeapon>(); }, 60));
    EXPECT_EQ(gunman.sprite_index.get(), sprEGangWalkUzi);
    EXPECT_EQ(gunman.ammo, 7);

    // Picking up a bat changes his kind, so he is looked up afterwards by the melee kind.
    enemy<objEMafiaRandom>(post, sprEMafiaWalkUnarmed);
    spawnWeapon(kindOf<objBat>, post + Point{0, 60}, 0);
    ASSERT_TRUE(untilThereIs<objEMafiaMeleeRandom>(60));
    EXPECT_FALSE(exists<objEMafiaRandom>());
    EXPECT_EQ(first(kindOf<objEMafiaMeleeRandom>)->sprite_index.get(), sprEMafiaWalkBat);
}

TEST_F(Behaviour, AnUnarmedEnemyWithNothingToFetchBacksAway) {
    const objPlayer& bully = player(post + Point{20, 0});
    const objEnemy& coward = enemy<objEPoliceRandom>(post, sprPoliceWalkUnarmed);
    game.step(80);
    EXPECT_NEAR(distance(coward.position(), bully.position()), 65, 2);
}

TEST_F(Behaviour, OnlyADoorThatThePlayerSwungHardFellsThoseWhoCanFall) {
    const struct {
        KindId kind;
        Swinger swinger;
        double swingspeed;
        bool falls;
    } cases[] = {
        {kindOf<objEGangStatic>, Swinger::Player, -2, true},  {kindOf<objEGangStatic>, Swinger::Player, 1, false},
        {kindOf<objEGangStatic>, Swinger::Other, 9, false},   {kindOf<objEGangFat>, Swinger::Player, 2, true},
        {kindOf<objEMafiaFat>, Swinger::Player, 2, false},    {kindOf<objDogPatrol>, Swinger::Player, 2, false},
        {kindOf<objSoldierHiding>, Swinger::Player, 2, true}, {kindOf<objColombianDodger>, Swinger::Player, 2, true},
        {kindOf<objVictim3>, Swinger::Player, 2, false},      {kindOf<objVictim5>, Swinger::Player, 2, false},
        {kindOf<objVictim6>, Swinger::Player, 2, false},
    };
    for (const auto& [kind, swinger, swingspeed, falls] : cases) {
        SCOPED_TRACE(nameOf(kind));
        game.arena();
        objEditorDoorV& door = *screen<objEditorDoorV>(post.x - 8).as<objEditorDoorV>();
        door.swinger = swinger;
        door.swingspeed = swingspeed;
        // Calling endStep directly tests the door's swing as it was just set, with no full game
        // step in between to alter it.
        enemy(kind).endStep();
        const Instance* body = first(kindOf<objKnockedOut>);
        ASSERT_EQ(body != nullptr, falls);
        if (body) {
            EXPECT_TRUE(body->sprite_index.get());
            // The door stands to the left, so the body must fly right, within 20 degrees.
            // Comparing cosines treats 350 like 10, where comparing the angles would not.
            EXPECT_GE(dcos(body->direction), dcos(20));
        }
    }
}

} // namespace
} // namespace palmora
