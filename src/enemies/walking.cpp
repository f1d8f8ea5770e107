#include "enemies/walking.hpp"

#include "combat/launch.hpp"
#include "frame/globals.hpp"

namespace palmora {

namespace {

constexpr KindId obstacles[] = {
    kindOf<objWall>,           kindOf<objElevator>,         kindOf<objEditorWindowLeft>, kindOf<objEditorWindowRight>,
    kindOf<objEditorWindowUp>, kindOf<objEditorWindowDown>, kindOf<objFurniture>,        kindOf<objSolid>,
    kindOf<objGlassPanel>,     kindOf<objRenovationWallV>,  kindOf<objRenovationWallH>,
};

void walk(Actor& walker, Point goal, double pace, Alert withoutRoute = Alert::AtRest) {
    walker.endPath();
    if (roomGrid().plan(walker.path, walker.position(), goal))
        walker.followPath(walker.path, pace);
    else
        walker.alert = withoutRoute;
}

/// Drifts from `start` until there is room for the walker at twice his size. The search begins again at `centre`
/// whenever it strays, and gives up after a few such tries.
std::optional<Point> roomySpot(Actor& walker, Point centre, Point start) {
    constexpr double reach = 32;
    constexpr int tries = 8;

    walker.setScale(2);
    Point spot = start;
    int restarts = 0;
    while (restarts < tries && !walker.placeFree(spot)) {
        spot = around(spot, 2);
        if (distance(spot, centre) > reach) {
            spot = centre;
            ++restarts;
        }
    }
    walker.setScale(1);
    return restarts < tries ? std::optional(spot) : std::nullopt;
}

} // namespace

void scrInitPathFinding() {
    global.grid = PathGrid(roomWidth(), roomHeight());
    global.gridBuild = roomBuild();
    for (const KindId obstacle : obstacles)
        global.grid.block(obstacle);
    for (const Instance& door : all(kindOf<objEditorDoorV>))
        if (door.solid)
            global.grid.block(door);
}

PathGrid& roomGrid() {
    if (global.grid.empty() || global.gridBuild != roomBuild())
        scrInitPathFinding();
    return global.grid;
}

void scrChase(Actor& walker, Point to) {
    walk(walker, roomySpot(walker, to, around(to, 4)).value_or(to), runningPace, Alert::Searching);
}

void scrSwanChase(Actor& walker, Point to) {
    const Point beside = around(to, 12);
    walk(walker, roomySpot(walker, to, beside).value_or(beside), 3);
}

void scrGoTo(Actor& walker, Point to) {
    walk(walker, around(to, 12), walkingPace);
    walker.setScale(1);
}

void scrGoToExactSpeed(Actor& walker, Point to, double pace) {
    walk(walker, to, pace);
}

void scrGoToExact(Actor& walker, Point to) {
    walk(walker, to, walkingPace);
}

void scrDragToExact(Actor& walker, Point to) {
    walk(walker, to, 1);
}

void scrReturnToStart(Actor& walker, double& startx, double& starty) {
    const Point post{startx, starty};
    const Point home = roomySpot(walker, post, post).value_or(post);
    startx = home.x;
    starty = home.y;
    walk(walker, home, runningPace);
}

} // namespace palmora
