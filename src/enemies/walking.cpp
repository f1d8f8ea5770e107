/*
 * Turns a destination into a grid path and starts the walker on it. The public walks differ in how
 * they choose the goal and the pace, then go through walk, which plans with planRoute on the grid
 * kept in global. roomGrid builds that grid when it is empty or when roomBuild has changed, and
 * otherwise reuses it.
 */
#include "enemies/walking.hpp"

#include "combat/launch.hpp"
#include "frame/footing.hpp"
#include "frame/globals.hpp"

namespace palmora {

namespace {

constexpr KindId obstacles[] = {
    kindOf<objWall>,           kindOf<objElevator>,         kindOf<objEditorWindowLeft>, kindOf<objEditorWindowRight>,
    kindOf<objEditorWindowUp>, kindOf<objEditorWindowDown>, kindOf<objFurniture>,        kindOf<objSolid>,
    kindOf<objGlassPanel>,     kindOf<objRenovationWallV>,  kindOf<objRenovationWallH>,
};

/// The centre of the nearest open cell that no wall parts from the point.
std::optional<Point> openCellBeside(Point from) {
    constexpr double size = PathGrid::cellSize;
    constexpr int reach = 2;
    // The centre of his own cell. Were cells 16 wide, x = 37 would give floor(2.31) + 0.5 = 2.5,
    // times 16, so 40.
    const Point own = Point{floorToInt(from.x / size) + 0.5, floorToInt(from.y / size) + 0.5} * size;
    std::optional<Point> best;
    for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
            const Point centre = own + Point{across * size, down * size};
            const bool nearer = !best || distance(from, centre) < distance(from, *best);
            if (nearer && !roomGrid().isBlocked(centre) && !isWalledOff(from, centre))
                best = centre;
        }
    }
    return best;
}

/// One who leans on a wall shares its cell, and the grid would let him leave that cell by either side.
bool planRoute(Path& path, Point from, Point goal) {
    const PathGrid& grid = roomGrid();
    if (!grid.plan(path, from, goal))
        return false;
    // A start in a free cell, or a first leg that no wall crosses, is accepted as planned.
    // Otherwise the route is planned again from an open cell on his side of the wall.
    if (!grid.isBlocked(from) || !isWalledOff(from, path[1]))
        return true;
    const std::optional<Point> start = openCellBeside(from);
    if (!start || !grid.plan(path, *start, goal))
        return false;
    // The second route starts at that cell's centre, so his real position goes in front to make
    // him walk there first.
    path.insert(path.begin(), from);
    return true;
}

void walk(Actor& walker, Point goal, double pace, Alert withoutRoute = Alert::AtRest) {
    walker.endPath();
    if (planRoute(walker.path, walker.position(), goal))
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
    // Ends on a free spot or at the eighth stray beyond 32, which gives nullopt; the callers then
    // fall back on their own goal.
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
    static std::vector<const Instance*> blocking; // Kept for its memory.
    blocking.clear();
    for (const KindId obstacle : obstacles)
        for (const Instance& instance : all(obstacle))
            blocking.push_back(&instance);
    // These doors count only while solid. One that changes later stays in the grid as it was until
    // scrInitPathFinding runs again.
    for (const Instance& door : all(kindOf<objEditorDoorV>))
        if (door.solid)
            blocking.push_back(&door);
    global.grid.build(roomWidth(), roomHeight(), blocking);
    global.gridBuild = roomBuild();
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

// The search starts on the post itself, so a post with enough room is kept. A new one is written
// back through the references and is where the next call begins.
void scrReturnToStart(Actor& walker, double& startx, double& starty) {
    const Point post{startx, starty};
    const Point home = roomySpot(walker, post, post).value_or(post);
    startx = home.x;
    starty = home.y;
    walk(walker, home, runningPace);
}

} // namespace palmora
