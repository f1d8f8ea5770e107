#pragma once

#include "bake/image.hpp"

#include <string>

namespace palmora::bake {

/// The bytes of a PNG file.
std::string encodePng(const Image& image);

} // namespace palmora::bake
