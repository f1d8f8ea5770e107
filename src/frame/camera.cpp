/*
 * Moves and tilts the one shared view, then holds it to what the current room allows. The easing
 * and tilting helpers only set the view; scrCenterOn and scrCameraPan end with scrLimitView, so
 * that the limits act on the finished position. scrLimitView handles a few special rooms first and
 * the table last, which gives the table the last word.
 */
#include "frame/camera.hpp"

#include "editor/cutscene.hpp"
#include "frame/effector.hpp"

#include <limits>

namespace palmora {
namespace {

constexpr double panFraction = 0.05;
constexpr double tiltPerPixel = -0.00625;
constexpr double jungleMargin = 12;

/// How far one side of the view may go: to a coordinate, or to an offset from the room's right or bottom edge.
struct Limit {
    // Empty, as {} in the table makes it, leaves that side free.
    std::optional<double> at;
    bool fromFarEdge = false;

    constexpr Limit() = default;
    constexpr Limit(double coordinate) : at(coordinate) {}
};

// edge(-4) stops the view 4 px inside the room's far edge, and edge(25) lets it go 25 px beyond.
constexpr Limit edge(double offset = 0) {
    Limit limit(offset);
    limit.fromFarEdge = true;
    return limit;
}

constexpr double slight = 1.25;

/// Where the view is too large to obey both of a pair, right and bottom win.
struct ViewLimits {
    std::initializer_list<Room> rooms;
    Limit left = {}, top = {}, right = {}, bottom = {};
    // Infinity leaves the tilt alone; 0 holds the view level.
    double tilt = std::numeric_limits<double>::infinity();
};

// clang-format off
constexpr ViewLimits viewLimits[] = {
    {{rmNightmareFloor6, rmSonMansionFloor4},  0,   {}, edge(),    edge(-4), slight},
    {{rmNightmareFloor4, rmNightmareFloor5},   0,   4,  edge(),    edge(-4), slight},
    {{rmNightmarePoliceOffice},                {},  {}, edge(),    {},       slight},
    {{rmSonMansionFloor2, rmSonMansionFloor3}, 0,   4,  edge(),    edge(-4), slight},
    {{rmSonMansionFloor1},                     0,   4,  edge(),    {},       slight},
    {{rmLSDGate},                              0,   0,  edge(25),  edge(25), 0},
    {{rmLSDIntro},                             {},  0},
    {{rmLSDRoof, rmLSDFloor1, rmLSDFloor3, rmLSDFloor4, rmZebraBossAftermath, rmTigersDen, rmSwanBoss, rmBearBoss},
                                               0,   0,  edge(25),  edge(25)},
    // The zebras charge along y 96, 192 and 288 and stand about 24 px above and below them: all three lanes in sight.
    {{rmZebraBoss},                            0,   56, edge(),    328},
    {{rmBoatBelow1, rmBoatBelow2, rmBoatBelow3}, 36, {}, edge(-30), {},      slight},
    {{rmBoatDeck1, rmBoatDeck2},               8,   {}, edge(-8),  edge(-8)},
    {{rmBoatDock},                             8,   5,  edge(-8),  edge(-8)},
    {{rmFansLevel5Roof},                       12,  12},
    {{rmOceanSide},                            0,   {}, edge(),    {},       0},
    {{rmBankVault},                            36,  {}, {},        {},       slight},
    {{rmBankEntrance},                         {},  32, 1192,      648,      slight},
    {{rmBankSideRoom},                         256, {}, 1032,      648,      slight},
    {{rmBankBackRoom},                         32,  32, 1096,      648,      slight},
    {{rmStripClubEntrance},                    {},  4,  612,       {},       slight},
    {{rmStripClubBackRoom},                    {},  {}, {},        612,      slight},
    {{rmStripClubChangingRoom},                36,  {}, {},        {},       slight},
    {{rmLodge1},                               {},  {}, 994},
    {{rmLodge2},                               36,  20},
    {{rmLodge3},                               {},  68, {},        764},
    {{rmLodge4},                               {},  {}, {},        388},
    {{rmSubwayUpstairs2},                      136, 2,  edge(-2),  edge(-2)},
    {{rmSubwayUpstairs1},                      288, 2,  edge(-2),  edge(-2)},
    {{rmSubwayPlatform},                       2,   2,  edge(-2),  edge(-2)},
    {{rmPoliceStationFloor2Part1},             {},  {}, 990},
    {{rmPoliceStationFloor2Part2},             34},
    {{rmCourt},                                2,   {}, {},        {},       slight},
    {{rmCourtExit},                            {},  16, 702},
    {{rmSubway1},                              2,   {}, edge(-2)},
    {{rmHenchmanLevel1Floor1},                 34,  {}, 774},
    {{rmHenchmanLevel1Floor2},                 {},  {}, 774},
    {{rmHenchmanLevel1Floor3},                 34},
    {{rmSewersFloor1, rmSewersFloor2},         8,   8,  792,       792,      slight},
};
// clang-format on

void confine(double& start, double length, Limit low, Limit high, double roomLength) {
    if (low.at)
        start = max(start, *low.at);
    // A high limit is for the view's far side, so the length comes off: a limit of 1192 with a
    // view 400 wide keeps start at 792 or less. It wins over the low limit because it is applied
    // second.
    if (high.at)
        start = min(start, *high.at + (high.fromFarEdge ? roomLength : 0) - length);
}

/// The shore is one screen high; the view may leave it only as far as the dialogue's bars hide.
void hideBehindDialogueBars() {
    // Without an effector the bars count as 0 and y is held at 0. With bars of 40, y may run from
    // -40 to 60.
    const double bars = effector() ? effector()->blackx : 0;
    view.y = clamp(view.y, -bars, 1.5 * bars);
}

bool isCutscenePlaying() {
    const objEditorCutscene* runner = first<objEditorCutscene>();
    return runner && runner->cutscene.is_playing;
}

} // namespace

void keepViewInsideJungleMargin() {
    // In a room 1000 wide, a view of 400 keeps x between 12 and 588. The outer max makes left and
    // top win when the view does not fit, the reverse of the table's rule.
    view.x = max(min(view.x, roomWidth() - jungleMargin - view.width), jungleMargin);
    view.y = max(min(view.y, roomHeight() - jungleMargin - view.height), jungleMargin);
}

void scrLimitView() {
    if (inRoom(rmOceanSide))
        hideBehindDialogueBars();
    else if (exists<objJungleBG>())
        keepViewInsideJungleMargin();
    // Overrides the jungle margin, and stands because the table has no row for this room.
    if (inRoom(rmHighwayNight))
        view.x = view.y = view.angle = 0;

    // The search goes on after a match, so a room named in two rows would get both, the later one
    // last.
    for (const ViewLimits& limits : viewLimits) {
        if (!contains(limits.rooms, currentRoom()))
            continue;
        confine(view.x, view.width, limits.left, limits.right, roomWidth());
        confine(view.y, view.height, limits.top, limits.bottom, roomHeight());
        view.angle = clamp(view.angle, -limits.tilt, limits.tilt);
    }
}

void easeViewToward(Point target, double fraction) {
    // With a fraction of 0.05, a target 200 px away moves the view 10 px, then 9.5, so it slows as
    // it gets near.
    const Point move = (target - view.centre()) * fraction;
    view.x += move.x;
    view.y += move.y;
}

void tiltViewFor(Point point) {
    // Doubling the direction makes the sine 0 along the room's axes and 1 or -1 on the diagonals:
    // 200 px out at 45 degrees gives -1.25, and at 135 degrees 1.25.
    view.angle = tiltPerPixel * distance(roomCentre(), point) * dsin(2 * directionTo(roomCentre(), point));
}

void scrCenterOn(Point point) {
    view.x = point.x - view.width / 2;
    view.y = point.y - view.height / 2;
    scrLimitView();
}

void scrCameraPan(const Instance& caller, Point target) {
    easeViewToward(target, panFraction);
    tiltViewFor(caller.position());
    // Must follow tiltViewFor, which would set the angle again. The panning itself goes on during
    // a cutscene.
    if (isCutscenePlaying())
        view.angle = 0;
    scrLimitView();
}

bool scrCheckCenterOn() {
    return !inRoom(rmCamp3Night);
}

} // namespace palmora
