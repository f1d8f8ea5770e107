#pragma once

#include "runtime/instance.hpp"

#include <span>

namespace palmora {

/// Which instances lie near which place: a grid that wraps around, so it needs no room size. Instances report their
/// changes, and the grid catches up just before the next query.
class SpatialIndex {
public:
    void queue(Instance& instance);
    void remove(Instance& instance);
    /// Takes them all out, as one at a time would. When they are all that the cells hold, it empties their cells
    /// rather than search each for each of them.
    void remove(std::span<Instance* const> instances);
    void catchUp();
    /// Neither lists nor awaits anyone.
    bool empty() const { return entries_ == 0 && waiting_.empty(); }

    /// Calls `visit` for each present instance whose bounds overlap the box, some more than once, until it answers
    /// true.
    template <class Visit>
    bool anyNear(const Box& box, Visit visit) {
        if (!waiting_.empty())
            catchUp();
        const Instance::Cells cells = cellsOf(box);
        for (int row = cells.top; row <= cells.bottom; ++row)
            for (int column = cells.left; column <= cells.right; ++column)
                for (Instance* instance : cell(column, row))
                    if (instance->shape_.bounds().overlaps(box) && instance->present() && visit(*instance))
                        return true;
        return false;
    }

private:
    static constexpr double cellSize = 64;
    static constexpr int side = 128;

    static Instance::Cells cellsOf(const Box& box);
    std::vector<Instance*>& cell(int column, int row) {
        return cells_[(row & (side - 1)) * side + (column & (side - 1))];
    }
    static std::size_t countOf(const Instance::Cells& cells);
    void relist(Instance& instance, const Instance::Cells& cells);

    std::vector<std::vector<Instance*>> cells_{side * side};
    std::vector<Instance*> waiting_;
    std::size_t entries_ = 0; ///< In all the cells together.
};

} // namespace palmora
