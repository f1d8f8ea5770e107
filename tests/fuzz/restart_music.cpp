#include "frame/lines.hpp"
#include "frame/sound.hpp"

#include "fuzz/fuzz.hpp"

void palmora::fuzz::feed(std::string_view bytes) {
    // Whatever the note holds, a song comes back only by the name on its first line.
    const Song song = restartSongIn(bytes);
    std::string_view text = bytes;
    require(!song || nameOf(song) == takeLine(text));
}
