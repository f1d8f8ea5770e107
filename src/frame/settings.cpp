#include "frame/settings.hpp"

#include "frame/globals.hpp"
#include "frame/localisation.hpp"
#include "runtime/files.hpp"

namespace palmora {
namespace {

constexpr const char* fileName = "vol.ini";

} // namespace

Settings Settings::read(const IniFile& file) {
    const Settings defaults;
    return {
        .effectsVolume = clamp(file.number("AUDIO", "SFX", defaults.effectsVolume), 0, 1),
        .musicVolume = clamp(file.number("AUDIO", "MVOL", defaults.musicVolume), 0, 1),
        .language = file.text("LANG", "CURRENT", defaults.language.c_str()),
    };
}

void loadSettings() {
    const Settings settings = Settings::read(IniFile(fileName));
    global.sfx_vol = settings.effectsVolume;
    global.mvol = settings.musicVolume;
    loadLanguage(settings.language);
}

void saveVolumes() {
    IniFile file(fileName);
    file.set("AUDIO", "SFX", global.sfx_vol);
    file.set("AUDIO", "MVOL", global.mvol);
    file.save();
}

void saveSettings() {
    IniFile file(fileName);
    file.set("AUDIO", "SFX", global.sfx_vol);
    file.set("AUDIO", "MVOL", global.mvol);
    file.set("LANG", "CURRENT", global.current_lang);
    file.save();
}

void saveLanguage() {
    IniFile file(fileName);
    file.set("LANG", "CURRENT", global.current_lang);
    file.save();
}

} // namespace palmora
