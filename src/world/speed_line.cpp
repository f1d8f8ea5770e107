/*
 * Streaks take their speed, size and colour from the room they are created in, flicker in each
 * step, and are destroyed once they no longer overlap the room.
 */
#include "world/speed_line.hpp"

#include "story/train.hpp"
#include "world/scenery.hpp"

namespace palmora {

void objSpeedLine::create() {
    sprite_index = sprSpeedLine;
    depth = weatherDepth;
    image_index = 6;
    image_speed = 0;
    image_yscale = 1 + randomIndex(3);
    image_xscale = 3 + image_yscale;
    // Thicker streaks are longer and faster: a scale of 3 gives a length of 6 and a speed of -6.
    hspeed = -2 * image_yscale;
    if (inRoom(rmLSDGate)) {
        image_yscale = random(0.5, 1);
        // Leaves before the flicker, as step() sets this room's alpha, angle and length from the
        // motion.
        return;
    }
    if (const objTrain* train = first<objTrain>(); train && inRoom(rmSubway1)) {
        hspeed = train->trainspeed * random(0.9, 1);
        image_blend = colours::black;
    } else if (inRoom(rmHighway)) {
        hspeed = background().hspeed * random(1.5, 1.7);
    }
    flicker();
}

void objSpeedLine::step() {
    flicker();
    if (inRoom(rmSubway1)) {
        image_blend = mix(colours::darkGrey, colours::grey, random(0.25));
    } else if (inRoom(rmLSDGate)) {
        image_alpha = random(speed * 0.0125);
        image_angle = direction;
        image_xscale = speed;
    }
    if (!bounds().overlaps(roomArea()))
        destroy();
}

void objSpeedLine::flicker() {
    // A stationalpha of 1 hides the streaks altogether.
    if (const objTrain* train = first<objTrain>(); train && inRoom(rmSubway1))
        image_alpha = random(0.15, 0.25) * (1 - train->stationalpha);
    else if (inRoom(rmHighway))
        image_alpha = random(0.01) + (abs(hspeed) - 7) * 0.0015;
}

REGISTER_KINDS(objSpeedLine);

} // namespace palmora
