/*
 * Plays effects and the one current song at the volumes held in the globals, and keeps a note in
 * the save area of the song to resume. Stopping and fading the music act on global.currentsong, so
 * a song has to be made current before its gain is set. The note is written for a given song or
 * for the current room, and is used up when the music restarts.
 */
#include "frame/sound.hpp"

#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/lines.hpp"
#include "runtime/files.hpp"

namespace palmora {
namespace {

constexpr std::string_view restartNote = "restartmusic";
constexpr int songPriority = 0;
constexpr std::size_t soundsListed = 200;

struct RestartSong {
    Room room;
    Song song;
};
constexpr RestartSong restartSongs[] = {
    {rmFansLevel3Floor3, musMovingUp},
    {rmMethLabFloor3, musMethLab},
};

} // namespace

void sound_play(Sound sound) {
    playAudio(sound, {.gain = global.sfx_vol});
}

void sound_loop(Sound sound) {
    playAudio(sound, {.loop = true, .gain = global.sfx_vol});
}

void scrPlaySong(Song song, bool loop) {
    scrStopSong();
    global.currentsong = song;
    // Only the previously current song was stopped above. If this one is still sounding all the
    // same, it runs on with the loop and gain it has.
    if (isPlaying(song))
        return;
    // Sets the gain ahead of playback, because the call below passes none.
    scrSongVolume(1);
    playAudio(song, {.loop = loop, .priority = songPriority});
}

void scrStopSong() {
    stopAudio(global.currentsong);
}

void scrMusicClose() {
    scrStopSong();
    stopAllAudio();
}

void scrSongVolume(double fraction) {
    // With a music volume of 0.5, a fraction of 0.5 gives a gain of 0.25.
    setGain(global.currentsong, fraction * global.mvol);
}

void scrInitMusic() {
    global.currentsong = {};
}

void bgm_stop(Audio audio) {
    stopAudio(audio);
}

void bgm_FadeVol(Audio audio, double gain, double milliseconds) {
    setGain(audio, gain, milliseconds);
}

void noteRestartSong(Song song) {
    writeSaveFile(restartNote, std::string(nameOf(song)) + '\n');
}

void forgetRestartSong() {
    deleteSaveFile(restartNote);
}

Song restartSongIn(std::string_view note) {
    const std::string_view name = takeLine(note);
    const Song song = findSong(name);
    // An empty first line is a valid note for "no song" and is not logged; scrRestartMusicOn
    // writes one for a room without a row.
    if (!song && !name.empty())
        logRefusal(restartNote, "its first line names no song, so none plays");
    return song;
}

void scrRestartMusic() {
    const std::optional<std::string> note = readSaveFile(restartNote);
    if (!note)
        return;
    // A note without a song still stops the current one and leaves none current.
    scrPlaySong(restartSongIn(*note));
    forgetRestartSong();
}

void scrRestartMusicOn() {
    scrStopSong();
    const RestartSong* row = findRow(restartSongs, &RestartSong::room, currentRoom());
    writeSaveFile(restartNote, std::string(row ? nameOf(row->song) : ""));
}

bool scrCheckNewSong() {
    // The return card serves several ways, so the room it leads on to decides here.
    const bool returningToApartment = inRoom(rmReturn) && global.level == rmCopApartment3Floor1;
    return !inRoom(rmCrimeScene3Floor1, rmCopApartment3Floor1Part2) && !returningToApartment;
}

void scrReplaceSounds() {
    std::vector<Sound> sounds = allSounds();
    // Taking the smaller size keeps a short list from being padded with empty sounds.
    sounds.resize(std::min(sounds.size(), soundsListed));
    std::string list;
    for (const Sound sound : sounds)
        list.append(nameOf(sound)).append(".wav\n");
    writeSaveFile("soundfiles.txt", list);
}

} // namespace palmora
