#pragma once

#include <string>

namespace palmora {

/// While Rooke gives the casino's door guard first aid, what he is doing and the seconds until it is over; otherwise
/// empty.
std::string firstAidPrompt();

} // namespace palmora
