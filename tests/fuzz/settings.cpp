#include "frame/settings.hpp"
#include "frame/globals.hpp"

#include "fuzz/fuzz.hpp"
#include "playtest/stage.hpp"
#include "runtime/files.hpp"

namespace palmora::fuzz {

namespace {

/// A settings file of exactly the largest size that is read is used, and one a byte longer is refused unread.
void requireTheBound() {
    static playtest::Stage game;
    for (const std::uintmax_t size : {largestSettingsFile, largestSettingsFile + 1}) {
        std::string text = "[AUDIO]\nSFX=0.25\n;";
        text.resize(size, 'x');
        require(writeSaveFile("vol.ini", text));
        loadSettings();
        require(global.sfx_vol == (size <= largestSettingsFile ? 0.25 : 0.5));
    }
}

} // namespace

void feed(std::string_view bytes) {
    static const bool bounded = (requireTheBound(), true);
    require(bounded);
    // The second start puts the bytes where a volume is expected; the third behind a section that they may cut off.
    for (std::string text : {"", "[AUDIO]\nSFX=", "[LANG]\nCURRENT=English\n["}) {
        const Settings settings = Settings::read(IniFile("vol.ini", text.append(bytes)));
        require(settings.effectsVolume >= 0 && settings.effectsVolume <= 1);
        require(settings.musicVolume >= 0 && settings.musicVolume <= 1);
    }
}

} // namespace palmora::fuzz
