#pragma once

#include <string>

namespace palmora {

/// Brings in the levels of a zip archive as the custom levels' shelf does once the player has picked it: on the shelf
/// with its import screen and its answer, or straight into the save area when no shelf is up.
void importArchive(const std::string& path);

} // namespace palmora
