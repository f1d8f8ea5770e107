#include "frame/settings.hpp"

#include "fuzz/fuzz.hpp"
#include "runtime/files.hpp"

void palmora::fuzz::feed(std::string_view bytes) {
    // The second start puts the bytes where a volume is expected.
    for (std::string text : {"", "[AUDIO]\nSFX="}) {
        const Settings settings = Settings::read(IniFile("vol.ini", text.append(bytes)));
        require(settings.effectsVolume >= 0 && settings.effectsVolume <= 1);
        require(settings.musicVolume >= 0 && settings.musicVolume <= 1);
    }
}
