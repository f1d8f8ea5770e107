/*
 * Finds walking routes over a grid of blocked cells and measures points along the result. Shapes
 * are marked into blocked_ by block() or build(); plan() then turns its two points into cells,
 * runs the search, and follows the links back from the goal to write the path. The search object
 * is shared by all grids, so cellBefore() answers only for the latest run. build() remembers its
 * obstacles to skip repeated work, and the other methods that change the grid drop that memory.
 */
#include "runtime/path.hpp"

#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace palmora {

double lengthOf(const Path& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += distance(path[i - 1], path[i]);
    return length;
}

Point pointAlong(const Path& path, double position) {
    if (path.empty())
        return {};
    if (position >= 1)
        return path.back();
    double remaining = max(position, 0) * lengthOf(path);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double stretch = distance(path[i - 1], path[i]);
        // The strict comparison passes over repeated points, whose stretch is 0, so the division
        // is sound. For (0,0), (10,0), (10,30) at 0.5, 20 of 40 pixels remain; the first stretch
        // takes 10, and the rest leads to (10,10).
        if (remaining < stretch)
            return path[i - 1] + (path[i] - path[i - 1]) * (remaining / stretch);
        remaining -= stretch;
    }
    // Reached when rounding leaves a little over after the last stretch, or when the path has no
    // length.
    return path.back();
}

/// A* over the cells. Its tables are kept between searches and stamped, so that a short walk in a large room costs
/// only the cells it looks at.
class PathGrid::Search {
public:
    bool run(const PathGrid& grid, int start, int goal) {
        if (nodes_.size() < grid.blocked_.size())
            nodes_.resize(grid.blocked_.size());
        grid_ = &grid;
        goal_ = goal;
        // A new stamp makes the nodes of earlier searches, even on other grids, count as unvisited
        // without clearing them. It is raised before first use because fresh nodes carry 0.
        ++stamp_;
        open_.clear();
        reach(start, noCell, 0);
        while (!open_.empty()) {
            std::ranges::pop_heap(open_, std::greater{});
            const Candidate best = open_.back();
            open_.pop_back();
            if (best.cell == goal)
                return true;
            // A cell that was reached again more cheaply leaves its older candidate in the heap.
            // Total minus estimate is the cost at the time of the push, so a mismatch marks the
            // stale one.
            if (best.total - best.estimate == nodes_[best.cell].cost)
                expand(best.cell);
        }
        return false;
    }

    int cellBefore(int cell) const { return nodes_[cell].before; }

    static constexpr int noCell = -1;

private:
    // 99 / 70 is close to the square root of 2, and whole numbers keep the cost comparison in
    // run() exact.
    static constexpr int straightCost = 70;
    static constexpr int diagonalCost = 99;

    struct Node {
        std::uint64_t stamp = 0;
        int cost = 0;
        int before = noCell;
    };
    // The order of the fields is the order of the comparison: lowest total first, then the smaller
    // estimate, which prefers cells nearer the goal, then the cell number, which makes ties
    // repeatable.
    struct Candidate {
        int total, estimate, cell;
        friend auto operator<=>(const Candidate&, const Candidate&) = default;
    };

    void reach(int cell, int before, int cost) {
        Node& node = nodes_[cell];
        if (node.stamp == stamp_ && node.cost <= cost)
            return;
        node = {stamp_, cost, before};
        const int across = std::abs(cell % grid_->columns_ - goal_ % grid_->columns_);
        const int down = std::abs(cell / grid_->columns_ - goal_ / grid_->columns_);
        // The cost on an open grid: 5 across and 2 down give 2 * 99 + 3 * 70 = 408. It never
        // exceeds the real cost, which is why the first time the goal is popped its route is a
        // shortest one.
        const int estimate = diagonalCost * std::min(across, down) + straightCost * std::abs(across - down);
        open_.push_back({cost + estimate, estimate, cell});
        std::ranges::push_heap(open_, std::greater{});
    }

    void expand(int cell) {
        const int column = cell % grid_->columns_;
        const int row = cell / grid_->columns_;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diagonal = dx != 0 && dy != 0;
                // Columns are checked before the cell number is formed, so a step off one side
                // cannot wrap into the next row. A diagonal also needs both cells beside it open.
                if (!grid_->isOpen(column + dx, row + dy) ||
                    (diagonal && !(grid_->isOpen(column + dx, row) && grid_->isOpen(column, row + dy))))
                    continue;
                // The pass with dx and dy both 0 has no effect, since the cell is already known at
                // a lower cost.
                reach(cell + dy * grid_->columns_ + dx, cell,
                      nodes_[cell].cost + (diagonal ? diagonalCost : straightCost));
            }
        }
    }

    const PathGrid* grid_ = nullptr;
    int goal_ = 0;
    std::uint64_t stamp_ = 0;
    std::vector<Node> nodes_;
    std::vector<Candidate> open_;
};

PathGrid::PathGrid(double width, double height) {
    reset(width, height);
}

namespace {

int cellsAlong(double length) {
    // Rounds up so that a partial cell counts: 100 pixels give 6.25, hence 7 cells.
    return static_cast<int>(std::ceil(length / PathGrid::cellSize));
}

} // namespace

void PathGrid::reset(double width, double height) {
    columns_ = cellsAlong(width);
    rows_ = cellsAlong(height);
    blocked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    builtFrom_.reset();
}

void PathGrid::clear() {
    std::ranges::fill(blocked_, 0);
    builtFrom_.reset();
}

void PathGrid::block(const Instance& instance) {
    blockShape(instance.shape());
    // Reset here and not in blockShape(), which build() also uses while recording its obstacles.
    builtFrom_.reset();
}

void PathGrid::block(KindId family) {
    for (const Instance& instance : all(family))
        block(instance);
}

void PathGrid::build(double width, double height, std::span<const Instance* const> obstacles) {
    if (isBuiltFrom(cellsAlong(width), cellsAlong(height), obstacles))
        return;
    reset(width, height);
    std::vector<Obstacle> builtFrom;
    builtFrom.reserve(obstacles.size());
    for (const Instance* obstacle : obstacles) {
        const Shape& shape = obstacle->shape();
        blockShape(shape);
        // The frame is stored beside the copied shape, as it stood at this build, for
        // isBuiltFrom() to compare.
        builtFrom.push_back({shape, shape.frameInUse()});
    }
    builtFrom_ = std::move(builtFrom);
}

bool PathGrid::isBuiltFrom(int columns, int rows, std::span<const Instance* const> obstacles) const {
    // A build without obstacles is still remembered, as an empty list rather than no list. The
    // size of blocked_ is compared too, because a moved-from grid keeps its columns_ and rows_ but
    // loses its cells.
    if (!builtFrom_ || columns != columns_ || rows != rows_ ||
        blocked_.size() != static_cast<std::size_t>(columns) * rows || builtFrom_->size() != obstacles.size())
        return false;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Shape& shape = obstacles[i]->shape();
        const Obstacle& before = (*builtFrom_)[i];
        if (!shape.sameOutlineAs(before.shape) || shape.frameInUse() != before.frame)
            return false;
    }
    return true;
}

void PathGrid::blockShape(const Shape& shape) {
    if (shape.empty())
        return;
    const Box& bounds = shape.bounds();
    // The bounds only narrow the loops, and shape.overlaps() decides for each cell. Bounds from 20
    // to 50 across look at columns 1 to 3; clamping keeps shapes that stick out of the room inside
    // the array.
    const int lastRow = std::min(floorToInt(bounds.bottom / cellSize), rows_ - 1);
    const int lastColumn = std::min(floorToInt(bounds.right / cellSize), columns_ - 1);
    for (int row = std::max(floorToInt(bounds.top / cellSize), 0); row <= lastRow; ++row) {
        for (int column = std::max(floorToInt(bounds.left / cellSize), 0); column <= lastColumn; ++column) {
            const Box cell = Box{0, 0, cellSize, cellSize}.movedBy(Point{1.0 * column, 1.0 * row} * cellSize);
            if (shape.overlaps(cell))
                blocked_[row * columns_ + column] = 1;
        }
    }
}

int PathGrid::cellAt(Point point) const {
    // Floored, not truncated: an x of -5 gives column -1, which is outside, where a plain cast
    // would give column 0.
    const int column = floorToInt(point.x / cellSize);
    const int row = floorToInt(point.y / cellSize);
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ ? row * columns_ + column : Search::noCell;
}

bool PathGrid::isOpen(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ && !blocked_[row * columns_ + column];
}

bool PathGrid::isBlocked(Point point) const {
    const int cell = cellAt(point);
    return cell == Search::noCell || blocked_[cell];
}

bool PathGrid::plan(Path& path, Point from, Point to) const {
    static Search search;
    const int start = cellAt(from);
    const int goal = cellAt(to);
    // Only the goal is tested for being blocked; the start merely has to lie in the grid. The path
    // is first written after this, so a failure leaves it untouched.
    if (start == Search::noCell || isBlocked(to) || !search.run(*this, start, goal))
        return false;

    // The exact ends stand in for the centres of the first and last cells.
    path = {to};
    // Walks from goal to start, hence the reversal below. When both ends share a cell there is no
    // cell before the goal, and the path is just the two points. With 10 columns, cell 23 is
    // column 3, row 2, and its centre is (56, 40).
    for (int cell = search.cellBefore(goal); cell != Search::noCell && cell != start; cell = search.cellBefore(cell))
        path.push_back(Point{cell % columns_ + 0.5, cell / columns_ + 0.5} * cellSize);
    path.push_back(from);
    std::ranges::reverse(path);
    return true;
}

} // namespace palmora
