/*
 * Draws bursts of static for any kind built on NoiseCarrier, and blacks out the start of a room. A
 * burst lasts as many scrDrawNoise calls as noise was set to.
 */
#include "presentation/tv_static.hpp"

#include "assets/dialogue.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"

namespace palmora {

void scrInitNoise(NoiseCarrier& carrier) {
    carrier.noise = carrier.nx = carrier.ny = carrier.nindex = 0;
    carrier.nwait = 3;
}

void scrDrawNoise(NoiseCarrier& carrier) {
    if (carrier.noise <= 0)
        return;
    --carrier.noise;
    if (carrier.nwait > 0) {
        --carrier.nwait;
    } else {
        // The offsets are even and run from -64 to 0, in step with the doubled sprite. With nwait
        // back at 1, each new pattern is drawn twice.
        carrier.nx = -2 * roundToInt(random(32));
        carrier.ny = -2 * roundToInt(random(32));
        carrier.nindex = randomIndex(4);
        carrier.nwait = 1;
    }
    drawSpriteTiled(sprStatic, carrier.nindex, {double(carrier.nx), double(carrier.ny)}, {2, 2});
}

/// Opens a room on black, as if a tape had been cut.
struct objNoiseStartBlack : Kind<objNoiseStartBlack> {
    void create() override {
        drawClear(colours::black);
        sound_play(sndStatic);
        stopAudio(sndStatic);
        if (inRoom(rmCopApartment3Floor2Part2))
            scrPlaySong(musActCard);
    }
};

REGISTER_KINDS(objNoiseStartBlack);

} // namespace palmora
