/*
 * Keeps a grid of the spots where the player's body fits, with the length of the walk to each, and
 * steers him by it. A survey marks the blocked cells and then searches outward from him, leaving
 * costs, links back toward him and a list of cells in order of cost. The queries only read these,
 * so a survey has to come first, and their answers may be some steps old. The line-of-fire test
 * stands apart and asks the barriers themselves.
 */
#include "playtest/autoplay/floor_map.hpp"

#include "frame/walls.hpp"

#include <algorithm>
#include <array>

namespace palmora::playtest {

namespace {

constexpr int stepsBetweenMarkings = 60;
constexpr int stepsBetweenMeasurings = 10;
constexpr int straightCost = 2;
constexpr int diagonalCost = 3;

/// Walls and glass are solid only while somebody is testing them, so they go by their kind.
bool isObstacle(const Instance& thing) {
    return thing.solid || isWallOrGlass(thing);
}

} // namespace

void FloorMap::survey(const Instance& player) {
    // A new floor redoes both at once, marking first, because the search takes its row length and
    // array size from the marked grid.
    const bool newFloor = build_ != roomBuild();
    build_ = roomBuild();
    if (newFloor || stepCount() - markedAt_ >= stepsBetweenMarkings) {
        markObstacles(player);
        markedAt_ = stepCount();
    }
    if (newFloor || stepCount() - measuredAt_ >= stepsBetweenMeasurings) {
        measureFrom(player.position());
        measuredAt_ = stepCount();
    }
}

int FloorMap::cellAt(Point point) const {
    const int column = std::clamp(roundToInt((point.x + margin) / cellSize), 1, columns_ - 2);
    const int row = std::clamp(roundToInt((point.y + margin) / cellSize), 1, rows_ - 2);
    return row * columns_ + column;
}

Point FloorMap::centreOf(int cell) const {
    return {cell % columns_ * cellSize - margin, cell / columns_ * cellSize - margin};
}

void FloorMap::markObstacles(const Instance& player) {
    columns_ = floorToInt((roomWidth() + 2 * margin) / cellSize);
    rows_ = floorToInt((roomHeight() + 2 * margin) / cellSize);
    blocked_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    // The blocked rim keeps the search inside the arrays, so a neighbour's index needs no range
    // check.
    for (int cell = 0; cell < std::ssize(blocked_); ++cell)
        blocked_[cell] = isOneOf(cell % columns_, 0, columns_ - 1) || isOneOf(cell / columns_, 0, rows_ - 1);

    const Box body = player.bounds().movedBy(player.position() * -1);
    for (const Instance& thing : allInstances()) {
        if (&thing == &player || !isObstacle(thing) || thing.shape().empty())
            continue;
        // The positions at which the two boxes could touch. With a body from -8 to 8 and a wall
        // from 100 to 116 across, that is 92 to 124, or columns 35 to 43.
        const int first = cellAt({thing.bounds().left - body.right, thing.bounds().top - body.bottom});
        const int last = cellAt({thing.bounds().right - body.left, thing.bounds().bottom - body.top});
        for (int row = first / columns_; row <= last / columns_; ++row)
            for (int cell = row * columns_ + first % columns_; cell <= row * columns_ + last % columns_; ++cell)
                if (!blocked_[cell] && thing.shape().overlaps(Shape(body.movedBy(centreOf(cell)))))
                    blocked_[cell] = true;
    }
}

/// Dijkstra's search, with a ring of buckets for a queue, since a move costs 2 or 3. It runs several times a second
/// over every cell of the floor, so it keeps its buckets and works on the bare arrays.
void FloorMap::measureFrom(Point start) {
    cost_.assign(blocked_.size(), unreached);
    before_.assign(blocked_.size(), -1);
    nearestFirst_.clear();
    static_assert(std::tuple_size_v<decltype(buckets_)> == diagonalCost + 1);
    const std::array<int, 8> neighbours = {-columns_ - 1, -columns_, -columns_ + 1, -1, 1,
                                           columns_ - 1,  columns_,  columns_ + 1};
    const std::uint8_t* const blocked = blocked_.data();
    int* const cost = cost_.data();
    int* const before = before_.data();
    const int first = cellAt(start);
    cost[first] = 0;
    for (std::vector<int>& bucket : buckets_)
        bucket.clear();
    buckets_[0].push_back(first);
    // Pending costs lie at most 3 above the current one, so four buckets never mix two costs: from
    // 7 the moves go to 9 and 10, in buckets 1 and 2, while 7 itself is in bucket 3. Four empty
    // buckets in a row mean that nothing is left.
    for (int reached = 0, idle = 0; idle <= diagonalCost; ++reached) {
        std::vector<int>& due = buckets_[reached % buckets_.size()];
        idle = due.empty() ? idle + 1 : 0;
        for (std::size_t i = 0; i < due.size(); ++i) {
            const int cell = due[i];
            // A stale entry: the cell was queued at 8 by a diagonal, say, and then at 7 by a
            // straight move. Skipping it lists each cell just once.
            if (cost[cell] != reached)
                continue;
            nearestFirst_.push_back(cell);
            for (std::size_t n = 0; n < neighbours.size(); ++n) {
                const int next = cell + neighbours[n];
                const bool diagonal = n != 1 && n != 3 && n != 4 && n != 6;
                const int total = reached + (diagonal ? diagonalCost : straightCost);
                if (blocked[next] || total >= cost[next])
                    continue;
                cost[next] = total;
                before[next] = cell;
                buckets_[total % buckets_.size()].push_back(next);
            }
        }
        due.clear();
    }
}

/// The reached cell nearest to the goal, or -1 if none lies within reach.
int FloorMap::bestCellNear(Point goal, double reach) const {
    const Point span{reach + cellSize, reach + cellSize};
    const int first = cellAt(goal - span);
    const int last = cellAt(goal + span);
    int best = -1;
    // Starting at reach plus one cell lets even a reach of 0 find a grid point beside the goal.
    // Nearness is in a straight line, not by the walk.
    double bestGap = span.x;
    for (int row = first / columns_; row <= last / columns_; ++row) {
        for (int cell = row * columns_ + first % columns_; cell <= row * columns_ + last % columns_; ++cell) {
            if (cost_[cell] != unreached && distance(centreOf(cell), goal) < bestGap) {
                best = cell;
                bestGap = distance(centreOf(cell), goal);
            }
        }
    }
    return best;
}

int FloorMap::closestCellTo(Point goal) const {
    // The first radius that catches a cell is enough, since whatever lies outside it is farther
    // off.
    for (double reach = 16; reach < 2 * (roomWidth() + roomHeight()); reach *= 2)
        if (const int cell = bestCellNear(goal, reach); cell >= 0)
            return cell;
    return -1;
}

std::optional<double> FloorMap::distanceTo(Point goal, double reach) const {
    const int cell = bestCellNear(goal, reach);
    // A straight move costs 2 and covers 4, so a cost of 7 is a walk of 14.
    return cell < 0 ? std::nullopt : std::optional(cost_[cell] * cellSize / straightCost);
}

std::optional<Point> FloorMap::nearestPlace(double longestWalk, const std::function<bool(Point)>& suits) const {
    for (const int cell : nearestFirst_) {
        if (cost_[cell] * cellSize / straightCost > longestWalk)
            break;
        // Trying one cell in four spares calls to the test, but a lone odd cell that suits is
        // passed over.
        const bool onCoarseGrid = cell % columns_ % 2 == 0 && cell / columns_ % 2 == 0;
        if (onCoarseGrid && suits(centreOf(cell)))
            return centreOf(cell);
    }
    return std::nullopt;
}

bool FloorMap::isStraightWalk(Point from, Point to) const {
    const int samples = floorToInt(distance(from, to) / 2) + 1;
    // The first sample is skipped, because he may himself stand in a cell marked as blocked and
    // still has to get out.
    for (int i = 2; i <= samples; ++i)
        if (blocked_[cellAt(from + (to - from) * (1.0 * i / samples))])
            return false;
    return true;
}

Point FloorMap::nextStop(Point from, Point goal, double reach) const {
    constexpr double lookAhead = 28;
    if (distance(from, goal) <= lookAhead && isStraightWalk(from, goal))
        return goal;
    const int near = bestCellNear(goal, reach);
    const int end = near >= 0 ? near : closestCellTo(goal);

    // Back from the far end, to the first place that lies a short straight walk away; failing that, the nearest.
    Point nearest = goal;
    for (int cell = end; cell >= 0; cell = before_[cell]) {
        const Point place = centreOf(cell);
        // At the last cell he makes for the goal itself, which may lie off the grid points or in a
        // blocked cell.
        if (distance(from, place) <= lookAhead && isStraightWalk(from, place))
            return cell == end && distance(from, place) < cellSize ? goal : place;
        // The end cell replaces the goal at once, so that the fallback is a place on the path, not
        // a goal behind a wall.
        if (cell == end || distance(from, place) < distance(from, nearest))
            nearest = place;
    }
    return nearest;
}

bool isClearShot(Point from, Point to) {
    for (const KindId barrier : {kindOf<objWall>, kindOf<objSolid>, kindOf<objEditorDoorV>})
        if (onLine(barrier, from, to))
            return false;
    return true;
}

} // namespace palmora::playtest
