#pragma once

#include <string>
#include <vector>

namespace palmora {

/// What an import brought into the save area.
struct ImportResult {
    std::vector<std::string> folders; ///< One new folder for each level the archive held.
    std::string failure;              ///< Empty when it went well; "NO LEVEL FOUND" for an archive without one.
};

/// Brings the levels of a zip archive into the save area. The archive comes from a stranger: it is read whole and
/// checked before anything is written, only a level's own files are taken, and each level goes into a fresh folder
/// of its own, never over another. A failure leaves the save area as it was.
ImportResult importLevels(const std::string& archivePath);

} // namespace palmora
