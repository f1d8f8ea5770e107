#pragma once

#include "catalog/catalog.hpp"

// Effects and the one current song. Every operation on "none" does nothing.

namespace palmora {

/// Both play at the effects volume.
void sound_play(Sound sound);
void sound_loop(Sound sound);

/// Stops the current song, makes this one current and starts it at the music volume.
void scrPlaySong(Song song, bool loop = true);
/// The song stays current.
void scrStopSong();
/// Sets the current song's gain to that fraction of the music volume.
void scrSongVolume(double fraction);
/// Forgets the current song.
void scrInitMusic();
/// Silences the music and every sound, before the game starts over.
void scrMusicClose();

void bgm_stop(Audio audio);
/// The gain is absolute, not a fraction of the music volume.
void bgm_FadeVol(Audio audio, double gain, double milliseconds);

// A note in the save area names the song that is to come back after a checkpoint is loaded.

void noteRestartSong(Song song);
void forgetRestartSong();
/// The song that the text of the restart note names; none, logged, for a name that is no song's.
Song restartSongIn(std::string_view note);
/// Starts the noted song, if there is a note, and removes the note.
void scrRestartMusic();
/// Stops the current song and notes the one that this room restarts with.
void scrRestartMusicOn();

/// False where the current song carries on into the next room.
bool scrCheckNewSong();
/// Writes the list of sound names, soundfiles.txt.
void scrReplaceSounds();

} // namespace palmora
