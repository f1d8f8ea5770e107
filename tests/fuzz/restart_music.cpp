#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/lines.hpp"
#include "frame/sound.hpp"
#include "fuzz/fuzz.hpp"
#include "playtest/stage.hpp"
#include "runtime/files.hpp"

/// The bytes are the restart note, alone and after the start of a song's name. Whatever it holds, the resume removes
/// it, and a song comes back only by the name on its first line.
void palmora::fuzz::feed(std::string_view bytes) {
    static playtest::Stage game;
    for (std::string note : {"", "musMa"}) {
        note.append(bytes);
        if (!writeSaveFile("restartmusic", note))
            std::abort();
        scrPlaySong(musLevelClear);
        scrRestartMusic();
        require(!saveFileExists("restartmusic"));
        std::string_view text = note;
        const std::string_view name = takeLine(text);
        require(global.currentsong == findSong(name));
        require(!global.currentsong || nameOf(global.currentsong) == name);
    }
}
