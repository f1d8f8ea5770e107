#pragma once

#include "bake/context.hpp"

namespace palmora::bake {

/// Puts out the lines of content/text/ as kst2_localization.bin, and reports those that do not fit the dialogue box.
void bakeText(Context& context);

} // namespace palmora::bake
