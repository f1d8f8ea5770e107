#pragma once

#include "bake/font.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// A labelled, enlarged picture of every sprite and font whose name matches one of the comma-separated globs.
/// Empty when none does.
Image contactSheet(std::string_view patterns, const std::vector<BakedSprite>& sprites,
                   const std::vector<BakedFont>& fonts);

} // namespace palmora::bake
