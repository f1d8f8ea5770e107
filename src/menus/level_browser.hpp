#pragma once

#include <string>

namespace palmora {

/// Brings in the levels of a zip archive as the custom levels' shelf does once the player has picked it: on the shelf
/// with its import screen and its answer, or straight into the save area when no shelf is up.
void importArchive(const std::string& path);
/// Stops every import under way and waits for each, so that the game closes with no level half written.
void stopImports();
/// Waits until the shelf's import under way, if there is one, has ended; the shelf tells its end the next frame.
void waitForImport();

} // namespace palmora
