#pragma once

#include <string>

namespace palmora {

class IniFile;

/// What vol.ini holds.
struct Settings {
    double effectsVolume = 0.5;
    double musicVolume = 0.5;
    std::string language = "English";

    /// The defaults stand in for whatever is missing or unreadable, and volumes are kept within 0 to 1.
    static Settings read(const IniFile& file);
};

/// Takes the volumes and the language from the save area.
void loadSettings();
/// Each writes its part of the file from the globals, and keeps the rest.
void saveVolumes();
void saveLanguage();
/// Both at once, as the game is left.
void saveSettings();

} // namespace palmora
