// What the zebras leave: their parts across the hall, the darkness beyond its walls, and a fan in a zebra mask
// lying broken in a corner.

#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "story/chapter25/zebra.hpp"

namespace palmora {

// ---- Parts ----

const Traits objZebraParts::traits{.sprite = sprZebraChunks, .depth = 3};

void objZebraParts::step() {
    if (image_speed > 0)
        image_speed = max(image_speed - (speed > 0 ? 0.002 : 0.005), 0.0);
}

/// Raised by its bounce, so that the jacket hops and settles.
void objZebraParts::draw() {
    const Point raised = position() - Point{0, 10 * image_speed};
    drawSprite(sprite_index, image_index, raised + Point{1, 1}, look().shadow());
    drawSprite(sprite_index, image_index, raised, look());
}

// ---- The dark beyond the walls ----

const Traits objZebraFade::traits{.depth = -90};

void objZebraFade::draw() {
    using namespace colours;
    constexpr double margin = 10;
    if (left == 0) {
        drawRectangle({-margin, -margin, x - edge, roomHeight()}, black);
        const Blending erase(Blend::Subtract);
        drawRectangle({x - edge, -margin, x, roomHeight()}, Tint::horizontal(white, black));
    } else {
        drawRectangle({x + edge, -margin, roomWidth(), roomHeight()}, black);
        const Blending erase(Blend::Subtract);
        drawRectangle({x, -margin, x + edge, roomHeight()}, Tint::horizontal(black, white));
    }
}

// ---- The broken fan ----

const Traits objZebraBroken::traits{.sprite = sprZebraBroken, .depth = 4};

void objZebraBroken::create() {
    image_speed = 0;
    alarm[0] = 1 + random(300);
}

void objZebraBroken::timer(int) {
    image_speed = 0.1;
}

void objZebraBroken::animationEnd() {
    image_speed = 0;
    alarm[0] = 60 + random(300);
}

REGISTER_KINDS(objZebraParts, objZebraFade, objZebraBroken);

} // namespace palmora
