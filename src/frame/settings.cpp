#include "frame/settings.hpp"

#include "frame/globals.hpp"
#include "frame/localisation.hpp"
#include "runtime/files.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

constexpr const char* fileName = "vol.ini";

double volume(const IniFile& file, const char* key, double fallback) {
    const double stored = file.number("AUDIO", key, fallback);
    const double kept = clamp(stored, 0, 1);
    if (kept != stored)
        logRefusal(file.name(),
                   fmt::format("AUDIO {} is {}, outside 0 to 1, so {} stands in for it", key, stored, kept));
    return kept;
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
    const Settings defaults;
    return {
        .effectsVolume = volume(file, "SFX", defaults.effectsVolume),
        .musicVolume = volume(file, "MVOL", defaults.musicVolume),
        .language = file.text("LANG", "CURRENT", defaults.language.c_str()),
    };
}

void loadSettings() {
    const Settings settings = stored();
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
