#pragma once

#include "bake/context.hpp"

namespace palmora::bake {

/// Turns content/sounds/ and content/songs/ into sound files, audio.json and the two name headers.
void bakeAudio(Context& context);

} // namespace palmora::bake
