#pragma once

#include <cstdint>
#include <string>

namespace palmora {

class IniFile;

/// The game writes a few dozen bytes. A settings file far beyond that is not its own, and is not worth the time to
/// read.
inline constexpr std::uintmax_t largestSettingsFile = 64 << 10;

/// What vol.ini holds.
struct Settings {
    double effectsVolume = 0.5;
    double musicVolume = 0.5;
    std::string language = "English";

    /// The defaults stand in for whatever is missing or unreadable, and volumes are kept within 0 to 1; what is refused
    /// or moved is logged.
    static Settings read(const IniFile& file);
};

/// Takes the volumes and the language from the save area; a file far larger than the game writes is refused unread.
void loadSettings();
/// Each writes its part of the file from the globals, and keeps the file's other values. Keys that are not the game's
/// are not written back.
void saveVolumes();
void saveLanguage();
/// Both at once, as the game is left.
void saveSettings();

} // namespace palmora
