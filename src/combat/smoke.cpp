/*
 * Runs the impact puff, from its spawning through its drift to its change of colour.
 */
#include "combat/smoke.hpp"

#include "assets/combat.hpp"

namespace palmora {

void objSmokeHit::create() {
    sprite_index = sprSmokeHit;
    depth = -5;
    image_speed = random(0.35, 0.6);
    friction = 0.1;
    image_blend = color1;
}

void objSmokeHit::step() {
    // The fade is complete at frame 8.5 and then holds; frame 4.25 is halfway.
    image_blend = mix(color1, color2, min(image_index * 2 / 17, 1));
}

objSmokeHit& puff(Point at, double heading, Smoke smoke) {
    objSmokeHit& cloud = spawn<objSmokeHit>(at);
    cloud.image_blend = cloud.color1 = smoke.from;
    cloud.color2 = smoke.to;
    cloud.image_angle = heading;
    cloud.setMotion(heading, random(1));
    return cloud;
}

REGISTER_KINDS(objSmokeHit);

} // namespace palmora
