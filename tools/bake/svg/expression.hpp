#pragma once

#include "bake/diagnostics.hpp"

#include <map>

namespace palmora::bake::svg {

/// Values are kept as text, since they may be numbers or words.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The text with each `{expression}` replaced by its value.
std::string expand(std::string_view text, const Variables& variables, const Place& place);

} // namespace palmora::bake::svg
