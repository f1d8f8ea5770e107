#include "game/game_test.hpp"
#include "runtime/room.hpp"

#include <limits>

// The jungle's screens join at their edges: whoever walks out over one comes in at the facing edge of the next screen
// and is put on the start point nearest to where he came in. Each join must land him beside that facing edge, not
// across the screen from it.

namespace palmora {
namespace {

enum class Side { Left, Right, Up, Down };

struct Join {
    Room from;
    Side edge;
    Room to;
};

constexpr Join joins[] = {
    {rmJungle1, Side::Right, rmJunglePlace1}, {rmJunglePlace1, Side::Left, rmJungle1},
    {rmJunglePlace1, Side::Up, rmJungle2},    {rmJungle2, Side::Down, rmJunglePlace1},
    {rmJungle2, Side::Right, rmJunglePlace2}, {rmJunglePlace2, Side::Left, rmJungle2},
    {rmJunglePlace2, Side::Up, rmJungle3},    {rmJungle3, Side::Down, rmJunglePlace2},
    {rmJungle3, Side::Left, rmJungle4},       {rmJungle4, Side::Right, rmJungle3},
    {rmJungle4, Side::Down, rmJunglePlace3},
};

std::vector<Point> startPoints(const RoomLayout& layout) {
    std::vector<Point> points;
    for (const Placement& placed : layout.instances)
        if (placed.kind == kindOf<objStartPoint>)
            points.push_back(placed.position);
    return points;
}

double depthInside(const RoomLayout& layout, Side edge, Point point) {
    switch (edge) {
    case Side::Left: return point.x;
    case Side::Right: return layout.width - point.x;
    case Side::Up: return point.y;
    case Side::Down: return layout.height - point.y;
    }
    return 0;
}

Side facing(Side edge) {
    constexpr Side opposite[] = {Side::Right, Side::Left, Side::Down, Side::Up};
    return opposite[static_cast<int>(edge)];
}

Point nearestTo(const std::vector<Point>& points, Point place) {
    Point best = points.front();
    for (const Point point : points)
        if (distance(point, place) < distance(best, place))
            best = point;
    return best;
}

struct JungleJoins : GameTest {};

TEST_F(JungleJoins, EveryEdgeLandsBesideTheFacingEdgeOfTheNextScreen) {
    constexpr double besideTheEdge = 40;
    for (const Join& join : joins) {
        SCOPED_TRACE(std::string(nameOf(join.from)) + " to " + std::string(nameOf(join.to)));
        const RoomLayout* from = layoutOf(join.from);
        const RoomLayout* to = layoutOf(join.to);
        ASSERT_TRUE(from && to);
        const std::vector<Point> leaving = startPoints(*from);
        const std::vector<Point> arriving = startPoints(*to);
        ASSERT_FALSE(leaving.empty() || arriving.empty());

        // He walks out past the start point that marks the way out.
        Point out = leaving.front();
        for (const Point point : leaving)
            if (depthInside(*from, join.edge, point) < depthInside(*from, join.edge, out))
                out = point;
        EXPECT_LT(depthInside(*from, join.edge, out), besideTheEdge);
        const Point wrapped = out + Point{join.edge == Side::Left    ? from->width
                                          : join.edge == Side::Right ? -from->width
                                                                     : 0,
                                          join.edge == Side::Up     ? from->height
                                          : join.edge == Side::Down ? -from->height
                                                                    : 0};

        // The navigator takes the nearest start point's x, then the y of the one nearest to that.
        Point landed{nearestTo(arriving, wrapped).x, wrapped.y};
        landed.y = nearestTo(arriving, landed).y;
        EXPECT_LT(depthInside(*to, facing(join.edge), landed), besideTheEdge)
            << "lands at " << landed.x << ", " << landed.y;
    }
}

} // namespace
} // namespace palmora
