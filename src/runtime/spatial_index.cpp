/*
 * Sorts instances into a wrapping grid by the bounds of their shapes, so that a query reads a few
 * cells rather than everyone. Changed instances wait in a list until a query or a removal needs
 * the grid, and catchUp then moves each to its new cells. An instance remembers the cells that
 * list it, and those must match the lists, since removal looks nowhere else.
 */
#include "runtime/spatial_index.hpp"

#include <algorithm>

namespace palmora {

Instance::Cells SpatialIndex::cellsOf(const Box& box) {
    const int left = floorToInt(box.left / cellSize);
    const int top = floorToInt(box.top / cellSize);
    // At 64 to a cell, a box from 0 to 10000 reaches column 156, which is cut to 127. A longer
    // span would wrap onto cells that it already covers.
    return {left, top, std::min(floorToInt(box.right / cellSize), left + side - 1),
            std::min(floorToInt(box.bottom / cellSize), top + side - 1)};
}

void SpatialIndex::queue(Instance& instance) {
    instance.awaitsIndexing_ = true;
    waiting_.push_back(&instance);
}

void SpatialIndex::remove(Instance& instance) {
    // Otherwise the waiting list would keep its pointer, and a later catchUp would list it again.
    if (instance.awaitsIndexing_)
        catchUp();
    relist(instance, {});
}

void SpatialIndex::remove(std::span<Instance* const> instances) {
    // One at a time, the first of them that awaits its cells would have every waiting instance placed; none of those
    // before it waits, so placing them all first comes to the same.
    if (std::ranges::any_of(instances, [](const Instance* instance) { return instance->awaitsIndexing_; }))
        catchUp();
    std::size_t theirs = 0;
    for (const Instance* instance : instances)
        theirs += countOf(instance->cells_);
    // With no instance given twice, equal totals mean that nobody else is listed, so whole cells
    // can be cleared.
    if (theirs != entries_) {
        for (Instance* instance : instances)
            relist(*instance, {});
        return;
    }
    for (Instance* instance : instances) {
        const Instance::Cells& listed = instance->cells_;
        for (int row = listed.top; row <= listed.bottom; ++row)
            for (int column = listed.left; column <= listed.right; ++column)
                cell(column, row).clear();
        instance->cells_ = {};
    }
    entries_ = 0;
}

void SpatialIndex::catchUp() {
    for (Instance* instance : waiting_) {
        instance->awaitsIndexing_ = false;
        const Shape& shape = instance->shape();
        relist(*instance, shape.empty() ? Instance::Cells{} : cellsOf(shape.bounds()));
    }
    waiting_.clear();
}

/// Each lists the instance once, since a box spans at most `side` cells each way.
std::size_t SpatialIndex::countOf(const Instance::Cells& cells) {
    return static_cast<std::size_t>(std::max(cells.right - cells.left + 1, 0)) *
           static_cast<std::size_t>(std::max(cells.bottom - cells.top + 1, 0));
}

void SpatialIndex::relist(Instance& instance, const Instance::Cells& cells) {
    const Instance::Cells old = instance.cells_;
    if (old == cells)
        return;
    // The difference may wrap below zero, being unsigned, but the sum wraps back: 10 + (2 - 6)
    // gives 6.
    entries_ += countOf(cells) - countOf(old);
    for (int row = old.top; row <= old.bottom; ++row)
        for (int column = old.left; column <= old.right; ++column)
            std::erase(cell(column, row), &instance);
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column)
            cell(column, row).push_back(&instance);
    instance.cells_ = cells;
}

} // namespace palmora
