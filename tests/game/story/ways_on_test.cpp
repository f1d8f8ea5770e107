#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "frame/camera.hpp"
#include "frame/exits.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "story/chapter14/stronghold.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

#include <functional>

// Each floor whose way on a newcomer could not find: where the player stands once it is clear, or once a scene has
// turned him loose, an arrow in view stands at the way on or points toward it from the edge of the view.

namespace palmora {
namespace {

/// How close to what it marks an arrow stands, and how close to the view's edge a marker that points toward it.
constexpr double besideIt = 30;
constexpr double atTheEdge = 64;
/// What the floor lacks lies here.
constexpr Point nowhere{-9999, -9999};

struct WayOnCase {
    std::string_view name;
    int chapter;
    Room room;
    /// Brings the room to the moment in question, and answers where its way on is.
    std::function<Point()> prepare;
    KindId player;
    Point standing;
    Sprite carrying = {}; ///< What he shows, where that decides what leads on.
};

void clearFloor() {
    destroyAll(kindOf<objEnemy>);
    destroyAll(kindOf<objPlayerDead>);
}

/// For the scenes whose state is their own.
void setState(KindId kind, int state) {
    Instance* scene = first(kind);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Fields(*scene).find("state").value().write(toJson(state)));
}

Point positionOf(KindId kind, Point offset = {}) {
    const Instance* thing = first(kind);
    return thing ? thing->position() + offset : nowhere;
}

/// Where the exit zone that leads to that room lies.
Point exitTo(Room room) {
    for (const objNextroom& exit : all<objNextroom>())
        if (exit.nextroom == room)
            return exit.position();
    return nowhere;
}

/// The start point of an open screen beside the edge that leads to that room: where its arrow stands.
Point startPointToward(Room room) {
    const std::pair<Way, Room> links[] = {
        {Way::Left, global.left}, {Way::Right, global.right}, {Way::Up, global.up}, {Way::Down, global.down}};
    constexpr double edgeReach = 30;
    for (const Instance& point : all(kindOf<objStartPoint>)) {
        const Point at = point.position();
        for (const auto& [edge, link] : links) {
            const bool nearIt =
                (edge == Way::Left && at.x < edgeReach) || (edge == Way::Right && at.x > roomWidth() - edgeReach) ||
                (edge == Way::Up && at.y < edgeReach) || (edge == Way::Down && at.y > roomHeight() - edgeReach);
            if (nearIt && link == room)
                return at;
        }
    }
    return nowhere;
}

/// Where a lift shows its arrow, inside the cabin.
Point liftArrow() {
    const Instance* lift = first(kindOf<objElevator>);
    return lift ? lift->position() + rotated({36, 36}, lift->image_angle) : nowhere;
}

Point axisOf(Way way) {
    switch (way) {
    case Way::Right: return {1, 0};
    case Way::Up: return {0, -1};
    case Way::Left: return {-1, 0};
    case Way::Down: return {0, 1};
    }
    return {};
}

/// How far the arrow stands from the edge of the view that it points to.
double fromTheEdgeItPointsTo(Point at, Way way) {
    switch (way) {
    case Way::Right: return view.x + view.width - at.x;
    case Way::Up: return at.y - view.y;
    case Way::Left: return at.x - view.x;
    case Way::Down: return view.y + view.height - at.y;
    }
    return 0;
}

bool isArrow(const DrawnSprite& drawn) {
    return drawn.sprite == sprArrow || drawn.sprite == sprGoArrow;
}

/// Beside the way on, or at the edge of the view and pointing that way, the way on lying beyond the edge.
bool signsTheWay(const DrawnSprite& arrow, Point wayOn) {
    if (distance(arrow.at, wayOn) < besideIt)
        return true;
    const Way way = static_cast<Way>(arrow.frame);
    const Point toward = wayOn - arrow.at;
    const Point axis = axisOf(way);
    const double along = toward.x * axis.x + toward.y * axis.y;
    const double edge = fromTheEdgeItPointsTo(arrow.at, way);
    return edge < atTheEdge && along > edge;
}

const WayOnCase cases[] = {
    {"TheSubwayStairsInTheFarCorner",
     13,
     rmSubwayUpstairs2,
     [] {
         destroyAll(kindOf<objGangLeader>);
         clearFloor();
         return positionOf(kindOf<objSubwayExit>);
     },
     kindOf<objWriter>,
     {181, 245}},
    {"TheSonsServiceLift",
     12,
     rmFansLevel5Floor5,
     [] {
         clearFloor();
         return liftArrow();
     },
     kindOf<objPlayerSwanChainsaw>,
     {150, 220}},
    {"TheLiftPastSarrowsLobby",
     23,
     rmCopApartment3Floor1,
     [] {
         global.done = true;
         return liftArrow();
     },
     kindOf<objCop>,
     {100, 400}},
    {"TheSquadAtTheReactorDoor",
     16,
     rmPowerPlantBuilding3,
     [] {
         clearFloor();
         return positionOf(kindOf<objSquadBlackPickLock>, {0, -24});
     },
     kindOf<objZazed>,
     {1200, 360}},
    {"TheCavesLiftOnceHeCarriesHisMan",
     16,
     rmPowerPlantBuilding3,
     [] {
         clearFloor();
         destroyAll(kindOf<objPowerPlantScene>);
         destroyAll(kindOf<objSquadJacketPowerPlant>);
         return liftArrow();
     },
     kindOf<objZazed>,
     {1200, 360},
     sprZazedWalkJacket},
    {"TheTunnelOnFromTheLift",
     16,
     rmPowerPlantCave1,
     [] { return positionOf(kindOf<objNextroom>); },
     kindOf<objZazed>,
     {160, 600}},
    {"TheDaylightAtTheTopOfTheCave",
     16,
     rmPowerPlantCave2,
     [] { return positionOf(kindOf<objCaveOpening>); },
     kindOf<objZazed>,
     {464, 600}},
    {"TheMascotBehindTheLowWall",
     10,
     rmSewersEntrance,
     [] {
         clearFloor();
         destroyAll(kindOf<objMaskMenu>);
         return positionOf(kindOf<objFanSewers>, {0, -24});
     },
     kindOf<objPlayerZebra>,
     {150, 440}},
    {"TheManholeOnceTheMascotHasSpoken",
     10,
     rmSewersEntrance,
     [] {
         clearFloor();
         destroyAll(kindOf<objMaskMenu>);
         first(kindOf<objFanSewers>)->visible = true;
         setState(kindOf<objFanSewers>, 8);
         return positionOf(kindOf<objSewerEntrance>, {28, 0});
     },
     kindOf<objPlayerZebra>,
     {150, 440}},
    {"TheVanOnceHeIsBackUpTheManhole",
     10,
     rmSewersEntrance,
     [] {
         clearFloor();
         destroyAll(kindOf<objMaskMenu>);
         setState(kindOf<objFanSewers>, 8);
         global.done = true;
         return positionOf(kindOf<objFansVan>);
     },
     kindOf<objPlayerZebra>,
     {268, 104}},
    {"TheLadderBackUpOnceTheLevelIsClear",
     10,
     rmSewersFloor1,
     [] {
         clearFloor();
         global.done = true;
         return positionOf(kindOf<objSewerLadder>, {-24, 0});
     },
     kindOf<objPlayerZebra>,
     {416, 90}},
    {"AFloorsOnlyWayOffFromItsFarEnd",
     15,
     rmMethLabFloor1,
     [] {
         clearFloor();
         destroyAll(kindOf<objCobraMaskMenu>);
         return positionOf(kindOf<objNextroom>);
     },
     kindOf<objPlayerCobra>,
     {448, 600}},
    {"TheVaultFromTheDoorBackToTheHall",
     22,
     rmBankBackRoom,
     [] {
         clearFloor();
         global.done = true;
         return exitTo(rmBankVault);
     },
     kindOf<objSon>,
     {96, 120}},
    {"TheTripsDoorOnFromTheStairsBackDown",
     25,
     rmLSDFloor1,
     [] {
         clearFloor();
         return exitTo(rmBearBoss);
     },
     kindOf<objSon>,
     {303, 600}},
    {"TheHutsWayOnUpTheIsland",
     9,
     rmJunglePlace1,
     [] {
         clearFloor();
         return startPointToward(rmJungle2);
     },
     kindOf<objZazed>,
     {40, 290}},
    {"TheCreeksWayOnWestFromTheFord",
     9,
     rmJungle3,
     [] {
         clearFloor();
         return startPointToward(rmJungle4);
     },
     kindOf<objZazed>,
     {416, 530}},
    {"TheDayJunglesWayOnEastFromTheTrailDown",
     14,
     rmDayJungle2,
     [] {
         clearFloor();
         return startPointToward(rmDayJungle3);
     },
     kindOf<objZazed>,
     {480, 60}},
    {"TheBeachsWayOnPastTheGeneral",
     14,
     rmOceanSide,
     [] {
         setState(kindOf<objSquadCards>, objSquadCards::released);
         setState(kindOf<objGeneralDrink>, objGeneralDrink::done);
         destroyAll(kindOf<objConversation>); // The squad's talk as he arrives.
         EXPECT_TRUE(exists(kindOf<objGeneral>));
         return startPointToward(rmJungleDayScene);
     },
     kindOf<objZazed>,
     {363, 170},
     sprZazedWalkMachinegun},
    {"TheCarDownTheStreetOnceTheLevelIsDone",
     15,
     rmMethLabFloor1,
     [] {
         clearFloor();
         destroyAll(kindOf<objCobraMaskMenu>);
         global.done = true;
         return positionOf(kindOf<objCobraCar>);
     },
     kindOf<objPlayerCobra>,
     {424, 240}},
    {"TullFromTheStreet",
     17,
     rmBikerBar,
     [] {
         return positionOf(kindOf<objBikerBroken>, {-24, 0});
     },
     kindOf<objWriter>,
     {150, 530}},
    {"TheDoormanOnceHeHasTurnedRookeAway",
     5,
     rmCasinoFloor1,
     [] {
         setState(kindOf<objCasinoGuard>, 4);
         return positionOf(kindOf<objCasinoGuard>);
     },
     kindOf<objWriter>,
     {404, 690}},
    {"TheFloorToCallForHelpFrom",
     5,
     rmCasinoFloor1,
     [] {
         destroyAll(kindOf<objCasinoGuard>);
         spawn(kindOf<objAskForHelp>, {400, 598});
         return Point{408, 544};
     },
     kindOf<objWriter>,
     {404, 640}},
};

void PrintTo(const WayOnCase& row, std::ostream* out) {
    *out << row.name;
}

struct WaysOn : GameTest, testing::WithParamInterface<WayOnCase> {};

TEST_P(WaysOn, AnArrowInViewMarksTheWayOnOrPointsTowardIt) {
    const WayOnCase& row = GetParam();
    game.chapter(row.chapter, false);
    game.step();
    game.enter(row.room);
    game.step(2);
    const Point wayOn = row.prepare();
    ASSERT_NE(wayOn.x, nowhere.x) << "the floor has no such way";
    if (const objPlayer* placed = livingPlayer(); !placed || placed->kind() != row.player) {
        destroyAll(kindOf<objPlayer>);
        spawn(row.player, row.standing);
    }
    objPlayer* player = livingPlayer();
    ASSERT_NE(player, nullptr);
    player->moveTo(row.standing);
    if (row.carrying)
        player->sprite_index = row.carrying;
    player->visible = true;
    player->setControlled(true);
    scrCenterOn(row.standing);
    game.step(80);
    ASSERT_EQ(livingPlayer(), player);
    ASSERT_TRUE(player->active);

    bool signed_ = false;
    for (const DrawnSprite& drawn : game.lastFrame().picture.sprites) {
        if (!isArrow(drawn) || !liesInView(drawn.at))
            continue;
        signed_ |= signsTheWay(drawn, wayOn);
    }
    EXPECT_TRUE(signed_) << "nothing in view leads to " << wayOn.x << "," << wayOn.y << " from a view at " << view.x
                         << "," << view.y;
}

/// Back on the floor where his car waits, with the level cleared, the stairs up are no longer the way on.
struct WaysOnOnceClear : GameTest {};

TEST_F(WaysOnOnceClear, TheFloorWithTheCarPointsNobodyBackUpItsOnlyStairs) {
    game.chapter(15, false);
    game.step();
    game.enter(rmMethLabFloor1);
    game.step(2);
    clearFloor();
    destroyAll(kindOf<objCobraMaskMenu>);
    global.done = true;
    objPlayer* player = livingPlayer();
    ASSERT_NE(player, nullptr);
    player->moveTo({448, 600});
    player->setControlled(true);
    scrCenterOn(player->position());
    game.step(80);
    const Point stairs = positionOf(kindOf<objNextroom>);
    for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
        EXPECT_FALSE(isArrow(drawn) && liesInView(drawn.at) && signsTheWay(drawn, stairs))
            << drawn.at.x << "," << drawn.at.y;
}

/// On the beach the edges take nobody whom the general has not yet armed: nothing points him past the bar.
TEST_F(WaysOnOnceClear, TheBeachPointsNobodyOnBeforeTheGeneralHasArmedHim) {
    game.chapter(14, false);
    game.step();
    game.enter(rmOceanSide);
    game.step(2);
    setState(kindOf<objSquadCards>, objSquadCards::released);
    destroyAll(kindOf<objConversation>);
    objPlayer* player = livingPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->sprite_index, sprZazedWalkUnarmed);
    player->moveTo({363, 170});
    player->setControlled(true);
    scrCenterOn(player->position());
    game.step(80);
    ASSERT_TRUE(isPlayerFreeToWalk());
    const Point edge = startPointToward(rmJungleDayScene);
    for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
        EXPECT_FALSE(isArrow(drawn) && liesInView(drawn.at) && signsTheWay(drawn, edge))
            << drawn.at.x << "," << drawn.at.y;
}

INSTANTIATE_TEST_SUITE_P(Floors, WaysOn, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<WayOnCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace palmora
