#pragma once

#include "runtime/draw_list.hpp"

namespace palmora::bench {

/// How many pixels a frame's draw list writes, counted as the renderer covers them: every triangle's area within its
/// target, and the whole target for a clear.
double pixelsFilled(const DrawList& frame);

} // namespace palmora::bench
