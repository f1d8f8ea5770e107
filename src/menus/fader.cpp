/*
 * Fades the shelf in, or out through two layers one after the other, and changes room when both
 * are full.
 */
#include "menus/fader.hpp"

#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"

namespace palmora {

void objFader::draw() {
    constexpr double wear = 0.4; // It is laid on twice, and the covers have to keep their colours.
    drawGrainAndVignette(wear);
    if (fade)
        leave();
    else
        fadeIn({.sweep = 0.025, .glow = 0.01});
    drawFadeLayers();
    drawGrainAndVignette(wear);
}

void objFader::leave() {
    constexpr double rate = 0.02;
    // On the way to the title the song plays on untouched; otherwise it sinks with both layers.
    const bool songEnds = global.next != rmTitle;
    if (songEnds)
        scrSongVolume(1 - (alpha1 + alpha2) / 2);
    alpha2 = approach(alpha2, 1, rate);
    if (below(alpha2, 1))
        return;
    // From clear, each layer takes 50 frames at 0.02.
    if (below(alpha1, 1)) {
        alpha1 = approach(alpha1, 1, rate);
        return;
    }
    if (songEnds) {
        stopAllAudio();
        if (global.song)
            scrPlaySong(global.song);
    }
    custom_room_goto(global.next);
}

REGISTER_KINDS(objFader);

} // namespace palmora
