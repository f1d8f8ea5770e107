#pragma once

#include <cstddef>
#include <functional>

namespace palmora::bake {

/// Calls `work` with 0 to count - 1 on all cores. Once every call has ended, rethrows the failure with the lowest
/// index.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace palmora::bake
