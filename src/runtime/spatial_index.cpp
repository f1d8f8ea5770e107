#include "runtime/spatial_index.hpp"

#include <algorithm>

namespace palmora {

Instance::Cells SpatialIndex::cellsOf(const Box& box) {
    const int left = floorToInt(box.left / cellSize);
    const int top = floorToInt(box.top / cellSize);
    return {left, top, std::min(floorToInt(box.right / cellSize), left + side - 1),
            std::min(floorToInt(box.bottom / cellSize), top + side - 1)};
}

void SpatialIndex::queue(Instance& instance) {
    instance.awaitsIndexing_ = true;
    waiting_.push_back(&instance);
}

void SpatialIndex::remove(Instance& instance) {
    if (instance.awaitsIndexing_)
        catchUp();
    relist(instance, {});
}

void SpatialIndex::catchUp() {
    for (Instance* instance : waiting_) {
        instance->awaitsIndexing_ = false;
        const Shape& shape = instance->shape();
        relist(*instance, shape.empty() ? Instance::Cells{} : cellsOf(shape.bounds()));
    }
    waiting_.clear();
}

void SpatialIndex::relist(Instance& instance, const Instance::Cells& cells) {
    const Instance::Cells old = instance.cells_;
    if (old == cells)
        return;
    for (int row = old.top; row <= old.bottom; ++row)
        for (int column = old.left; column <= old.right; ++column)
            std::erase(cell(column, row), &instance);
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column)
            cell(column, row).push_back(&instance);
    instance.cells_ = cells;
}

} // namespace palmora
