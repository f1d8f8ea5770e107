#include "assets/props.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

/// A strip light on the ceiling. Its glow is laid over the room's shade, and the fitting over that, so that the
/// far end of a gloomy room still shows where its light comes from; the nightmare puts it out.
struct objCeilingLight : Kind<objCeilingLight> {
    static constexpr Traits traits{.sprite = sprCeilingLight, .depth = lightingDepth - 1};

    double size = 72; ///< The radius of the glow.
    double flicker = 0;
    FIELDS(size, flicker)

    void create() override { image_speed = 0; }

    void step() override { flicker = oneIn(90) ? random(0.3, 0.6) : max(flicker - 0.1, 0.0); }

    void draw() override {
        const bool out = exists(kindOf<objNightmareLight>);
        if (!out) {
            const Blending light(Blend::Add);
            const Colour glow = mix(mix(white, teal, 0.3), black, 0.62 + 0.2 * flicker);
            drawEllipse({x - size, y - 0.7 * size, x + size, y + 0.7 * size}, glow, black);
        }
        drawSprite(sprite_index, out ? 1 : 0, position(), look());
    }
};

REGISTER_KINDS(objCeilingLight);

} // namespace palmora
