/*
 * Moves the two volumes and the language between the globals and vol.ini in the save area. Loading
 * parses the file into a Settings value, tells the player once if something had to be replaced,
 * then fills the volume globals and hands the language on. A partial save reads the stored file
 * first, puts in its own values from the globals and writes the file anew, so the other values
 * stay as they were on disk.
 */
#include "frame/settings.hpp"

#include "frame/globals.hpp"
#include "frame/localisation.hpp"
#include "runtime/files.hpp"
#include "runtime/system.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

constexpr const char* fileName = "vol.ini";
constexpr const char* damagedMessage = "The settings file is damaged.#What could not be read is back to its default.";

double volume(const IniFile& file, const char* key, double fallback, bool& refused) {
    const double stored = file.number("AUDIO", key, fallback);
    // A stored 1.7 becomes 1 and a stored -0.2 becomes 0. Either differs from what was read, so it
    // is logged and raises the flag; a value in range leaves the flag as it was.
    const double kept = clamp(stored, 0, 1);
    if (kept != stored) {
        logRefusal(file.name(),
                   fmt::format("AUDIO {} is {}, outside 0 to 1, so {} stands in for it", key, stored, kept));
        refused = true;
    }
    return kept;
}

/// Also says whether anything of the file was not used as it stands.
Settings readSettings(const IniFile& file, bool& refused) {
    const Settings defaults;
    Settings settings{
        .effectsVolume = volume(file, "SFX", defaults.effectsVolume, refused),
        .musicVolume = volume(file, "MVOL", defaults.musicVolume, refused),
        .language = file.text("LANG", "CURRENT", defaults.language.c_str()),
    };
    // Adds what the file itself refused, and keeps a flag that the caller had already raised.
    refused = refused || file.refusedAny();
    return settings;
}

Settings stored() {
    return Settings::read(IniFile(fileName, readSaveFile(fileName, largestSettingsFile).value_or("")));
}

/// Only the game's own keys: whatever else the file held is not carried on.
void write(const Settings& settings) {
    IniFile file(fileName, "");
    file.set("AUDIO", "SFX", settings.effectsVolume);
    file.set("AUDIO", "MVOL", settings.musicVolume);
    file.set("LANG", "CURRENT", settings.language);
    file.save();
}

} // namespace

Settings Settings::read(const IniFile& file) {
    bool refused = false;
    // The flag ends here: only loadSettings turns it into a message.
    return readSettings(file, refused);
}

void loadSettings() {
    const std::optional<std::string> text = readSaveFile(fileName, largestSettingsFile);
    // No text from a file that exists means that it was refused or could not be read. A file that
    // is simply absent gives the defaults without a message.
    bool refused = !text && saveFileExists(fileName);
    const Settings settings = readSettings(IniFile(fileName, text.value_or("")), refused);
    if (refused)
        showMessage(damagedMessage);
    global.sfx_vol = settings.effectsVolume;
    global.mvol = settings.musicVolume;
    loadLanguage(settings.language);
}

void saveVolumes() {
    Settings settings = stored();
    settings.effectsVolume = global.sfx_vol;
    settings.musicVolume = global.mvol;
    write(settings);
}

void saveSettings() {
    write({.effectsVolume = global.sfx_vol, .musicVolume = global.mvol, .language = global.current_lang});
}

void saveLanguage() {
    Settings settings = stored();
    settings.language = global.current_lang;
    write(settings);
}

} // namespace palmora
