#pragma once

#include "bake/audio/arrangement.hpp"
#include "bake/audio/studio.hpp"

namespace palmora::bake {

/// Stereo samples that loop after `seconds`, at the loudness that all songs share.
Samples renderSong(const Arrangement& arrangement, double seconds, const Studio& studio);

} // namespace palmora::bake
